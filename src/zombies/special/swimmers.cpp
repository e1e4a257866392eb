#include "core/hit.h"
#include "zombies/zombie.h"

namespace lawn {

/// A zombie that dives into a water lane, swims it in strokes and climbs out at its end.
class Swimmer : public Zombie {
 public:
  Clips FIELD(音效_下水);

 protected:
  static constexpr Family afloat{"stand_xs", "walk_xs", "attack_xs", "death_xs"};

  /// A swimmer's head, whose loss also frees the stump for every animation.
  static Limb head(std::vector<SlotChange> slots = {gone("头部"), gone("嘴")}, Name arm = "右手") {
    slots.push_back({arm, 1, Name()});
    return limb::head().on(std::move(slots));
  }

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    afloat.declare(profile);
    profile.state("xs", pace::idle).until("XS_END", afloat.stand);
    profile.state("ql", pace::idle).until("QL_END");
  }

  Anatomy anatomy() const override { return {.limbs = {limb::arm(), head()}}; }
  Family family() const override { return 下水状态 ? afloat : Family{}; }

  void walk() override {
    if (!下水状态 || held_up()) return Zombie::walk();
    swim();
  }

  /// Glides on what is left of the last stroke.
  virtual void swim() {
    advance(移动速率 * stroke_stride);
    移动速率 = std::max(0.0f, 移动速率 - drag * move_dt());
  }

  void 行动_动画更新() override {
    if (下水状态 != unit().判断_在水中) {
      下水状态 = unit().判断_在水中;
      set_state(下水状态 ? Name("xs") : Name("ql"));
      if (下水状态) play_random(音效_下水);
    }
    Zombie::行动_动画更新();
  }

  void 响应_事件响应(Name event) override {
    if (event == "WALK0") 移动速率 = 0;
    if (event == "WALK4") 移动速率 = 0.4f;
    Zombie::响应_事件响应(event);
  }

  bool 下水状态 = false;

 private:
  static constexpr float stroke_stride = 3.5f;
  static constexpr float drag = 1.5f;
};

/// Swims under the surface, where nothing can aim at it or hit it, and comes up only to eat.
class AI_潜水僵尸ai final : public Swimmer {
  void describe(Profile& profile) const override {
    Swimmer::describe(profile);
    profile.state("fc", pace::attack).until("FC_END", afloat.attack);
  }

  Anatomy anatomy() const override {
    return {.limbs = {limb::arm().on({stump("右手1")}),
                      head({gone("1739976341837/头"), gone("嘴"), gone("呼吸管")}, "右手1")}};
  }

  void 状态改变_攻击() override {
    if (target()) set_state(下水状态 ? Name("fc") : Name("attack"));
  }

  void fall_back() override {
    Swimmer::fall_back();
    if (下水状态) unit().状态_潜行 = 1;
  }

  void swim() override {
    unit().状态_潜行 = 1;
    Swimmer::swim();
  }

  void 响应_事件响应(Name event) override {
    if (event == "FC_END") unit().状态_潜行 = 0;
    Swimmer::响应_事件响应(event);
  }
};
REGISTER(AI_潜水僵尸ai);

/// The ordinary zombie of the water lanes.
class AI_救生圈普通僵尸ai final : public Swimmer {};
REGISTER(AI_救生圈普通僵尸ai);

/// A swimmer with a basin for a helmet.
class AI_救生圈塑料盆僵尸ai final : public Swimmer, public DamageReceiver {
  Template FIELD(掉落物_盆);
  Clips FIELD(音效_盆);

  Anatomy anatomy() const override { return {.armour = "盆", .limbs = Swimmer::anatomy().limbs}; }
  void lose_armour() override { break_off(掉落物_盆, {.height = 2.4f}); }
  void 事件响应_伤害(const Damage& hit) override { clang_on_armour(hit, 音效_盆); }
};
REGISTER(AI_救生圈塑料盆僵尸ai);

/// Bites on land. In water it shocks every enemy that floats near it, in three rows and on both sides.
class AI_电鱼僵尸ai final : public Swimmer {
  static constexpr float shock_factor = 5;
  static constexpr float shock_reach = 4;

  Template FIELD(掉落物_帽子);
  Template FIELD(特效_电流);
  Clips FIELD(音效_电流);

  void describe(Profile& profile) const override {
    Swimmer::describe(profile);
    profile.state(afloat.attack, pace::attack).as(Role::attack).sends("ATTACK_D").sends("ATTACK_END");
  }

  Anatomy anatomy() const override {
    const Limb hat{.share = 0.8f, .slots = {{"盆", 1, Name("null")}}, .pieces = {{&AI_电鱼僵尸ai::掉落物_帽子, 2.3f}}};
    return {.limbs = {hat, limb::arm().at(0.4f), head()}, .armour_goes_with_head = true};
  }

  /// It has no tier of its own for death.
  void die() override { set_state(family().death); }

  bool 判断_目标判断_范围(const Unit& data) const {
    return data.判断_在水中 && passes(unit(), data, around(heights::on_foot, shock_reach * size()));
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_END") return restart_state(afloat.stand);
    if (event == "ATTACK_D" && has_head()) return discharge();
    Swimmer::响应_事件响应(event);
  }

  void discharge() {
    play_random(音效_电流);
    if (Object* arcs = instantiate(特效_电流, unit().position() + Vec2{facing() * 0.75f, 0})) {
      arcs->local_scale = {facing(), 1};
    }
    for (Unit& other : gather_three_rows(row())) {
      if (!判断_目标判断_范围(other)) continue;
      hit(object(), other, through_shields(modified_damage() * shock_factor, {元素, 闪电, 范围伤害}));
    }
  }
};
REGISTER(AI_电鱼僵尸ai);

}  // namespace lawn
