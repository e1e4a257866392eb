/*
 * Eases the camera toward the position recorded at start, covering a share of the remaining gap
 * each frame, while shakes displace it at once.
 */
#include "core/camera_manager.h"

#include "core/keys.h"
#include "engine/scene/world.h"

namespace lawn {

REGISTER(Mannger_镜头管理器);

void Mannger_镜头管理器::start() { 位置 = object().position(); }

void Mannger_镜头管理器::step() {
  const Vec2 position = object().position();
  if (glm::distance(position, 位置) >= 1e-5f) object().set_position(lerp_clamped(position, 位置, 5 * frame_time()));
}

void Mannger_镜头管理器::震动(float a) {
  // Normalizing leaves only the sign of the random number: 0.3 with `a` 2 gives 2 up.
  if (!effects_off()) object().set_position(位置 + normalized({0, random_float(-1, 1)}) * a);
}

void shake_camera(float amount) {
  if (Mannger_镜头管理器* manager = Mannger_镜头管理器::GetMannger) manager->震动(amount);
}

}  // namespace lawn
