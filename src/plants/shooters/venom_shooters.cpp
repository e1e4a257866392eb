#include "core/hit.h"
#include "core/keys.h"
#include "plants/shooter.h"

namespace lawn {
namespace {

/// Watches the cells all around it. Each attack is, by an even chance, a spit down its row or a mist over them all.
class AI_X样本ai final : public Shooter {
  void describe(Profile& profile) const override {
    Shooter::describe(profile);
    profile.state("spell", pace::attack).as(Role::attack).sends("ATTACKB").until("ATTACKA_END");
    profile.sorting_offset = -1;
  }

  bool 判断_目标判断(const Unit& data) const override { return 判断_目标判断B(data); }

  bool 判断_目标判断B(const Unit& data) const {
    return passes(unit(), data, {.side = Side::any, .measure = Measure::x_to_edge, .reach = 3 * size(), .rows = 1});
  }

  void 行动_目标集判断() override {
    if (ready() && row() != 0) scan_for_target(gather_three_rows(row()), Pick::first);
  }

  void 状态改变_攻击() override {
    if (attack_due()) restart_state(random_int(1, 3) == 1 ? Name("attack") : Name("spell"));
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACKB") release_mist();
    Shooter::响应_事件响应(event);
  }

  void attack() override {
    discharge(0.1f);
    shoot({.height = 0.1f, .lifetime = 0.75f, .muzzle = 0.25f, .keep_row = true});
  }

  void release_mist() {
    reset_interval(0.05f);
    for (Unit& victim : gather_three_rows(row())) {
      if (!判断_目标判断B(victim)) continue;
      hit(object(), victim, round_armour((victim.状态_中毒 ? 2.0f : 1.0f) * modified_damage(), {元素, 毒液, 直线弹药}));
      play_random(音效_攻击);
    }
  }
};
REGISTER(AI_X样本ai);

/// Shoots at the nearest enemy, and up close stings all in front of it. Both leave a toxin that bursts its victim.
class AI_毒蝎草ai final : public Skirmisher {
  static constexpr float sting_reach = 4;

  Template FIELD(物体_BUFF);
  Clips FIELD(音效_近战);

  bool within(float reach, const Unit& other) const {
    return passes(unit(), other, {.health = Health::above_critical, .measure = Measure::to_edge, .reach = reach});
  }
  bool 判断_目标判断(const Unit& data) const override { return within(reach_of(unit()), data); }
  bool 判断_目标判断_范围(const Unit& data) const { return within(sting_reach * size(), data); }

  void 行动_目标集判断() override { scan_for_target(gather_row(row()), Pick::nearest); }

  bool at_close_range(const Unit& other) const override {
    return distance_to(unit(), other, Measure::to_edge) < sting_reach;
  }

  void attack() override {
    discharge(0.1f);
    shoot({.speed = 15, .hits = 3});
  }

  /// Stings all close in front of it.
  void close_attack() override {
    reset_interval(0.1f);
    unit().攻击_间隔 += 0.5f * unit().攻击_间隔上限;  // A sting takes half the wait of a shot.
    play_random(音效_近战);
    const float seconds = 3.5f + 1.5f * static_cast<float>(experimental_value());
    for (Unit& victim : gather_row(row())) {
      if (!判断_目标判断_范围(victim)) continue;
      hit(object(), victim, {.damage = modified_damage(), .kind = stab_kind});
      if (victim.判断_生物) give_status(victim, {.status = "毒蝎草毒素", .seconds = seconds, .overlay = 物体_BUFF});
    }
  }
};
REGISTER(AI_毒蝎草ai);

}  // namespace
}  // namespace lawn
