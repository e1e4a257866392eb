#pragma once

#include "core/combat.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lawn {

class SpriteRenderer;

/// An announcement that slams in, trembles and fades. It plays out in a pause too.
class Data_字幕 final : public Component {
 public:
  Clips FIELD(音效_警告音);
  Sprite FIELD(图像);
  Ref<SpriteRenderer> FIELD(字幕);
  float FIELD(生命周期, 2);  ///< In sixths of a second.
  Vec2 初始位置{0, 0};
  bool FIELD(警告音);  ///< Sounds a warning when it has slammed in.

  void start() override;
  void step() override;

 private:
  float 加速度 = 0;
};

}  // namespace lawn
