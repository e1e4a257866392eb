#pragma once

#include "plants/plant.h"

namespace lawn {

/// A plant that does something to whoever takes its last bite.
class Bait : public Plant, public DamageReceiver {
 public:
  bool 被吃掉 = false;

  void 事件响应_伤害(const Damage& hit) override;

 protected:
  virtual bool affects(const Unit& /*eater*/) const { return true; }
  virtual void affect(Unit& /*eater*/) {}
};

/// Bait that pays one large sun when it is planted, and looks hurt from its first scratch on.
class Windfall : public Bait {
 public:
  Template FIELD(物体_子弹);  ///< The pickup.

  void start() override;

 protected:
  void describe(Profile& profile) const override;
  void 行动_生命值检测() override;
};

}  // namespace lawn
