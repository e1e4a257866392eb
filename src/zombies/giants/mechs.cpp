// The two war machines, each three rows tall.

#include "core/battle_state.h"
#include "core/camera_manager.h"
#include "core/hit.h"
#include "core/keys.h"
#include "core/roles.h"
#include "core/wear.h"
#include "zombies/giants/boss.h"

namespace lawn {
namespace {

/// The numbers in which the mechs differ. An x that is called `ahead` is mirrored with the mech.
struct MechModel {
  float stop_line = 0;  ///< It halts this far short of the field's middle.
  int attacks = 0;      ///< How many of `Attack` it draws from.
  Pace attack_pace;
  float volley_ahead = 0;  ///< Where a volley starts, from its victim.
  float stomp_reach = 0;
  int summons = 0;
  Vec2 summon_offset{0, 0};
  float full_stride = 0;
};

/// Walks up to its line and stays there, drawing one attack after another and summoning on a timer of its own.
class Mech : public Boss, public DamageReceiver {
 protected:
  Template FIELD(子弹_导弹);
  Clips FIELD(音效_近战攻击);
  Clips FIELD(音效_枪炮攻击);

  explicit Mech(const MechModel& model) : model_(model) {}

  /// 1 is worn and 2 battered.
  virtual void show_wear(int stage) = 0;
  virtual Vec2 gun_muzzle() const = 0;
  virtual Vec2 missile_muzzle() const = 0;

  // An attack may follow itself with no new start of its animation, so all of them loop.
  void declare_attack(Profile& profile, Name state, Name blow, Name end) const {
    profile.state(state, model_.attack_pace).looping().sends(blow).until(end);
  }

  void describe(Profile& profile) const override {
    profile.state("stand", pace::idle).as(Role::stand);
    profile.state("walk", pace::walk.times(1.5f)).as(Role::walk).looping();
    profile.state("death", pace::plain).sends("DEATH");
    declare_attack(profile, "attack_qp", "ATTACK_QP", "ATTACK_QP_END");
    declare_attack(profile, "attack_dd", "ATTACK_DD", "ATTACK_DD_END");
    declare_attack(profile, "attack_jz", "ATTACK_JZ", "ATTACK_JZ_END");
    declare_attack(profile, "attack_zh", "ATTACK_ZH", "ATTACK_ZH_END");
  }

  void die() override { set_state("death"); }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_QP") return fire_shell();
    if (event == "ATTACK_DD") return fire_missile();
    if (event == "ATTACK_JZ") return smash();
    if (event == "ATTACK_ZH") return summon(model_.summons, model_.summon_offset);
    if (event == "ATTACK_QP_END" || event == "ATTACK_DD_END" || event == "ATTACK_JZ_END") return rest();
    if (event == "ATTACK_END") return set_state("stand");
    if (event == "B") return stomp();
    if (event == "JJ_SOUND") return play_random(音效_导弹攻击);
    if (event == "JJ") return battle_state().游戏失败();
    if (event == "DEATH_SOUND") return shed_scrap();
    if (event == "DEATH_BIG") return shed_limbs();
    if (event == "WALK0") 移动速率 = 0.2f;
    if (event == "WALK1") 移动速率 = model_.full_stride;
    Actor::响应_事件响应(event);
  }

  /// Ends an attack, and waits a whole interval for the next.
  void rest() {
    unit().攻击_间隔 = 0;
    set_state("stand");
  }

  /// Whether a unit stands on the ground ahead, within `reach` times the mech's size. The missile's target never does.
  bool underfoot(const Unit& data, float reach, Camp camp = Camp::enemy) const {
    return &data != target() && passes(unit(), data,
                                       {.camp = camp,
                                        .heights = heights::on_the_ground,
                                        .measure = Measure::x_to_edge,
                                        .reach = reach * size(),
                                        .rows = any_row,
                                        .self_too = true});
  }

  /// Deals a multiple of its damage to those in its three rows that `caught` accepts.
  template <class Test>
  void pound(float factor, const Test& caught) {
    for (Unit& other : covered_rows()) {
      if (caught(other)) hit(object(), other, {.damage = factor * modified_damage(), .kind = blow_kind});
    }
  }

 private:
  enum class Attack { volley, missile, smash, summon, shockwave };

  static constexpr float entry_line = 12.5f;  ///< It starts to walk only from further out than this.
  static constexpr float least_volley_distance = 12;
  static constexpr float smash_reach = 10;

  Template FIELD(子弹_枪炮);
  Template FIELD(掉落物_碎片1);
  Template FIELD(掉落物_碎片2);
  Template FIELD(掉落物_碎片3);
  Template FIELD(掉落物_碎片4);
  Template FIELD(掉落物_碎片5);
  Template FIELD(掉落物_碎片6);
  Template FIELD(掉落物_碎片7);
  Clips FIELD(音效_死亡);
  Clips FIELD(音效_导弹攻击);
  Clips FIELD(音效_铁桶);
  Clips FIELD(音效_脚步);
  float FIELD(召唤间隔);
  float FIELD(召唤间隔_上限);
  Vec2 枪炮攻击位置{0, 0};
  float 枪炮攻击高度 = 0;

