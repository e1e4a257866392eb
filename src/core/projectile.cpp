/*
 * Makes projectiles and runs what they do apart from their ordinary flight. Both launch overloads
 * reduce the launcher to a ShotOrigin, and launch_from fills the new record from it and the given
 * values. Each step then ages the shot, makes it sink in one challenge and turns it on its circle.
 * Trigger contacts concern dream shots alone: friendly plants can relay them, set them circling or
 * turn them.
 */
#include "core/projectile.h"

#include "core/battle.h"
#include "core/battle_state.h"
#include "core/keys.h"
#include "core/roles.h"
#include "core/targeting.h"
#include "engine/animation/armature.h"

namespace lawn {
namespace {

/// Whoever makes a projectile, as far as the projectile is concerned.
struct ShotOrigin {
  Vec2 muzzle;
  Vec2 position;
  Vec2 scale;
  float facing;
  int camp;
  int row;
};

Data_子弹主属性* launch_from(const ShotOrigin& from, Template kind, const ShotValues& values) {
  // An explicit position wins over an offset, and the muzzle serves when neither is given.
  const Vec2 position = values.position.value_or(values.offset ? from.position + *values.offset : from.muzzle);
  auto* shot = instantiate<Data_子弹主属性>(kind, position);
  if (!shot) return nullptr;

  shot->object().local_scale = values.scale.value_or(from.scale);
  shot->攻击_伤害值 = values.damage;
  shot->判断_阵营 = from.camp;
  if (!values.keep_row) shot->判断_行 = from.row;
  shot->生命值_当前值 = values.hits;
  // start() adds the roguelike bonus to this maximum and then refills the hits from it. With 1 hit
  // and a bonus of 2 the shot gets 3; with a kept template maximum of 5 it gets 7.
  if (!values.keep_max_hits) shot->生命值_上限值 = values.hits;
  shot->移动_方向 = values.direction.value_or(Vec2{from.facing, 0});
  shot->移动_移动速度 = values.speed;
  shot->判断_高度 = values.height.value_or(shot->判断_高度);
  shot->生命周期 = values.lifetime.value_or(shot->生命周期);
  // The sweep must begin where the shot appears, not at a place left over from the template.
  shot->碰撞_碰撞箱上位置 = position.x;
  return shot;
}

/// Whether this is the challenge in which the plants' shots lose height and speed.
bool shots_sink(const BattleState& state) {
  return state.level_title == "缩衣减食" && !state.沙盒模式 && !state.模式_PVP && !state.无尽模式;
}

/// Tells its parent when its object's animation sends "动画开始" or "动画结束".
class Data_子弹动画结束 final : public Component {
 public:
  void start() override {
    auto* armature = object().get<Armature>();
    if (!armature) return;
    armature->listen(*this, [this](Name event) {
      if (event == "动画开始") 动画开始();
      if (event == "动画结束") 动画结束();
    });
  }

  void 动画开始() const { tell_parent(&AnimationListener::动画开始); }
  void 动画结束() const { tell_parent(&AnimationListener::动画结束); }

