#pragma once

#include "plants/plant.h"

namespace lawn {

/// A plant that needs no projectile: its attack falls at once on enemies in its own row, or in the three rows round it.
class AreaAttacker : public Attacker {
 protected:
  /// Whom it attacks.
  virtual TargetTest area() const = 0;

  bool 判断_目标判断(const Unit& data) const override { return passes(unit(), data, area()); }
  void 行动_目标集判断() override {
    if (ready()) look_for_target();
  }

  /// Whether a unit is in the area when that reaches further by `factor`.
  bool in_wider_area(const Unit& data, float factor, Measure measure) const;
  /// Everyone in the rows of its area.
  Gathering neighbours() const;
  /// Does nothing between rows.
  void look_for_target(Pick pick = Pick::first);
};

}  // namespace lawn
