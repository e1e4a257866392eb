/*
 * Provides the common plant states and the rhythm of attackers: drop a stale target, turn, perhaps
 * attack, fill the interval. The animation's "ATTACK" event then calls attack(), and an override
 * has to empty the interval itself if the plant is to rest.
 */
#include "plants/plant.h"

#include <cmath>

#include "core/water_carriers.h"

namespace lawn {

void Plant::describe(Profile& profile) const { profile.state("stand", pace::idle).as(Role::stand).looping(); }

Name Plant::first_state() const {
  // Tested before sleep, so a restored plant with an entrance stands even by day.
  if (unit().无尽创建 && profile().first_state == "redy") return "stand";
  const bool asleep = profile().has_state("sj") && battle().游戏属性_白天 && !unit().特性_使用咖啡豆;
  return asleep ? Name("sj") : profile().first_state;
}

void Plant::go_home_if_restored() {
  if (!unit().无尽创建) return;
  object().set_position(unit().初始位置);
  // Boarding follows the move, because the carrier is looked for below the restored position.
  board_carrier_below(unit());
}

void Plant::show_slot(Name slot, bool shown) const {
  armature().set_display(slot, shown ? 0 : -1);
  armature().set_controller(slot, shown ? Name() : Name("null"));
}

void sleeps_by_day(Profile& profile, Name wakes_into) {
  profile.state("sj", pace::idle).looping();
  // Nothing declared here leads out of "sj"; waking means entering "xl" from outside.
  profile.state("xl", pace::idle).until("XL_END", wakes_into);
}

void makes_an_entrance(Profile& profile) {
  profile.first_state = "redy";
  profile.state("redy", pace::idle).sends("REDY").until("REDY_END");
}

void Attacker::describe(Profile& profile) const {
  Plant::describe(profile);
  profile.scanning = Scanning::timed;
  attack_state(profile, "attack").sends("ATTACK");
}

void Attacker::行动_状态机() {
  drop_invalid_target();
  take_facing();
  // Asked before the interval fills, so an interval completed in this frame leads to an attack in
  // the next at the earliest.
  consider_attack();
  fill_interval();
  give_up_banned_attack();
}

void Attacker::行动_目标集判断() {
  if (ready()) scan_for_target(gather_row(row()), Pick::first);
}

void Attacker::响应_事件响应(Name event) {
  if (event == "ATTACK") attack();
  Plant::响应_事件响应(event);
}

void Attacker::状态改变_攻击() {
  if (attack_due()) restart_state("attack");
}

void Attacker::face_target(float if_level) {
  if (!target()) return face_forward();
  const float gap = target()->position().x - unit().position().x;
  // A gap of -0.3 gives -1. A gap of 0 would give 1 whatever the present facing, hence the
  // separate case.
  unit().判断_当前方向 = gap == 0 ? if_level : std::copysign(1.0f, gap);
}

void Attacker::consider_attack() {
  if (!unit().特征_无法攻击 && state_rules().role == Role::stand) 状态改变_攻击();
}

void Attacker::fill_interval() {
  // Filling stops once the plant is ready, so waiting for a target stores up no extra attacks.
  if (!ready()) unit().攻击_间隔 += interval_rate() * attack_dt();
}

void Attacker::give_up_banned_attack() {
  if (unit().特征_无法攻击 && state_rules().role == Role::attack) restart_state("stand");
}

State& attack_state(Profile& profile, Name name, Pace pace) {
  return profile.state(name, pace).as(Role::attack).until("ATTACK_END");
}

}  // namespace lawn