 private:
  void tell_parent(void (AnimationListener::*message)()) const {
    if (const Object* parent = object().parent()) parent->send(message);
  }
};
REGISTER(Data_子弹动画结束);

}  // namespace

REGISTER(Data_子弹主属性);

Data_子弹主属性* launch(const Unit& shooter, Template kind, const ShotValues& values) {
  const Vec2 position = shooter.object().position();
  const float facing = shooter.判断_当前方向;
  // A unit of size 1.5 that faces -1 gives a scale of (-1.5, 1.5): mirrored in x, upright in y.
  return launch_from({.muzzle = position + Vec2{facing, 0},
                      .position = position,
                      .scale = Vec2{facing, 1} * shooter.属性修正_尺寸,
                      .facing = facing,
                      .camp = shooter.判断_阵营,
                      .row = shooter.判断_行},
                     kind, values);
}

Data_子弹主属性* launch(const Data_子弹主属性& parent, Template kind, const ShotValues& values) {
  const Object& object = parent.object();
  // The scale is taken over as it is, since it already carries size and mirroring. Facing is the
  // parent's 判断_当前方向, not its 移动_方向, so a child that is to follow the parent's flight needs an
  // explicit direction.
  return launch_from({.muzzle = object.position(),
                      .position = object.position(),
                      .scale = object.local_scale,
                      .facing = parent.判断_当前方向,
                      .camp = parent.判断_阵营,
                      .row = parent.判断_行},
                     kind, values);
}

void Data_子弹主属性::start() {
  Data_Col = object().get<BoxCollider>();
  if (Data_Col) {
    碰撞_碰撞箱厚度 = Data_Col->size.x;
    碰撞_碰撞箱上位置 = object().position().x;
  }
  if (!battle_state().roguelike() || 判断_阵营 != 1) return;
  if (const int extra_hits = key::肉鸽_贯通数.get(); extra_hits >= 1) {
    生命值_上限值 += static_cast<float>(extra_hits);
    生命值_当前值 = 生命值_上限值;
  }
}

void Data_子弹主属性::step() {
  age();
  if (判断_阵营 == 1 && shots_sink(battle_state())) sink();
  if (圆周运动 && game_speed() > 0) orbit();
}

void Data_子弹主属性::age() {
  // Zero or less means unlimited, so this test must come before the subtraction.
  if (生命周期 <= 0) return;
  生命周期 -= battle_dt();
  if (生命周期 > 0) return;
  // With no hits left, flying() is false for whatever still asks about this shot.
  生命值_当前值 = 0;
  object().destroy();
}

void Data_子弹主属性::sink() {
  age();  // Its life runs out twice as fast.
  const float dt = battle_dt();
  判断_高度 -= dt * 下落速度;
  下落速度 += dt * random_float(1, 8);
  // The loss is a share of the present speed, so it shrinks as the shot slows. At speed 10, a dt
  // of 0.02 and a draw of 3, it is 0.3.
  移动_移动速度 += random_float(1, 5) * (dt * 移动_移动速度 * -0.5f);
  if (判断_高度 <= 0) object().destroy();
}

void Data_子弹主属性::orbit() {
  // Computed once, before either axis advances the angle, so both work with the same point of the
  // circle.
  const Vec2 arm = radius * Vec2{std::cos(radians(angle)), std::sin(radians(angle))};
  orbit_along(0, arm);
  orbit_along(1, arm);
  // Brings the angle back by one turn: 365 becomes 5, and -5 becomes 355.
  if (angle >= 360) {
    angle -= 360;
  } else if (angle <= 0) {
    angle += 360;
  }
}

// The behaviour keeps flying the shot straight. Short of the circle it brakes; once past it, it is put back on it.
void Data_子弹主属性::orbit_along(int axis, Vec2 arm) {
  const float heading = 移动_方向[axis];
  // A shot that flies along one axis is handled by that axis alone.
  if (heading == 0) return;
  const bool forward = heading > 0;
  const float dt = frame_time();
  const float place = object().position()[axis];
  const float rim = 原始位置[axis] + arm[axis];

  if (forward ? place < rim : place > rim) {
    // Braking ends at a tenth of the turning speed, 5 by default, so that the shot keeps enough
    // pace to reach the circle.
    if (移动_移动速度 <= speed / 10) return;
    移动_移动速度 -= rim - place * dt;
    if (forward) angle = 90;
    return;
  }
  const bool rightward = forward && axis == 0;
  // At the default speed a shot heading right turns by 50 degrees a second, and other headings by
  // 100.
  angle += (rightward ? speed : 2 * speed) * dt;
  if (angle > 270) angle += 22 * speed * dt * dt;
  // Shots with a negative heading take the opposite point of the circle. At angle 90 and radius 3
  // that is 3 below the centre instead of 3 above.
  object().set_position(forward ? 原始位置 + arm : 原始位置 - arm);
}

bool Data_子弹主属性::判断_目标判断_增殖(const Unit& data) const {
  // A plant that still flashes has just fired, and its own dream shots must not set it off again.
  return 胆小菇之梦 && data.alive() && data.状态_受伤 <= 0 && data.判断_阵营 == 判断_阵营 &&
         !data.特性_无法被子弹检测 && heights::upright.has(data.判断_碰撞类型);
}

void Data_子弹主属性::on_trigger_enter(Object& other) {
  if (!胆小菇之梦 || !flying()) return;
  const Unit* plant = other.get<Unit>();
  if (!plant || !判断_目标判断_增殖(*plant)) return;

  if (plant->种族 == "豌豆") {
    flash(other);
    relay_through(*plant);
  }
  // Assigned for every accepted plant, so a later one that is no frog ends the orbit.
  圆周运动 = plant->标签 == "蛙蛙";
  // The centre lies one direction vector ahead of the shot, not at the frog.
  if (圆周运动) 原始位置 = object().position() + 移动_方向;
  // Turns the flight onto the y axis, upwards for a plant that faces 1, and leaves the speed
  // alone.
  if (plant->标签 == "玉米投手") 移动_方向 = {0, plant->判断_当前方向};
}

void Data_子弹主属性::relay_through(const Unit& plant) const {
  const auto* source = plant.object().get<ShotSource>();
  if (!source) return;
  const bool twin = plant.标签 == "双重豌豆";
  const bool split = plant.标签 == "裂荚豌豆";
  // Twin plants fire two shots ahead, split ones one behind and one ahead, and the plain shooter
  // one ahead. Other pea plants flash without firing.
  if (twin || split) fire_dream_shot(plant, source->shot_template(), split ? -1 : 1);
  if (twin || split || plant.标签 == "豌豆射手") fire_dream_shot(plant, source->shot_template(), 1);
}

void Data_子弹主属性::fire_dream_shot(const Unit& plant, Template kind, float side) const {
  // Side and facing multiply, so a shot behind a plant that faces -1 heads for +1.
  const float heading = side * plant.判断_当前方向;
  auto* dream = launch(plant, kind,
                       {.damage = plant.攻击_伤害值,
                        .position = object().position() + Vec2{heading + random_float(0.2f, 0.8f), 0},
                        .direction = Vec2{heading, 0},
                        .speed = 12,
                        .height = 1,
                        .scale = Vec2{heading, 1} * plant.属性修正_尺寸});
  // The mark lets the new shot set off further plants in its turn. launch gives null for an unset
  // template.
  if (dream) dream->胆小菇之梦 = true;
}

void Data_子弹主属性::point_picture(Vec2 direction) const {
  // local_rotation is measured in the object's own space, so the world direction is brought there
  // first. A local (0, 1) then gives 90 degrees.
  const Vec2 local = object().transform().inverse().direction(direction);
  Data_Arm->object().local_rotation = degrees(std::atan2(local.y, local.x));
}

}  // namespace lawn
