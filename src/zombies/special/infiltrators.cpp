#include "core/battle_state.h"
#include "core/hit.h"
#include "core/keys.h"
#include "zombies/zombie.h"

namespace lawn {

/// Digs under the whole lawn, comes up at the base line and eats its way back.
class AI_矿工僵尸ai final : public Zombie {
  static constexpr Name earth_slots[] = {"土块", "土块1", "土块11", "泥土"};
  static constexpr float dig_stride = 6;
  static constexpr float versus_handicap = 0.5f;

  Clips FIELD(音效_挖掘);
  Clips FIELD(音效_冒出);

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    profile.first_state = "wj";
    profile.state("wj", pace::walk).looping();
    profile.state("ct", pace::idle).until("CT_END");
    for (const Name slot : earth_slots) profile.slot(slot);
  }

  Anatomy anatomy() const override { return {.limbs = {limb::arm(), limb::head().hiding("头盔")}}; }

  static bool handicapped() { return experimental() && battle_state().模式_PVP; }

  void start() override {
    face_forward();
    unit().判断_碰撞类型 = 地底;
    if (handicapped()) unit().移动_移动速度 *= versus_handicap;
    Zombie::start();
  }

  void 行动_生命值检测() override {
    if (state() != "wj") return Zombie::行动_生命值检测();
    if (unit().dying()) set_state("ct");
  }

  void die() override {
    Zombie::die();
    for (const Name slot : earth_slots) gone(slot).apply(armature());
  }

  void 行动_状态机() override {
    Zombie::行动_状态机();
    if (state() == "wj") dig();
  }

  void dig() {
    Unit& self = unit();
    if (self.特征_无法移动) return surface();
    advance(dig_stride);
    const float base_line = facing() < 0 ? battle().地图左底线 : battle().地图右底线;
    if (facing() == 0 || (self.position().x - base_line) * facing() < 0) return;

    object().set_position({base_line, self.position().y});
    surface();
    self.判断_前进方向 = -self.判断_前进方向;
    if (handicapped()) self.移动_移动速度 /= versus_handicap;
    armature().set_pace(self.移动_移动速度);
  }

  void surface() {
    set_state("ct");
    play_random(音效_冒出);
    unit().判断_碰撞类型 = 地面;
  }

  void 响应_事件响应(Name event) override {
    if (event == "WJ") return play_random(音效_挖掘);
    Zombie::响应_事件响应(event);
  }
};
REGISTER(AI_矿工僵尸ai);

/// Throws a hook whenever it has a target, however far off. What the hook reaches is hurt and then hauled in, or, if
/// it is tall, hauls the zombie over.
class AI_钩索僵尸ai final : public Zombie {
  static constexpr float hook_factor = 3;
  static constexpr float tallest_hauled = 1.5f;

  float FIELD(抓取间隔);
  float FIELD(抓取间隔_上限);

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    profile.state("zq", pace::attack).sends("ZQ").sends("ZQ_END");
  }

  Anatomy anatomy() const override { return {.limbs = {limb::arm().quiet_when_restored(), limb::head()}}; }

  /// Its range is how far it sees. It hooks at a tenth of that and bites at a hundredth, but never past its target.
  bool 判断_抓取范围(const Unit& data) const { return within(data, reach_of(unit()) / 10); }
  bool 判断_目标判断2(const Unit& data) const { return within(data, reach_of(unit()) / 100); }
  bool within(const Unit& other, float reach) const {
    return passes(unit(), other, within_reach(reach)) && prefers(unit(), other, Pick::nearest);
  }

  bool has_something_to_bite() const {
    const auto biteable = [this](const Unit* other) { return other && 判断_目标判断2(*other); };
    return target() && (biteable(target()) || std::ranges::any_of(row_units(row()), biteable));
  }

  void 状态改变_攻击() override {
    if (has_something_to_bite()) set_state("attack");
  }

  /// A scan can replace a meal that has just vanished by a plant at the far end of the row.
  void bite() override {
    if (!has_something_to_bite()) return fall_back();
    Zombie::bite();
  }

  void 行动_动画更新() override {
    if (抓取间隔 < 抓取间隔_上限) 抓取间隔 += attack_dt();
    Zombie::行动_动画更新();
    if (!target() || 抓取间隔 < 抓取间隔_上限 || (role() != Role::stand && role() != Role::walk)) return;
    抓取间隔 = 0;
    set_state("zq");
  }

  void 响应_事件响应(Name event) override {
    if (event == "ZQ") return land_hook();
    if (event == "ZQ_END") return haul();
    Zombie::响应_事件响应(event);
  }

  void land_hook() {
    if (!target()) return;
    play_random(音效_攻击);
    for (Unit& other : gather_row(row())) {
      if (!判断_抓取范围(other)) continue;
      hit(object(), other, {.damage = modified_damage() * hook_factor, .kind = blow_kind});
      抓取间隔 = 0;
    }
  }

  void haul() {
    set_state("stand");
    Unit* caught = target();
    if (!caught) return;
    for (const Unit& other : gather_row(row())) {
      if (判断_抓取范围(other)) close_in_on(*caught);
      set_state(判断_目标判断2(other) ? Name("stand") : Name("walk"));
    }
  }

  void close_in_on(Unit& caught) {
    if (caught.判断_身高 <= tallest_hauled) return caught.object().set_position(unit().position());
    object().set_position(caught.position());
  }
};
REGISTER(AI_钩索僵尸ai);

/// Wears a bucket, and answers the first hit that it takes by jumping far ahead, past whatever is there.
class AI_Z科技传送僵尸ai final : public Zombie, public DamageReceiver {
  static constexpr float jump_stride = 10;

  Template FIELD(特效_传送);
  Template FIELD(掉落物_铁桶);
  Clips FIELD(音效_传送);
  Clips FIELD(音效_铁桶);
  bool 传送 = true;

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    profile.slot("光芒");
  }

  Anatomy anatomy() const override { return {.armour = "铁桶"}; }
  void lose_armour() override { break_off(掉落物_铁桶, {.height = 2.4f}); }

  void 事件响应_伤害(const Damage& hit) override {
    if (传送) teleport();
    clang_on_armour(hit, 音效_铁桶);
  }

  void teleport() {
    Unit& self = unit();
    传送 = false;
    gone("光芒").apply(armature());
    self.状态_免疫伤害 = false;
    play_random(音效_传送);
    shimmer();
    object().translate({self.判断_前进方向 * size() * self.移动_移动速度 * jump_stride, 0});
    shimmer();
  }

  void shimmer() const {
    if (!effects_off()) instantiate(特效_传送, unit().position());
  }
};
REGISTER(AI_Z科技传送僵尸ai);

}  // namespace lawn
