/*
 * Flies a soul to the plant that keeps it. release_soul sets the target and strength, step speeds
 * up and steers towards the plant, and arrive pays the strength into its store.
 */
#include "core/soul_orb.h"

#include "core/battle.h"
#include "core/effects.h"
#include "core/roles.h"

namespace lawn {

namespace {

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

}  // namespace

void SoulOrb::step() {
  constexpr float acceleration = 15;
  constexpr float top_speed = 20;
  constexpr float near_enough = 0.25f;

  const Unit* owner = 目标 ? 目标->object().get<Unit>() : nullptr;
  // An orb whose plant is gone ends without paying anyone.
  if (!owner) return object().destroy();
  speed = std::min(speed + acceleration * battle_dt(), top_speed);

  const Vec2 feet = owner->object().position();
  const Vec2 aim = feet + Vec2{0, owner->判断_高度};
  // The lift is taken off for steering and put back afterwards, so distances are measured from the
  // point below the orb.
  const Vec2 position = move_towards(object().position() - orb_lift, aim, speed * battle_dt());
  object().set_position(position + orb_lift);
  if (std::min(glm::distance(position, feet), glm::distance(position, aim)) < near_enough) arrive(*owner);
}

void SoulOrb::arrive(const Unit& owner) {
  play_random(音效_灵魂);
  spawn_effect(物体_特效, owner.object().position() + Vec2{0, owner.判断_高度} + orb_lift);
  // The store is capped after adding: 95 plus 10 under a capacity of 100 gives 100.
  if (auto* keeper = owner.object().get<SoulKeeper>()) keeper->souls() = std::min(keeper->souls() + 强度, capacity_);
  object().destroy();
}

SoulOrb* release_soul(Template orb, Vec2 from, Component& owner, float strength) {
  auto* soul = instantiate<SoulOrb>(orb, from);
  if (!soul) return nullptr;
  soul->目标 = owner;
  soul->强度 = strength;
  // Target and strength must be set by now, because step destroys an orb without a target and may
  // already deliver one that starts close.
  soul->step();
  return soul;
}

}  // namespace lawn
