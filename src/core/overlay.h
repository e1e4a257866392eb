#pragma once

#include <optional>

#include "core/effects.h"
#include "core/unit.h"

namespace lawn {

/// Shows a status: it rides on a unit for as long as one of the unit's timers runs.
class StatusOverlay : public AnimatedEffect {
 public:
  Ref<Unit> FIELD(Data_主属性);
  float FIELD(高度);  ///< Above the unit's feet.

  void step() override;

  /// Whether the status that it shows is running on that unit.
  bool runs_on(const Unit& unit) const { return unit.*timer_ > 0; }

 protected:
  explicit StatusOverlay(float Unit::*timer, int sorting_offset = above_units)
      : AnimatedEffect(sorting_offset), timer_(timer) {}

 private:
  float Unit::*timer_;
};

/// Puts an overlay on a unit, at the authored height if none is given. Null if the template is unset.
StatusOverlay* attach_overlay(Template overlay, Unit& unit, std::optional<float> height = {});

/// The same, unless the status is running and so has its overlay already. Call it before sending the status.
StatusOverlay* show_overlay(Template overlay, Unit& unit, std::optional<float> height = {});

}  // namespace lawn
