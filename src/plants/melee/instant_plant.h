#pragma once

#include "plants/plant.h"

namespace lawn {

/// A plant that acts once and is spent. It plays "attack" as soon as it is planted, and then "death".
class InstantPlant : public Plant {
 public:
  Clips FIELD(音效_攻击);

 protected:
  void describe(Profile& profile) const override;
  /// One that is killed in its sleep goes quietly.
  void 行动_生命值检测() override;
  /// By default any enemy in range on either side that is not under the ground, whatever its row.
  bool 判断_目标判断(const Unit& data) const override { return passes(unit(), data, blast_area()); }
  void 响应_事件响应(Name event) override;

  /// The act, on "ATTACK".
  virtual void attack() {}

  static TargetTest blast_area();
  /// Declares "death", which is drawn over the other units: it is where a blast is seen.
  static State& death_state(Profile& profile);
  /// Everyone on the lawn, from the plant's own row outward.
  Gathering rows_outward() const;
};

}  // namespace lawn
