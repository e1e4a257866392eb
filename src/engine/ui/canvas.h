#pragma once

#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/widget.h"

namespace lawn {

/// Lays out and draws the widgets at and below its object, later ones on top. `order` sorts it among its like.
/// On the screen it is 720 units high, or higher where it would otherwise be less than 1280 wide.
class Canvas final : public Drawable {
 public:
  /// Stands in the world instead, sorted with the sprites, at 40 units to one of the world's.
  /// Its box is then its object's `Area`, and only its controls take the pointer.
  bool FIELD(world_space);

  /// Its active objects in drawing order. A canvas below it is left to itself.
  std::vector<Placement> arrange() const;

  void wake() override;
  void draw(DrawList& list) const override;
  bool on_screen() const override { return !world_space; }
};

/// How many pixels a unit of a screen-space canvas takes.
float canvas_scale();

}  // namespace lawn
