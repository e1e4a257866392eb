#pragma once

#include "engine/scene/component.h"

namespace lawn {

/// The player's local date and time.
class 获取现实时间 final : public Component {
 public:
  static inline Ref<获取现实时间> 现实获取管理器;

  int 月 = 0;
  int 年 = 0;
  int 日 = 0;
  int 时 = 0;
  int 分 = 0;

  void start() override;

 private:
  void step() override;
};

}  // namespace lawn
