/*
 * Puts a rider on a water carrier, first taking it off any other, so that it is listed once and
 * does not drown.
 */
#include "core/water_carriers.h"

#include "core/battle.h"
#include "core/cell_data.h"

namespace lawn {

void board(Unit& carrier, Unit& rider) {
  for (const Ref<Unit>& other : battle().Obj总单位集) {
    if (other) std::erase_if(other->承载单位, [&](const Ref<Unit>& carried) { return carried.get() == &rider; });
  }
  carrier.承载单位.emplace_back(rider);
  rider.特性_可下水 = true;
  rider.判断_高度 = carrier.判断_身高;
}

void board_carrier_below(Unit& rider) {
  for (Unit* below : units_at(rider.position())) {
    // The first carrier found takes the rider.
    if (below != &rider && below->底座_水承载) return board(*below, rider);
  }
}

}  // namespace lawn
