/*
 * Remembers the world's camera in a system of that world, and derives from it the mapping that
 * drawing and pointer input share.
 */
#include "engine/render/camera.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace lawn {
namespace {

struct MainCamera final : System {
  Ref<Camera> camera;
};

}  // namespace

Camera* Camera::main() { return world().system<MainCamera>().camera; }

// The last camera to wake becomes the main one.
void Camera::wake() { world().system<MainCamera>().camera = this; }

Vec2 screen_size() { return input().screen_size; }

Affine world_to_screen_transform() {
  const Camera* camera = Camera::main();
  const Vec2 centre = camera ? camera->object().position() : Vec2{0, 0};
  const float height = 2 * (camera ? camera->size : Camera::default_size);
  const Vec2 screen = screen_size();
  // The smaller scale wins. With size 10, a screen of 700 by 400 gives 20 pixels either way, and
  // one of 350 by 400 gives 10.
  const float pixels_per_unit = std::min(screen.y / height, screen.x / Camera::least_width);
  return Affine::from(screen * 0.5f - centre * pixels_per_unit, 0, Vec2(pixels_per_unit));
}

Vec2 pointer_in_world() { return screen_to_world(input().pointer()); }

REGISTER(Camera);

}  // namespace lawn
