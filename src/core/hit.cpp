/*
 * Turns a described blow into damage calls for armour and body, and holds the rules for status,
 * push and thaw. Armour traits are read once per question, so a blow with neither strikes nor
 * pierces set makes a single damage call.
 */
#include "core/hit.h"

#include "core/overlay.h"

namespace lawn {

bool wears(const Unit& unit, Armour armour) {
  const bool front_or_partial = unit.防具_特性_仅前端保护 || unit.防具_特性_仅局部保护;
  switch (armour) {
    case Armour::none: return false;
    case Armour::front: return unit.防具_特性_仅前端保护;
    case Armour::front_or_partial: return front_or_partial;
    case Armour::front_partial_or_barefoot: return front_or_partial || unit.防具_特性_仅脚外保护;
    case Armour::any: break;
  }
  return true;
}

void hit(Object& attacker, Unit& victim, const Hit& blow) {
  const bool pierces = wears(victim, blow.pierces);
  if (wears(victim, blow.strikes)) 输出::输出_防具伤害(attacker, victim.object(), blow.damage, blow.kind);
  输出::输出_伤害(attacker, victim.object(), blow.damage, blow.kind, pierces);
  if (blow.flashes) flash(victim.object());
}

bool clangs(const Damage& hit) {
  return hit.kind.ammo == 常规近战 || hit.kind.ammo == 直线弹药 || hit.kind.ammo == 投掷弹药;
}

bool stands_behind(const Object& attacker, const Unit& victim) {
  const float ahead = attacker.position().x - victim.position().x;
  // A victim at 5 that faces left has an attacker at 7 behind it, since `ahead` is 2. With
  // direction 0 the answer is false.
  return (victim.判断_当前方向 > 0 && ahead <= 0) || (victim.判断_当前方向 < 0 && ahead >= 0);
}

void shove(const Unit& pusher, Unit& victim, float distance) {
  if (victim.击退_击退距离 >= distance) return;
  victim.击退_击退距离 = distance;
  victim.击退_击退方向 = pusher.判断_当前方向;
}

void give_status(Unit& target, const StatusGift& gift) {
  // The overlay must come first: once the status runs, `show_overlay` takes it as already shown
  // and makes nothing.
  show_overlay(gift.overlay, target, gift.height.value_or(target.stature()));
  输出::输出_状态(target.object(), gift.status, gift.seconds);
}

void encase_in_ice(Unit& unit, float seconds, Template overlay) {
  show_overlay(overlay, unit);
  输出::输出_状态(unit.object(), "冻结", seconds);
  输出::输出_状态(unit.object(), "冰封", seconds);
}

void thaw(Unit& unit) {
  // A unit without a chill returns here, and any freeze timer is left alone.
  if (unit.状态_冰冻 <= 0) return;
  unit.状态_冰冻 = 0;
  unit.状态_冻结 = 0;
}

}  // namespace lawn
