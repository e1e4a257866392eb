
#include "core/hit.h"
#include "core/keys.h"
#include "plants/growth.h"
#include "plants/shooter.h"

namespace lawn {
namespace {

/// A short-ranged mushroom that grows twice while it is awake, each time to double its damage.
class AI_小喷菇ai final : public Shooter, public Growth {
  void describe(Profile& profile) const override {
    Shooter::describe(profile);
    sleeps_by_day(profile);
    declare_growth(profile);
  }

  bool 判断_目标判断(const Unit& data) const override {
    return passes(unit(), data, {.measure = Measure::to_edge, .reach = unit().攻击_范围});
  }

  void 行动_目标集判断() override {
    if (state() != "sj") Shooter::行动_目标集判断();
  }

  void 行动_状态机() override {
    drop_invalid_target();
    face_forward();
    if (state() == "sj") return;
    consider_attack();
    fill_interval();
    ripen(move_dt());
    grow_when_due(unit());
    give_up_banned_attack();
  }

  void 响应_事件响应(Name event) override {
    if (grows_on(event, unit())) unit().攻击_初始伤害值 *= 2;
    Shooter::响应_事件响应(event);
  }

  void attack() override {
    discharge(0.1f);
    shoot({.height = 0.1f, .lifetime = 0.75f, .muzzle = 0.25f, .keep_row = true});
  }
};
REGISTER(AI_小喷菇ai);

/// A mushroom that ducks ("st") when an enemy comes close, hides ("stand_st"), and rises ("ql") when it has gone.
class TimidShooter : public Shooter {
 protected:
  void describe(Profile& profile) const override {
    Shooter::describe(profile);
    profile.state("st", pace::idle).sends("ST").until("ST_END", "stand_st");
    profile.state("stand_st", pace::idle).looping();
    profile.state("ql", pace::idle).sends("QL").until("QL_END");
  }

  void 响应_事件响应(Name event) override {
    if (event == "ST") unit().判断_碰撞类型 = 低矮;
    if (event == "QL") unit().判断_碰撞类型 = 地面;
    Shooter::响应_事件响应(event);
  }

  void attack() override {
    discharge(0.1f);
    shoot({.height = 1.1f});
  }

 private:
  bool 判断_目标判断_敌人(const Unit& data) const {
    return !data.判断_占据格子 &&
           passes(unit(), data, {.heights = heights::any, .measure = Measure::x_to_edge, .reach = 4, .rows = 1});
  }

  void 行动_目标集判断() final {
    const bool hidden = state() == "stand_st";
    if (!hidden && state() != "stand") return;
    Shooter::行动_目标集判断();
    const auto frightens = [this](const Unit& other) { return 判断_目标判断_敌人(other); };
    const bool scared = row() != 0 && gather_three_rows(row()).find(frightens) != nullptr;
    if (scared && !hidden) set_state("st");
    if (!scared && hidden) set_state("ql");
  }
};

/// In the experimental mode it gains courage, and speed, with every shot, until it next has to hide.
class AI_胆小菇ai final : public TimidShooter {
  float 攻速 = 0;  ///< Added to the pace of its attack.

  void describe(Profile& profile) const override {
    TimidShooter::describe(profile);
    sleeps_by_day(profile);
  }

  void 行动_动画更新() override {
    TimidShooter::行动_动画更新();
    if (state() == "attack") armature().time_scale += 攻速 * game_speed();
  }

  void 响应_事件响应(Name event) override {
    if (event == "QL") 攻速 = 0;
    TimidShooter::响应_事件响应(event);
  }

  void attack() override {
    TimidShooter::attack();
    if (攻速 < 5) 攻速 += 0.1f * static_cast<float>(experimental_value());
  }
};
REGISTER(AI_胆小菇ai);

/// The timid mushroom in its dream: it fires from the moment it is planted, twice as often, and at nothing.
class AI_特殊胆小菇ai final : public TimidShooter {
  void describe(Profile& profile) const override {
    TimidShooter::describe(profile);
    profile.first_state = "attack";
  }

  float interval_rate() const override { return 2; }

  void 状态改变_攻击() override {
    if (ready()) restart_state("attack");
  }

  void 行动_动画更新() override {
    TimidShooter::行动_动画更新();
    if (state() == "attack") armature().time_scale *= game_speed();
  }
};
REGISTER(AI_特殊胆小菇ai);

/// Shoots from afar and stabs up close, turning round for an enemy just behind it.
class AI_侍卫菇ai final : public Skirmisher {
  Clips FIELD(音效_近战攻击);

  bool within_stab(const Unit& other) const { return distance_to(unit(), other, Measure::to_edge) <= 3.5f; }

  bool 判断_目标判断(const Unit& data) const override {
    return passes(unit(), data, {.side = Side::any, .measure = Measure::to_edge, .reach = unit().攻击_范围}) &&
           (stands_on(Side::ahead, unit(), data) || within_stab(data));
  }

  void 行动_目标集判断() override {
    if (ready()) scan_for_target(gather_row(row()), Pick::nearest);
  }

  void take_facing() override { face_target(facing()); }

  bool at_close_range(const Unit& other) const override { return within_stab(other); }

  void attack() override {
    discharge(0.1f);
    shoot({.height = 1.5f, .lifetime = 0.8f, .muzzle = 0.25f, .keep_row = true});
  }

  /// Stabs its target.
  void close_attack() override {
    unit().攻击_间隔 = random_float(0.2f, 0.25f);
    if (!target()) return;
    play_random(音效_近战攻击);
    const float damage = 2 * modified_damage() * static_cast<float>(unit().状态_蛇草头);
    hit(object(), *target(), {.damage = damage, .kind = stab_kind});
  }
};
REGISTER(AI_侍卫菇ai);

/// Never looks for a target. It fires down its row when a mushroom of that row dies, and nothing can stop it.
class AI_复仇菇ai final : public Shooter, public Avenger {
  void 复仇菇攻击() override { restart_state("attack"); }

  void describe(Profile& profile) const override {
    Shooter::describe(profile);
    sleeps_by_day(profile);
    profile.scanning = Scanning::staggered_only;
  }

  void 行动_状态机() override { face_forward(); }

  void attack() override {
    play_random(音效_攻击);
    shoot({.speed = 16, .muzzle = 0.25f, .keep_row = true});
  }
};
REGISTER(AI_复仇菇ai);

}  // namespace
}  // namespace lawn
