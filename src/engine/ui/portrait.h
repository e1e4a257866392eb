#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/widget.h"

namespace lawn {

/// Shows the armature at or below its object on a screen-space canvas, standing on the floor of the object's box and
/// as large as fits. The armature is in the world too, so the canvas must hide the world.
class Portrait final : public Widget {
 public:
  Padding FIELD(padding);
  float FIELD(largest_scale, 4);  ///< Canvas units to a unit of the drawing.

  void draw(DrawList& list, const Placement& placement) const override;
};

}  // namespace lawn
