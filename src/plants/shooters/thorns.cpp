#include "core/battle_state.h"
#include "core/hit.h"
#include "core/keys.h"
#include "engine/content/required_template.h"
#include "frontend/wall_clock.h"
#include "plants/shooter.h"

namespace lawn {
namespace {

const RequiredTemplate shy_ghost("Obj_害羞鬼");

/// Fires a high, a middle and a low thorn on the three frame events of a volley.
class VolleyShooter : public Shooter {
 protected:
  void 响应_事件响应(Name event) override {
    if (event == "ATTACK1") fire_thorn(0.9f);
    if (event == "ATTACK2") fire_thorn(0.75f);
    if (event == "ATTACK3") fire_thorn(0.6f);
    Shooter::响应_事件响应(event);
  }

  /// A thorn passes through four enemies.
  void fire_thorn(float height, float lifetime = 1) {
    discharge(0);
    shoot({.speed = 15, .height = height, .hits = 4, .lifetime = lifetime, .keep_max_hits = true, .keep_row = true});
  }
};

/// Fires three short-lived thorns in a volley.
class AI_荆棘射手ai final : public VolleyShooter {
  void describe(Profile& profile) const override {
    Shooter::describe(profile);
    attack_state(profile, "attack").sends("ATTACK1").sends("ATTACK2").sends("ATTACK3");
  }

  bool 判断_目标判断(const Unit& data) const override { return passes(unit(), data, {.measure = Measure::to_edge}); }
};
REGISTER(AI_荆棘射手ai);

/// Throws two fans of three thorns, the first from behind itself.
class AI_荆棘刺王蓟ai final : public Shooter {
  void describe(Profile& profile) const override {
    Shooter::describe(profile);
    attack_state(profile, "attack").sends("ATTACK1").sends("ATTACK2");
  }

  bool 判断_目标判断(const Unit& data) const override { return passes(unit(), data, {.measure = Measure::to_edge}); }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK1") fan({.speed = 15, .height = 0.9f, .hits = 3, .lifetime = 0.7f, .muzzle = -1});
    if (event == "ATTACK2") fan({.speed = 15, .height = 1.1f, .hits = 3, .lifetime = 0.6f});
    Shooter::响应_事件响应(event);
  }

  void fan(Shot thorn) {
    discharge(0);
    thorn.keep_row = true;
    for (const float slant : {0.0f, 0.3f, -0.3f}) {
      thorn.slant = slant;
      shoot(thorn);
    }
  }
};
REGISTER(AI_荆棘刺王蓟ai);

/// Shoots at what is ahead and, before that, lashes with its tail at what has got behind it.
class AI_荆棘剑龙ai final : public Skirmisher {
  Clips FIELD(音效_近战);

  bool 判断_目标判断(const Unit& data) const override { return passes(unit(), data, {}) || 判断_目标判断_身后(data); }

  bool 判断_目标判断_身后(const Unit& data) const {
    return passes(unit(), data, {.side = Side::behind, .measure = Measure::to_edge, .reach = 4 * size()});
  }

  bool 判断_目标判断_范围(const Unit& data) const {
    return passes(unit(), data, {.side = Side::behind_or_level, .measure = Measure::to_edge, .reach = 4.4f * size()});
  }

  void 行动_目标集判断() override {
    if (!ready()) return;
    const Gathering units = gather_row(row());
    scan(unit(), units, Pick::nearest, [this](const Unit& other) { return 判断_目标判断_身后(other); });
    if (!target()) scan_for_target(units, Pick::first);
  }

  bool at_close_range(const Unit& other) const override { return !stands_on(Side::ahead, unit(), other); }

  void attack() override {
    discharge(0.1f);
    shoot({.damage = raw_damage(), .height = random_float(1.5f, 1.7f)});
  }

  /// Lashes with its tail at all behind it.
  void close_attack() override {
    reset_interval(0.1f);
    play_random(音效_近战);
    const Hit blow = through_shields(6 * modified_damage(), stab_kind);
    for (Unit& victim : gather_row(row())) {
      if (判断_目标判断_范围(victim)) hit(object(), victim, blow);
    }
  }
};
REGISTER(AI_荆棘剑龙ai);

/// Fires a spine with no wind-up, and pricks its target for as long as it is being hurt itself.
class AI_刺猬ai final : public VolleyShooter {
  void describe(Profile& profile) const override {
    Shooter::describe(profile);
    profile.drop_state("attack");
  }

  void start() override {
    Shooter::start();
    if (battle_state().沙盒模式 && is_witching_hour()) turn_into_ghost();
  }

  void 行动_状态机() override {
    Shooter::行动_状态机();
    if (state() != "attack") return;
    fire_thorn(0.9f, 10);
    set_state("stand");
  }

  void 行动_动画更新() override {
    Shooter::行动_动画更新();
    aim_borrowed_shots();
    // Straight off the health: no armour or immunity helps against it.
    if (target() && unit().状态_受伤 > 0) target()->生命值_当前值 -= 10 * modified_damage() * attack_dt();
  }

  /// Its record fires the shots of the plants that have been fused into it.
  void aim_borrowed_shots() const {
    unit().射击_子弹数量 = 1;
    unit().射击_子弹速度 = 12;
    unit().射击_子弹高度 = 1;
    unit().射击_子弹方向 = 1;
    unit().射击_子弹方向2 = 0;
  }

  static bool is_witching_hour() {
    const 获取现实时间* now = 获取现实时间::现实获取管理器;
    return now && now->时 == 3 && now->分 <= 1;
  }

  void turn_into_ghost() const {
    object().destroy();
    if (Unit* ghost = unit().spawn_ally(shy_ghost, unit().position())) {
      ghost->判断_行 = 3;
      ghost->属性修正_尺寸 = size();
    }
    key::成就_刺猬2.set(1);
  }
};
REGISTER(AI_刺猬ai);

}  // namespace
}  // namespace lawn