  void start() override {
    place_proxies(Proxies::lasting);
    Boss::start();
  }

  void 行动_生命值检测() override {
    wear_down_body(unit(), [this](int stage) { show_wear(stage); });
    if (!unit().alive()) die();
  }

  void 行动_状态机() override {
    drop_invalid_target();
    const Role entered_with = role();
    if (entered_with != Role::walk) 移动速率 = 0;
    if (entered_with == Role::stand && !unit().特征_无法移动) 状态改变_移动();
    if (role() == Role::stand && !unit().特征_无法攻击) 状态改变_攻击();
    act();
  }

  void 行动_动画更新() override {
    recharge();
    if (召唤间隔 < 召唤间隔_上限) 召唤间隔 += attack_dt();
    Boss::行动_动画更新();
  }

  void 事件响应_伤害(const Damage& hit) override {
    if (clangs(hit)) play_random(音效_铁桶);
  }

  /// How far it has yet to go to the field's middle.
  float distance_to_middle() const { return -facing() * unit().position().x; }

  void 状态改变_移动() override {
    if (!target() && distance_to_middle() > entry_line) set_state("walk");
  }

  void walk() override {
    if (distance_to_middle() <= model_.stop_line) return fall_back();
    Boss::walk();
  }

  void 状态改变_攻击() override {
    if (召唤间隔 >= 召唤间隔_上限) {
      召唤间隔 = 0;
      return set_state("attack_zh");
    }
    if (!charged()) return;
    // A draw that finds no victim leaves the interval full, so the next frame draws again.
    switch (static_cast<Attack>(random_int(0, model_.attacks))) {
      case Attack::volley: return begin_volley();
      case Attack::missile: return begin_missile();
      case Attack::smash: return begin_smash();
      case Attack::summon: return set_state("attack_zh");
      case Attack::shockwave: return set_state("attack_qg");
    }
  }

  Gathering covered_rows() const { return gather_rows(row(), {0, -1, -2}); }
  bool 判断_目标判断_近战范围(const Unit& data) const { return underfoot(data, smash_reach); }

  /// A random enemy of any row that is more than `beyond` away; null if there is none.
  Unit* random_enemy(float beyond = -any_distance) const {
    std::vector<Unit*> candidates;
    for (Unit& other : gather_lawn()) {
      const bool far_enough = distance_to(unit(), other, Measure::x_to_centre) > beyond;
      if (far_enough && 判断_目标判断(other)) candidates.push_back(&other);
    }
    return candidates.empty() ? nullptr : *random_item(candidates);
  }

  /// Takes a random enemy as the missile's target. False if there is none.
  bool 导弹判定() {
    Unit* victim = random_enemy();
    if (victim) unit().判断_当前目标 = victim;
    return victim != nullptr;
  }

  void begin_volley() {
    const Unit* victim = random_enemy(least_volley_distance);
    if (!victim) return;
    unit().攻击_间隔 = 0;
    枪炮攻击位置 = victim->position() + Vec2{model_.volley_ahead * facing(), 0};
    枪炮攻击高度 = victim->判断_高度;
    set_state("attack_qp");
  }

  void begin_missile() {
    if (!导弹判定()) return;
    unit().攻击_间隔 = 0;
    set_state("attack_dd");
  }

  void begin_smash() {
    const auto in_reach = [this](const Unit& other) { return 判断_目标判断_近战范围(other); };
    if (covered_rows().find(in_reach)) set_state("attack_jz");
  }

  void fire_shell() {
    play_random(音效_枪炮攻击);
    launch_aimed(子弹_枪炮, gun_muzzle(), {枪炮攻击位置, 枪炮攻击高度},
                 {.damage_factor = 0.2f, .speed = 25, .height = 10});
    枪炮攻击位置.x += 0.3f * facing();
  }

  void fire_missile() {
    if (!target() && !导弹判定()) return;
    play_random(音效_导弹攻击);
    launch_aimed(子弹_导弹, missile_muzzle(), aim_at(*target()), {.damage_factor = 1.5f, .speed = 20, .height = 8});
  }

  void smash() {
    play_random(音效_近战攻击);
    shake_camera(0.15f);
    pound(3, [this](const Unit& other) { return 判断_目标判断_近战范围(other); });
  }

  void stomp() {
    shake_camera(0.125f);
    play_random(音效_脚步);
    pound(1, [this](const Unit& other) { return 判断_目标判断_近战范围2(other); });
  }

  bool 判断_目标判断_近战范围2(const Unit& data) const { return underfoot(data, model_.stomp_reach); }

