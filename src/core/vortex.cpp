/*
 * Takes the caught units out of their rows, marks them with 状态_电磁 in every step and drags them to
 * the centre, except those with 特性_金属绑定物. Obj must be filled before start() runs, as units added
 * later would stay in their rows. finish() clears the mark.
 */
#include "core/vortex.h"

#include "core/battle.h"

namespace lawn {

void TX_磁暴红莓电磁::start() {
  play();
  for (Unit* unit : Obj) {
    if (unit) leave_row(*unit);
  }
  step();
}

void TX_磁暴红莓电磁::step() {
  AnimatedEffect::step();
  apply_sandbox_size(object());
  Data_Arm->set_time_scale(0.75f * game_speed());
  for (Unit* unit : Obj) {
    if (!unit) continue;
    unit->状态_电磁 = 1;
    if (!unit->特性_金属绑定物) pull(unit->object());
  }
}

void TX_磁暴红莓电磁::pull(Object& caught) const {
  const Vec2 centre = object().position();
  const float inward = 10 * battle_dt();
  const float sideways = 5 * battle_dt();

  Vec2 position = caught.position();
  position += normalized(centre - position) * inward;
  position = move_towards(position, {position.x, centre.y}, sideways);
  // Within one step's reach it snaps to the centre, which a full step would overshoot.
  caught.set_position(glm::distance(position, centre) < inward ? centre : position);
}

void TX_磁暴红莓电磁::finish() {
  object().destroy();
  for (Unit* unit : Obj) {
    if (!unit) continue;
    unit->状态_电磁 = 0;
    unit->object().layer = layer::unregistered;
  }
}

REGISTER(TX_磁暴红莓电磁);

}  // namespace lawn
