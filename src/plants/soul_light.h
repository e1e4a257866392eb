#pragma once

#include "core/unit.h"

namespace lawn {

/// The soul that a ghost lives on. The less is left, the faster and the fainter the ghost flickers.
class SoulLight {
 public:
  float 灵魂;
  float 透明度 = 1;
  float 透明速率 = -1;  ///< Brightening (1) or dimming (-1).

 protected:
  struct Measures {
    float full;
    float low;      ///< At or below this the ghost is all but gone.
    float dimmest;  ///< Its least opacity while it is above that.
  };

  explicit SoulLight(Measures measures) : 灵魂(measures.full), measures_(measures) {}

  void refill_soul() { 灵魂 = measures_.full; }
  /// While the ghost is infused its soul is full and it is half as fast again. Returns whether it is.
  bool thrive_on_infusion(Unit& ghost);
  /// Moves the flicker on by a frame, and shows it on the ghost.
  void flicker(Unit& ghost);

 private:
  Measures measures_;
};

}  // namespace lawn
