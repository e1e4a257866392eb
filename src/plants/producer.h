#pragma once

#include "core/pickup.h"
#include "plants/plant.h"

namespace lawn {

/// A plant whose attack makes sun. It needs no target, rests in a sandbox, and stops under the rule against sun.
class Producer : public Attacker {
 public:
  Template FIELD(物体_子弹);  ///< The pickup.

 protected:
  /// Where sun comes out of a flower of ordinary height.
  static constexpr Vec2 flower_head{0, 1.2f};

  void describe(Profile& profile) const override;
  void 行动_状态机() override;
  void 状态改变_攻击() override;
  /// Empties the interval, plays a sound and produces.
  void attack() override;

  virtual void produce() = 0;
  /// Drops one of its own pickups.
  Pickup* give_sun(SunDrop drop) const;
};

}  // namespace lawn
