#pragma once

#include "core/combat.h"
#include "core/effects.h"
#include "core/unit.h"

namespace lawn {

/// Walks a unit into the lane above or below, after a moment of disgust. It runs on the unit's `状态_大蒜`.
class TX_大蒜换行 final : public Component {
 public:
  float 目标Y = 0;
  Ref<Unit> 目标;
  Clips FIELD(音效_大蒜);
  Vec2 位置{0, 0};  ///< Where the unit stood. If it is moved from there before it sets off, it keeps its lane.

  void start() override;
  void step() override;

 private:
  void set_off(Unit& unit) const;
};

/// Sends a unit to a lane that has a cell in the column at `x`.
TX_大蒜换行* start_lane_change(Template effect, Unit& unit, float x);

/// A vortex that takes units out of their rows and drags them in, until its animation ends.
class TX_磁暴红莓电磁 final : public AnimatedEffect {
 public:
  UnitList Obj;  ///< The caught units, which its creator lists.

  void start() override;
  void step() override;

 private:
  void finish() override;
  void pull(Object& caught) const;
};

/// A soul on its way to the plant that will keep it.
class SoulOrb : public Component {
 public:
  Ref<Component> 目标;  ///< The plant's behaviour, a `SoulKeeper`.
  Template FIELD(物体_特效);
  Clips FIELD(音效_灵魂);
  float 强度 = 0;
  float FIELD(speed, 4);

  void step() override;

 protected:
  explicit SoulOrb(float capacity) : capacity_(capacity) {}

 private:
  void arrive(const Unit& owner);

  float capacity_;
};

/// Frees a soul for the behaviour `owner`. The orb takes its first step at once.
SoulOrb* release_soul(Template orb, Vec2 from, Component& owner, float strength);

}  // namespace lawn
