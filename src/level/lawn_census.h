#pragma once

#include <cmath>

#include "core/rows.h"

namespace lawn {

/// How many entries of the row lists are of one kind. A unit that is listed twice counts twice.
inline int count_tagged(Name tag) {
  return gather_lawn().count([tag](const Unit& unit) { return unit.标签 == tag; });
}

/// The first unit of a kind in the row lists that is at most `reach` away on each axis.
inline Unit* find_near(Name tag, Vec2 centre, Vec2 reach) {
  return gather_lawn().find([&](const Unit& unit) {
    const Vec2 offset = unit.position() - centre;
    return unit.标签 == tag && std::abs(offset.x) <= reach.x && std::abs(offset.y) <= reach.y;
  });
}

}  // namespace lawn
