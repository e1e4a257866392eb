// The plants that wait for one enemy to come close, and give their lives for it.

#include "core/camera_manager.h"
#include "core/hit.h"
#include "core/keys.h"
#include "plants/plant.h"

namespace lawn {
namespace {

/// Lies buried while its interval fills, rises, and then blows up under the first enemy on or in the ground.
class AI_土豆地雷ai final : public Attacker {
 public:
  Clips FIELD(音效_出土);

 private:
  static constexpr Name buried = "stand";
  static constexpr Name rising = "tz";
  static constexpr Name armed = "stand_tz";
  static constexpr CollisionSet grounded{地面, 低矮, 伏地, 地底};

  void describe(Profile& profile) const override {
    profile.scanning = Scanning::timed;
    profile.state(buried, pace::idle).looping();
    profile.state(rising, pace::idle).until("TZ", armed);
    profile.state(armed, pace::idle).as(Role::stand).looping();
    profile.state("attack", pace::attack).as(Role::attack).sends("DEATH").sorted_by(100);
  }

  /// A mine that is able to explode outlives its health in order to do so.
  void 行动_生命值检测() override {
    if (!ready() || unit().特征_无法攻击) Attacker::行动_生命值检测();
  }

  void 行动_状态机() override {
    if (state() == buried && ready()) {
      set_state(rising);
      play_random(音效_出土);
    }
    Attacker::行动_状态机();
  }

  void 行动_目标集判断() override {
    if (state() == armed) scan_for_target(gather_row(row()), Pick::first);
  }

  bool 判断_目标判断(const Unit& data) const override {
    return passes(
        unit(), data,
        {.health = Health::above_critical, .heights = grounded, .side = Side::any, .measure = Measure::to_edge});
  }

  bool 判断_目标判断_范围伤害(const Unit& data) const {
    return passes(unit(), data,
                  {.heights = grounded,
                   .side = Side::any,
                   .measure = Measure::to_edge,
                   .reach = 2 * reach_of(unit()),
                   .rows = any_row});
  }

  void 状态改变_攻击() override {
    if (!target() && unit().alive()) return;
    set_state("attack");
    unit().生命值_当前值 = 0;
    play_random(音效_攻击);
    for (Unit& victim : gather_row(row())) {
      if (!判断_目标判断_范围伤害(victim)) continue;
      hit(object(), victim, explosion(unit().攻击_伤害值));
      thaw(victim);
    }
  }
};
REGISTER(AI_土豆地雷ai);

/// Leaps at the nearest enemy on either side, follows it through the air and flattens all that is under it.
class AI_窝瓜ai final : public Attacker {
 public:
  Clips FIELD(音效_准备攻击);
  Vec2 位置{0, 0};    ///< Where it will land.
  bool 移动 = false;  ///< It is on its way there.
  bool 攻击 = false;  ///< It has left the ground, and turns no more.

 private:
  void describe(Profile& profile) const override {
    Plant::describe(profile);
    profile.scanning = Scanning::staggered_only;
    profile.state("attack", pace::attack).sends("ZB").sends("WALK1").sends("WALK0").sends("ATTACK").sends("DEATH");
  }

  void start() override {
    go_home_if_restored();
    位置 = unit().position();
    every(0, battle().检测_时间间隔, [this] { 行动_目标集判断(); });
    Attacker::start();
  }

  void 行动_生命值检测() override {
    if (state() == "stand") Attacker::行动_生命值检测();
  }

  void 行动_状态机() override {
    drop_invalid_target();
    if (!攻击) face_target(1);
    consider_attack();
    fill_interval();
    if (state() == "attack") leap();
  }

  void 状态改变_攻击() override {
    if (target()) restart_state("attack");
  }

  void 行动_层更新() override { drawing_order() = sorting_order(unit().position().y, 攻击 ? 100 : 0); }

  void 行动_目标集判断() override {
    if (ready()) scan_for_target(gather_row(row()), Pick::nearest);
  }

  bool can_crush(const Unit& data, Measure measure, float reach) const {
    return passes(unit(), data,
                  {.health = Health::above_critical,
                   .heights = heights::above_ground,
                   .side = Side::any,
                   .measure = measure,
                   .reach = reach});
  }
  bool 判断_目标判断(const Unit& data) const override { return can_crush(data, Measure::to_edge, reach_of(unit())); }
  bool 判断_目标判断_范围(const Unit& data) const { return can_crush(data, Measure::to_centre, 2 * size()); }

  void 响应_事件响应(Name event) override {
    if (event == "ZB") play_random(音效_准备攻击);
    if (event == "WALK1") take_off();
    if (event == "WALK0") 移动 = false;
    Attacker::响应_事件响应(event);
  }

  void take_off() {
    unit().判断_碰撞类型 = 飞行;
    移动 = true;
    攻击 = true;
  }

  void leap() {
    unit().特征_无敌 = true;
    if (移动) object().set_position(move_towards(unit().position(), 位置, unit().移动_移动速度 * battle_dt()));
    if (target()) 位置 = target()->position();
  }

  /// The landing.
  void attack() override {
    unit().生命值_当前值 = 0;
    for (Unit& victim : gather_row(row())) {
      if (判断_目标判断_范围(victim)) crush(victim);
    }
    unit().判断_碰撞类型 = 地面;
    if (unit().判断_在水中) {
      unit().特性_可下水 = false;  // It sinks.
      return;
    }
    shake_camera(0.2f);
    play_random(音效_攻击);
  }

  void crush(Unit& victim) {
    const float damage = unit().攻击_伤害值 * heavy_blow_factor(victim);
    hit(object(), victim, {.damage = damage, .kind = {钝伤, 物理, 范围伤害}, .pierces = Armour::front});
    if (experimental()) 输出::输出_状态(victim.object(), "沉重", 3);
  }
};
REGISTER(AI_窝瓜ai);

}  // namespace
}  // namespace lawn
