#pragma once

namespace lawn {

/// Carries out the player's tap on every unit whose tap area lies under the pointer.
void tap_units_under_pointer();

}  // namespace lawn
