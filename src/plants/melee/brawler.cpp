#include "plants/melee/brawler.h"

#include "core/hit.h"
#include "core/wear.h"

namespace lawn {

void Brawler::响应_事件响应(Name event) {
  if (event != "ATTACK_END" || state() == "attack") AreaAttacker::响应_事件响应(event);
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

void Brawler::show_wear(std::initializer_list<Name> slots) {
  wear_both_ways(unit(), [&](int stage) {
    for (const Name slot : slots) armature().set_display(slot, stage);
  });
}

void SkilledBrawler::行动_状态机() {
  Brawler::行动_状态机();
  if (!skill_ready()) 技能_间隔 += skill_rate() * attack_dt();
}

bool SkilledBrawler::can_be_shoved(const Unit& victim) {
  return victim.判断_体型 <= 2 && victim.移动_移动速度 > 0 && !victim.特性_免疫负面效果;
}

void SkilledBrawler::shove(Unit& victim, float distance) const {
  if (victim.击退_击退距离 >= distance) return;
  victim.击退_击退距离 = distance;
  victim.击退_击退方向 = facing();
}

}  // namespace lawn
