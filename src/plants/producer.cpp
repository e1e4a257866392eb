/*
 * Runs the attack rhythm on time alone, ending in the subclass's produce().
 */
#include "plants/producer.h"

#include "core/battle_state.h"

namespace lawn {

void Producer::describe(Profile& profile) const {
  Attacker::describe(profile);
  profile.scanning = Scanning::none;
}

void Producer::行动_状态机() {
  face_forward();
  consider_attack();
  // The rule freezes the interval, so one that is already full still yields once.
  if (!battle().游戏规则_植物不生产阳光) fill_interval();
  give_up_banned_attack();
}

void Producer::状态改变_攻击() {
  // Leaves out attack_due, which would demand a target.
  if (ready() && !battle_state().沙盒模式) restart_state("attack");
}

void Producer::attack() {
  reset_interval();
  play_random(音效_攻击);
  produce();
}

Pickup* Producer::give_sun(SunDrop drop) const {
  drop.kind = 物体_子弹;
  return drop_sun(unit(), drop);
}

}  // namespace lawn
