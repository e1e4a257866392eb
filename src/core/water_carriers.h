#pragma once

#include "core/unit.h"

namespace lawn {

/// Steps onto a water carrier, and off the last one, which would otherwise let the rider down where it now stands.
void board(Unit& carrier, Unit& rider);

/// Boards the water carrier at the rider's feet, if there is one.
void board_carrier_below(Unit& rider);

}  // namespace lawn
