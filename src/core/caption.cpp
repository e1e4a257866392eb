/*
 * Shrinks a caption at growing speed until it reaches its resting scale, then jitters it around
 * its starting position while its life runs out.
 */
#include "core/caption.h"

#include "engine/render/drawable.h"
#include "engine/scene/world.h"

namespace lawn {

REGISTER(Data_字幕);

void Data_字幕::start() {
  初始位置 = object().position();
  字幕->sprite = 图像;
}

void Data_字幕::step() {
  constexpr float resting_scale = 1.5f;
  constexpr float tremble = 0.05f;
  const float dt = frame_time();

  加速度 += 4 * dt;
  object().local_scale -= 10 * dt * 加速度;
  if (object().local_scale.x < resting_scale) {
    object().local_scale = Vec2(resting_scale);
    object().set_position(初始位置 + Vec2{random_float(-tremble, tremble), random_float(-tremble, tremble)});
    // The exchange clears the flag, so later frames at rest stay silent.
    if (std::exchange(警告音, false)) play_random(音效_警告音);
  }

  生命周期 -= 6 * dt;
  if (生命周期 <= 1) 字幕->color.a = 生命周期;
  if (生命周期 <= 0) object().destroy();
}

}  // namespace lawn
