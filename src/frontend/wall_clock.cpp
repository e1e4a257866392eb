/*
 * Registers itself as the shared clock at its start and copies the platform's local time at every
 * step.
 */
#include "frontend/wall_clock.h"

#include "engine/platform/services.h"
#include "engine/scene/world.h"

namespace lawn {

REGISTER(获取现实时间);

void 获取现实时间::start() { 现实获取管理器 = this; }

void 获取现实时间::step() {
  const DateTime now = services().now();
  年 = now.year;
  月 = now.month;
  日 = now.day;
  时 = now.hour;
  分 = now.minute;
}

}  // namespace lawn
