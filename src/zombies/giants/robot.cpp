/*
 * Drives a machine's wear and attack: the health check shows a worn look at half health and wrecks
 * it at the critical value, and the blow waits for the animation's "ATTACK" event.
 */
#include "zombies/giants/robot.h"

#include "core/wear.h"

namespace lawn {

void Robot::describe(Profile& profile) const {
  Striker::describe(profile);
  profile.state("attack", brisk_attack).as(Role::attack).sends("ATTACK").until("ATTACK_END");
  if (!worn_slot_.empty()) profile.slot(worn_slot_, 2);
}

void Robot::行动_生命值检测() {
  wear_down(tier(), unit().生命值_当前值, {health_mark(unit(), 0.5f), unit().生命值_临界值}, [this](int stage) {
    // Stage 1 only changes the display. Stage 2 is `broken`: it starts the death state even if
    // some health is left.
    if (stage != broken) return armature().set_display(worn_slot_, stage);
    break_down();
    set_state("death");
  });
  if (!unit().alive()) die();
}

void Robot::break_down() {
  play_random(音效_死亡);
  shed(unit(), 掉落物_碎片1, {.height = 1});
  shed(unit(), 掉落物_碎片2, {.height = 1.4f});
}

bool Robot::判断_目标判断(const Unit& data) const {
  return passes(unit(), data, {.heights = heights::tall, .measure = Measure::to_edge});
}

void Robot::响应_事件响应(Name event) {
  if (event == "ATTACK") return strike();
  if (event == "ATTACK_SOUND") return play_random(音效_攻击);
  Actor::响应_事件响应(event);
}

void Robot::事件响应_伤害(const Damage& hit) {
  if (clangs(hit)) play_random(音效_铁桶);
}

}  // namespace lawn
