#pragma once

#include <vector>

#include "plants/plant.h"

namespace lawn {

/// Grows for its interval, then sprouts into another unit on its "ATTACK" event and is gone.
/// Once it is ripe nothing can stop it but a ban on attacks.
class Seed : public Attacker {
 protected:
  void describe(Profile& profile) const override;
  void 行动_生命值检测() override;
  void 行动_状态机() override;
  void 响应_事件响应(Name event) override;

  virtual bool sprouts() const { return ready(); }
  /// Makes one of the pool in its place. Null if the pool is empty.
  Unit* sprout_from(const std::vector<Template>& pool) const;
};

}  // namespace lawn
