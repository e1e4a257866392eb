#pragma once

#include "core/actor.h"

namespace lawn {

/// A tile that hides what stands under it, and thins while it is lit. Nothing destroys it.
class Veil : public Actor {
 public:
  float FIELD(透明度, 1);  ///< 1 is opaque.

 protected:
  void 行动_生命值检测() override {}

  /// One frame of thinning toward `clearest` in the light, or of closing again without it.
  void follow_light(float clearest);
  void set_opacity(float opacity);
};

/// A bank of fog, which a light clears completely.
class AI_迷雾ai final : public Veil {
 public:
  bool 状态刷新 = false;  ///< It has joined its row's list.

  void start() override;

 private:
  void describe(Profile& profile) const override;
  void 行动_动画更新() override;
};

}  // namespace lawn
