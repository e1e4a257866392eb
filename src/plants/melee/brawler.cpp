/*
 * Keeps a brawler on its nearest enemy, deals its blows and closes its attack animation, while a
 * skilled one also fills a second timer.
 */
#include "plants/melee/brawler.h"

namespace lawn {

void Brawler::响应_事件响应(Name event) {
  if (event != "ATTACK_END") return AreaAttacker::响应_事件响应(event);
  if (state() == "attack" || !ends_only_attacks()) set_state("stand");
}

void Brawler::look_for_nearer(Pick pick) {
  scan(unit(), gather_row(row()), pick,
       [this](const Unit& other) { return 判断_目标判断(other) && nearest_so_far(other); });
}

void Brawler::strike(Unit& victim, DamageKind kind, float factor) const {
  hit(object(), victim, {.damage = modified_damage() * factor, .kind = kind});
}

Unit* Brawler::strike_target(DamageKind kind, float factor) const {
  Unit* victim = target();
  if (!victim) return nullptr;
  play_random(音效_攻击);
  strike(*victim, kind, factor);
  return victim;
}

void SkilledBrawler::行动_状态机() {
  Brawler::行动_状态机();
  // Filling stops at the limit, so the excess is at most one frame's step.
  if (!skill_ready()) 技能_间隔 += skill_rate() * attack_dt();
}

}  // namespace lawn
