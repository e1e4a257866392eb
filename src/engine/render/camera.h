#pragma once

#include "engine/scene/component.h"

namespace lawn {

/// An orthographic view, centred on its object. A scene with none is seen as by a default one at the origin.
class Camera final : public Component {
 public:
  static constexpr float default_size = 10;
  static constexpr Color default_background{0.2f, 0.14f, 0.12f, 1};
  /// However narrow the window gets, this many world units stay in view.
  static constexpr float least_width = 35;

  /// The scene's camera, if it has one.
  static Camera* main();

  void wake() override;

  float FIELD(size, default_size);  ///< Half the height in view, in world units.
  Color FIELD(background, default_background);
};

/// In pixels. Points on the screen count from its bottom left.
Vec2 screen_size();

/// The one mapping between the world and the screen, for drawing and for touch alike.
Affine world_to_screen_transform();
inline Vec2 world_to_screen(Vec2 point) { return world_to_screen_transform().point(point); }
inline Vec2 screen_to_world(Vec2 pixel) { return world_to_screen_transform().inverse().point(pixel); }

/// Where in the world the mouse or the finger is, or last was.
Vec2 pointer_in_world();

}  // namespace lawn
