/*
 * Runs short-lived effects that steer units or souls: a lane change, a vortex and homing orbs. The
 * code that creates one hands it its target before its first step. The first two take units out of
 * their row lists, which leaves them in row 0, and at the end put them on the unregistered layer
 * so that a row trigger enters them again.
 */
#include "core/active_overlays.h"

#include "core/battle.h"
#include "core/lanes.h"
#include "core/roles.h"
#include "engine/animation/armature.h"

namespace lawn {
namespace {

// The 10 caps what the keeper can hold: with 9.5 stored, an orb of strength 1 brings it to 10.
class TX_幽灵辣椒灵魂 final : public SoulOrb {
 public:
  TX_幽灵辣椒灵魂() : SoulOrb(10) {}
};
REGISTER(TX_幽灵辣椒灵魂);

class TX_灵魂南瓜罩灵魂 final : public SoulOrb {
 public:
  TX_灵魂南瓜罩灵魂() : SoulOrb(100) {}
};
REGISTER(TX_灵魂南瓜罩灵魂);

/// An orb floats this far above the point that it steers by.
constexpr Vec2 orb_lift{0, 0.5f};

void leave_row(Unit& unit) {
  battle().单位集_删除(unit.判断_行, unit);
  unit.判断_行 = 0;
}

}  // namespace

REGISTER(TX_大蒜换行);
REGISTER(TX_磁暴红莓电磁);

void TX_大蒜换行::start() { 目标Y = pick_lane(object().position()); }

void TX_大蒜换行::step() {
  constexpr float clock_rate = 0.4f;
  constexpr float end_of_wait = 0.3f;

  Unit* unit = 目标;
  if (!unit) return object().destroy();
  if (unit->状态_大蒜 <= 0) {
    unit->object().layer = layer::unregistered;
    return object().destroy();
  }
  // The status is both clock and phase. From 1 it takes 1.75 battle seconds to reach 0.3, and the
  // walk has the remaining 0.75.
  unit->状态_大蒜 -= clock_rate * battle_dt();
  if (unit->状态_大蒜 > end_of_wait) return;
  // This status serves as a flag that set_off clears, so the unit leaves its row only once.
  if (unit->状态_大蒜晕眩 > 0) set_off(*unit);
  if (unit->alive() && unit->状态_大蒜 > 0) approach_lane(unit->object(), 目标Y);
}

void TX_大蒜换行::set_off(Unit& unit) const {
  unit.状态_大蒜晕眩 = 0;
  if (unit.object().position() != 位置) {
    // Zero stops the walk in this same frame and makes the next step end the effect.
    unit.状态_大蒜 = 0;
    return;
  }
  play_random(音效_大蒜);
  leave_row(unit);
}

TX_大蒜换行* start_lane_change(Template effect, Unit& unit, float x) {
  const Vec2 position = unit.object().position();
  // The effect stands in the column at x but at the unit's height, because start picks the lane
  // from the effect's own position.
  auto* change = instantiate<TX_大蒜换行>(effect, {x, position.y});
  if (!change) return nullptr;
  change->目标 = unit;
  change->位置 = position;
  return change;
}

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
    // Units with this trait are held and marked but not moved.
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
  // Snapping stops a unit from swinging about the centre. With a step of 0.2, one that is 0.1 to
  // the side lands 0.1 beyond, which is under 0.2, so it is put on the centre.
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

void SoulOrb::step() {
  constexpr float acceleration = 15;
  constexpr float top_speed = 20;
  constexpr float near_enough = 0.25f;

  const Unit* owner = 目标 ? 目标->object().get<Unit>() : nullptr;
  if (!owner) return object().destroy();
  // From the default speed of 4, the top is reached after about 1.07 battle seconds.
  speed = std::min(speed + acceleration * battle_dt(), top_speed);

  const Vec2 feet = owner->object().position();
  const Vec2 aim = feet + Vec2{0, owner->判断_高度};
  const Vec2 position = move_towards(object().position() - orb_lift, aim, speed * battle_dt());
  object().set_position(position + orb_lift);
  if (std::min(glm::distance(position, feet), glm::distance(position, aim)) < near_enough) arrive(*owner);
}

void SoulOrb::arrive(const Unit& owner) {
  play_random(音效_灵魂);
  spawn_effect(物体_特效, owner.object().position() + Vec2{0, owner.判断_高度} + orb_lift);
  if (auto* keeper = owner.object().get<SoulKeeper>()) keeper->souls() = std::min(keeper->souls() + 强度, capacity_);
  object().destroy();
}

SoulOrb* release_soul(Template orb, Vec2 from, Component& owner, float strength) {
  auto* soul = instantiate<SoulOrb>(orb, from);
  if (!soul) return nullptr;
  soul->目标 = owner;
  soul->强度 = strength;
  // The target must be set by now, as a step without one destroys the orb.
  soul->step();
  return soul;
}

}  // namespace lawn
