#pragma once

#include "core/unit.h"

namespace lawn {

/// The y at which a unit walks in one of the rows next to a point, picked at random; the point's own y if it has none.
float pick_lane(Vec2 from);

/// One frame of a unit's sidestep to that y.
void approach_lane(Object& unit, float lane_y);

/// The sandbox's dodge: while a unit flashes from a hit, it scurries up the lawn, and from the top down again.
void dodge_shots(Unit& unit);

/// Walks a unit into the lane above or below, after a moment of disgust. It runs on the unit's `状态_大蒜`.
class TX_大蒜换行 final : public Component {
 public:
  float 目标Y = 0;
  Ref<Unit> 目标;
  Clips FIELD(音效_大蒜);
  Vec2 位置{0, 0};  ///< Where the unit stood. If it is moved from there before it sets off, it keeps its lane.

  void start() override;
  void step() override;

 private:
  void set_off(Unit& unit) const;
};

/// Sends a unit to a lane that has a cell in the column at `x`.
TX_大蒜换行* start_lane_change(Template effect, Unit& unit, float x);

}  // namespace lawn
