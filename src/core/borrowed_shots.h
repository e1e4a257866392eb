#pragma once

#include "core/unit.h"

namespace lawn {

/// Once a second, fires every kind of other units' projectiles that the unit has been armed with.
void fire_borrowed_shots(Unit& unit);

}  // namespace lawn
