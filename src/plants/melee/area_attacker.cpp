/*
 * Derives wider hits and the rows to gather from the plant's one area() test.
 */
#include "plants/melee/area_attacker.h"

namespace lawn {

bool AreaAttacker::in_wider_area(const Unit& data, float factor, Measure measure) const {
  TargetTest wider = area();
  wider.reach = factor * reach_of(unit());
  wider.measure = measure;
  return passes(unit(), data, wider);
}

// Any row span but 0 gathers three rows.
Gathering AreaAttacker::neighbours() const { return area().rows == 0 ? gather_row(row()) : gather_three_rows(row()); }

void AreaAttacker::look_for_target(Pick pick) {
  if (row() != 0) scan_for_target(neighbours(), pick);
}

}  // namespace lawn
