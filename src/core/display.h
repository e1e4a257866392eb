#pragma once

#include "engine/scene/component.h"

namespace lawn {

/// Applies the scene's texture quality.
class 游戏时间管理器 final : public Component {
 public:
  static inline Ref<游戏时间管理器> 调用;

  int FIELD(level);  ///< How many of the sharpest mip levels are dropped.

  void wake() override { 调用 = this; }
  void start() override { SetTextureQuality(); }

  void SetTextureQuality();
};

}  // namespace lawn
