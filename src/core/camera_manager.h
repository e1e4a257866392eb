#pragma once

#include "engine/scene/component.h"

namespace lawn {

/// Sits on the battle's camera, jolts it on request and eases it back.
class Mannger_镜头管理器 final : public Component {
 public:
  static inline Ref<Mannger_镜头管理器> GetMannger;

  Vec2 位置{0, 0};  ///< Where the camera rests.

  void wake() override { GetMannger = this; }
  void start() override;
  void step() override;

  /// Throws the camera `a` units up or down from its rest. Shakes do not add up.
  void 震动(float a);
};

/// Shakes the scene's camera, if it has a manager.
void shake_camera(float amount);

}  // namespace lawn
