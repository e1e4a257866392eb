#pragma once

#include "core/unit.h"

namespace lawn {

/// The y at which a unit walks in one of the rows next to a point, picked at random; the point's own y if it has none.
float pick_lane(Vec2 from);

/// One frame of a unit's sidestep to that y.
void approach_lane(Object& unit, float lane_y);

/// The sandbox's dodge: while a unit flashes from a hit, it scurries up the lawn, and from the top down again.
void dodge_shots(Unit& unit);

}  // namespace lawn
