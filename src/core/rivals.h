#pragma once

#include <span>

#include "core/unit.h"

namespace lawn {

/// The entries of a unit's row list that are of another camp, in the list's order. A row can hold hundreds of zombies
/// that all scan it, so it is sifted once a frame. Only for timed scans: no unit changes its row or camp among those.
std::span<Unit* const> rivals_in_row(const Unit& unit);

}  // namespace lawn
