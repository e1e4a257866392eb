#pragma once

// What gets in the way of the zombies that vault, lunge and fly.

#include "core/battle.h"

namespace lawn {

/// Whether a unit has crossed the base line that it is heading for.
inline bool past_base_line(const Unit& unit) {
  const float x = unit.position().x;
  return unit.判断_前进方向 >= 0 ? x > battle().地图右底线 : x < battle().地图左底线;
}

/// How far before the edge of something too tall to cross a leap comes to rest.
inline constexpr float blocker_gap = 0.5f;

/// If the unit's target is too tall to cross and the unit is less than `gap` before its edge, puts the unit back in
/// front of it. A unit that faces neither way has no front, and is left where it is. Returns whether it did.
inline bool stop_at_blocker(Unit& unit, float gap) {
  const Unit* blocker = unit.判断_当前目标.get();
  const float facing = unit.判断_当前方向;
  if (!blocker || !blocker->特性_跨越阻挡 || facing == 0) return false;
  const float edge = blocker->position().x - facing * blocker->判断_厚度;
  if ((edge - unit.position().x) * facing >= gap) return false;
  unit.object().set_position({edge - facing * blocker_gap, unit.position().y});
  return true;
}

}  // namespace lawn
