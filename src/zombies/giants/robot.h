#pragma once

#include "zombies/zombie.h"

namespace lawn {

/// A Z-tech machine. It rolls at an even pace, does its damage on frame events, and has no limbs to lose: it looks worn
/// at half its health, and breaks at the critical value.
class Robot : public Striker, public DamageReceiver {
 protected:
  static constexpr Pace brisk_attack = pace::attack.between(1.3f, 1.4f);
  static constexpr int broken = 2;  ///< The tier.

  Template FIELD(掉落物_碎片1);
  Template FIELD(掉落物_碎片2);
  Clips FIELD(音效_死亡);

  /// `worn_slot` shows the wear, if the robot has any.
  explicit Robot(Name worn_slot = {}) : worn_slot_(worn_slot) {}

  void describe(Profile& profile) const override;
  Anatomy anatomy() const override { return {.limbs = {}}; }
  float stride() const override { return 1; }
  void die() override { set_state("death"); }

  void 行动_生命值检测() override;
  bool 判断_目标判断(const Unit& data) const override;
  /// Calls `strike` on "ATTACK" with or without a target, and answers "ATTACK_SOUND".
  void 响应_事件响应(Name event) override;

  /// The sound and the debris of its end.
  virtual void break_down();

 private:
  Clips FIELD(音效_铁桶);

  void 事件响应_伤害(const Damage& hit) override;

  Name worn_slot_;
};

}  // namespace lawn
