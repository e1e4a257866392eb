/*
 * Carries a projectile from its start to its removal, with the hit count in the shared record as
 * the link between the parts. Flight and contacts may lower that count; the physics step that
 * finds it spent ends the flight, and contacts are ignored from then on. The end event of the
 * death animation finally destroys the object.
 */
#include "projectiles/behaviour.h"

#include "engine/animation/armature.h"

namespace lawn {
namespace {

constexpr int sorting_offset = 100;

bool exposed(const Unit& unit, CollisionSet types) {
  return unit.alive() && !unit.特性_无法被子弹检测 && types.has(unit.判断_碰撞类型);
}

}  // namespace

void Projectile::wake() { Data_主属性 = object().get<Data_子弹主属性>(); }

void Projectile::start() {
  // A subclass whose record has no armature must override picture(), because the step below asks
  // for it.
  if (shot().Data_Arm) {
    armature().play(look_.flight);
    armature().listen(*this, [this](Name event) { 响应_事件响应(event); });
  }
  // Runs a whole step at once, flight included, so the picture and the box are already set up.
  physics_step();
}

void Projectile::check(Checker& checker) const {
  const auto* record = checker.require_before<Data_子弹主属性>(*this, "Data_子弹主属性");
  if (!object().get<BoxCollider>()) checker.fault("a projectile needs a BoxCollider");
  if (!record || look_.flight.empty()) return;

  const Rig* rig = record->Data_Arm ? record->Data_Arm->rig : nullptr;
  if (!rig) return checker.fault("the record's Data_Arm must name an armature");
  for (const Name animation : {look_.flight, look_.death}) {
    if (animation.empty() || rig->has_animation(animation)) continue;
    checker.fault("the rig has no animation \"" + animation.str() + '"');
  }
  if (const Animation* death = rig->find_animation(look_.death); death && !death->has_event(look_.end_event)) {
    checker.fault('"' + look_.death.str() + "\" must send \"" + look_.end_event.str() + '"');
  }
}

void Projectile::physics_step() {
  Drawable& shown = picture();
  shown.object().local_position = {0, shot().判断_高度};
  shown.order = sorting_order(object().position().y, sorting_offset);
  if (shot().flying()) fly();
  sweep();
  // The exchange runs only once the hits are spent, and yields false a single time, so later steps
  // cannot restart the death.
  if (!shot().flying() && !std::exchange(命中, true)) end_flight();
}

// The box reaches back to where the last step ended, so no shot is fast enough to jump over a unit.
void Projectile::sweep() const {
  Data_子弹主属性& record = shot();
  const float x = object().position().x;
  const float flown = std::abs(x - std::exchange(record.碰撞_碰撞箱上位置, x));
  // With 3 flown and a thickness of 1, the size is 4 and the offset -1.5, so the box spans -3.5 to
  // 0.5.
  record.Data_Col->size.x = flown + record.碰撞_碰撞箱厚度;
  record.Data_Col->offset.x = -0.5f * flown;
}

void Projectile::on_trigger_enter(Object& other) {
  if (!shot().flying()) return;
  if (Unit* unit = other.get<Unit>()) touch(*unit);
}

void Projectile::end_flight() {
  if (look_.death.empty()) return object().destroy();
  armature().play(look_.death);
  armature().set_time_scale(look_.death_speed);
  if (look_.tumbles) picture().object().local_rotation += random_float(0, 360);
}

void Projectile::响应_事件响应(Name event) {
  if (event == look_.end_event) object().destroy();
}

Drawable& Projectile::picture() const { return armature(); }

void Projectile::move() const { object().translate(shot().移动_方向 * shot().移动_移动速度 * step_time()); }

void Projectile::spin(float rate) const {
  // A negative x scale mirrors the picture and with it the sense of rotation, so the sign is
  // turned back here.
  const float mirror = object().local_scale.x < 0 ? -1 : 1;
  picture().object().local_rotation -= mirror * rate * shot().判断_当前方向 * step_time();
}

bool Projectile::is_enemy(const Unit& unit, CollisionSet types) const {
  return unit.判断_阵营 != shot().判断_阵营 && exposed(unit, types);
}

bool Projectile::is_ally(const Unit& unit, CollisionSet types) const {
  return unit.判断_阵营 == shot().判断_阵营 && exposed(unit, types);
}

bool Projectile::within(const Unit& unit, float reach) const {
  // Centres 2 apart and a thickness of 0.5 leave a gap of 1.5; a negative thickness widens the gap
  // instead.
  return std::abs(object().position().x - unit.object().position().x) - unit.判断_厚度 <= reach;
}

bool Projectile::level_with(const Unit& unit, float margin) const {
  const float height = shot().判断_高度;
  return height >= unit.判断_高度 && height <= unit.判断_高度 + unit.stature() + margin;
}

void chill(Unit& unit, const Clips& sounds, float seconds) {
  if (unit.状态_冰冻 <= 0) play_random(sounds);
  输出::输出_状态(unit.object(), "冰冻", seconds);
}

}  // namespace lawn
