#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lawn {

class DrawList;

/// Anything that shows. It is drawn while it is enabled and its object is active and has started.
/// Sprites, armatures and world-space canvases share one sorting order; equals are drawn in the order of the scene.
class Drawable : public Component {
 public:
  /// Draws in world coordinates, or in pixels if it is `on_screen`.
  virtual void draw(DrawList& list) const = 0;
  /// Whether it lies on the screen, over the whole world, and is sorted only among others that do.
  virtual bool on_screen() const { return false; }

  int FIELD(order);    ///< Higher is nearer.
  Color FIELD(color);  ///< Multiplies its own colours; channels above 1 brighten them.
};

/// Shows one picture, with the picture's anchor at the object's position.
class SpriteRenderer final : public Drawable {
 public:
  void draw(DrawList& list) const override;

  Sprite FIELD(sprite);
  bool FIELD(flip_x);
  /// If set, the picture is stretched to this size around the position. With no picture that is a flat rectangle.
  std::optional<Vec2> FIELD(size);
};

/// Makes all that is drawn at and under its object take one place in the sorting order.
class SortingGroup final : public Component {
 public:
  int FIELD(order);
};

/// Replaces what is in the list with the current world, as its camera sees it.
void draw_world(DrawList& list);

}  // namespace lawn