  void rumble() const {
    shake_camera(0.075f);
    play_random(音效_死亡);
  }

  /// `dx` is along the world's x, whichever way the mech faces.
  void throw_off(Template part, float dx, float lowest, float highest) const {
    drop_part(unit(), part, {.height = random_float(lowest, highest), .forward = dx * facing()});
  }

  void shed_scrap() const {
    rumble();
    throw_off(掉落物_碎片1, random_float(-8, 8), 5, 8);
    for (const Template part : {掉落物_碎片2, 掉落物_碎片3, 掉落物_碎片2, 掉落物_碎片3}) {
      throw_off(part, random_float(-5, 5), 5, 8);
    }
  }

  void shed_limbs() const {
    rumble();
    throw_off(掉落物_碎片4, 4, 3, 5);
    throw_off(掉落物_碎片6, -4, 3, 5);
    throw_off(掉落物_碎片5, 2, 3, 5);
    throw_off(掉落物_碎片7, -6, 3, 5);
  }

  MechModel model_;
};

}  // namespace

/// Strides far onto the lawn, and has a shockwave that sweeps its three rows from end to end.
class AI_无畏者僵尸机甲ai final : public Mech {
 public:
  AI_无畏者僵尸机甲ai()
      : Mech({.stop_line = 5.5f,
              .attacks = 5,
              .attack_pace = pace::attack,
              .volley_ahead = 3,
              .stomp_reach = 3,
              .summons = 5,
              .summon_offset = {-5, -1},
              .full_stride = 0.3f}) {}

 private:
  void describe(Profile& profile) const override {
    Mech::describe(profile);
    // The shockwave has no end event of its own.
    declare_attack(profile, "attack_qg", "ATTACK_QG", "ATTACK_JZ_END");
    profile.sorting_offset = -100;
    profile.slot("主体", 3);
    profile.slot("右脚", 2);
    profile.slot("左脚", 2);
  }

  void show_wear(int stage) override {
    armature().set_display("主体", stage);
    armature().set_display("右脚", stage - 1);
    armature().set_display("左脚", stage - 1);
  }

  Vec2 gun_muzzle() const override { return Vec2{-3, -2} * facing(); }
  Vec2 missile_muzzle() const override { return {0.2f * facing(), 8}; }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_QG") return send_shockwave();
    if (event == "ATTACK_BF") return spray_stimulant();
    if (event == "ATTACK_ZH_END" || event == "ATTACK_BF_END" || event == "ATTACK_PF_END") return rest();
    if (event == "WALK2") 移动速率 = 0;
    Mech::响应_事件响应(event);
  }

  void send_shockwave() {
    play_random(音效_枪炮攻击);
    shake_camera(1.5f);
    pound(5, [this](const Unit& other) { return 判断_目标判断(other); });
  }

  bool 判断_目标判断_BF范围(const Unit& data) const { return underfoot(data, 100, Camp::own); }

  void spray_stimulant() {
    play_random(音效_近战攻击);
    for (Unit& other : gather_rows(row(), {0, -1, -2, 1, 2})) {
      if (判断_目标判断_BF范围(other)) 输出::输出_状态(other.object(), "Z科技兴奋剂", 10);
    }
  }
};
REGISTER(AI_无畏者僵尸机甲ai);

/// Shells the lawn from its edge. In the competition it is the last opponent, and worth a bounty.
class AI_根除者僵尸机甲ai final : public Mech, public ShotSource {
 public:
  AI_根除者僵尸机甲ai()
      : Mech({.stop_line = 12.5f,
              .attacks = 3,
              .attack_pace = pace::attack.between(1.3f, 1.4f),
              .volley_ahead = -3,
              .stomp_reach = 10,
              .summons = 3,
              .summon_offset = {0, -1},
              .full_stride = 1}) {}

 private:
  static constexpr Name worn_slots[] = {"身体", "右后脚", "右前脚"};
  static constexpr int bounty = 2000;

  void describe(Profile& profile) const override {
    Mech::describe(profile);
    for (const Name slot : worn_slots) profile.slot(slot, 3);
  }

  void show_wear(int stage) override {
    for (const Name slot : worn_slots) armature().set_display(slot, stage);
  }

  Template shot_template() const override { return 子弹_导弹; }
  Vec2 gun_muzzle() const override { return {7 * facing(), 3}; }
  Vec2 missile_muzzle() const override { return {2 * facing(), 3}; }

  void die() override {
    Mech::die();
    if (battle_state().竞赛模式) key::成就_赛季2通关.set(1);
  }

  void 响应_事件响应(Name event) override {
    Mech::响应_事件响应(event);
    if (event == "DEATH" && battle_state().竞赛模式) battle_state().真积分 += bounty;
  }
};
REGISTER(AI_根除者僵尸机甲ai);

}  // namespace lawn
