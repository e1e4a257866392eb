/*
 * Places, turns and stretches one bolt between two units, then adds the spark.
 */
#include "core/lightning.h"

#include "engine/scene/world.h"

namespace lawn {

void show_lightning(const Unit& caster, const Unit& victim, Template bolt, Template spark) {
  constexpr float drawn_length = 3.8f;
  const Vec2 origin = caster.position() + Vec2{0, caster.属性修正_尺寸 * 2.6f};
  const Vec2 aim = victim.position() + Vec2{0, victim.判断_身高};
  if (Object* beam = instantiate(bolt, origin)) {
    const Vec2 up = normalized(aim - origin);
    // The bolt is drawn pointing up, so an aim straight to the right gives -90 degrees. A distance
    // of 7.6 doubles its length.
    beam->local_rotation = degrees(std::atan2(-up.x, up.y));
    beam->local_scale = {1, glm::distance(origin, victim.position()) / drawn_length};
  }
  instantiate(spark, aim);
}

}  // namespace lawn
