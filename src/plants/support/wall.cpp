/*
 * Each bite restarts a countdown, and while it runs the animation update holds the armature at
 * speed zero.
 */
#include "plants/support/wall.h"

namespace lawn {

void Wall::事件响应_伤害(const Damage& hit) {
  if (hit.kind.ammo == 啃食近战) 受伤 = flinch_seconds();
}

void Wall::行动_生命值检测() {
  if (受伤 > 0) 受伤 -= battle_dt();
  show_condition();
  Plant::行动_生命值检测();
}

void Wall::行动_动画更新() {
  Plant::行动_动画更新();
  if (受伤 > 0) armature().set_time_scale(0);
}

}  // namespace lawn
