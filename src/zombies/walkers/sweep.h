#pragma once

#include "core/hit.h"
#include "zombies/zombie.h"

namespace lawn {

/// Whom a sweeping blow reaches: all that a bite could, and a quarter further.
inline bool 判断_目标判断_范围(const Unit& striker, const Unit& data) {
  return passes(striker, data, within_reach(reach_of(striker) * 1.25f));
}

/// Deals a blow to every enemy in front of the striker.
inline void sweep(const Unit& striker, const Hit& blow) {
  for (Unit& other : gather_row(striker.判断_行)) {
    if (判断_目标判断_范围(striker, other)) hit(striker.object(), other, blow);
  }
}

}  // namespace lawn
