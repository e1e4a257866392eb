#pragma once

#include "plants/plant.h"

namespace lawn {

/// A plant that is there to be eaten. It shows its wear, and holds still for a moment after each bite.
class Wall : public Plant, public DamageReceiver {
 public:
  float 受伤 = 0;  ///< Battle seconds for which it still flinches.

  void 事件响应_伤害(const Damage& hit) override;

 protected:
  /// Whole, worn and battered.
  static constexpr int looks = 3;

  void 行动_生命值检测() override;
  void 行动_动画更新() override;

  /// Brings its looks up to date, in every frame.
  virtual void show_condition() = 0;
  virtual float flinch_seconds() const { return 0.5f; }
};

}  // namespace lawn
