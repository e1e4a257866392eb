#pragma once

#include "engine/render/drawable.h"
#include "projectiles/lob.h"

namespace lawn {

/// A little sprout, thrown to an ally to cheer it on. It has a plain picture, which its thrower chooses.
class BAI_小弟芽子弹ai final : public ArcingShot {
 public:
  Template FIELD(物体_特效);
  Template FIELD(物体_BUFF);
  Ref<SpriteRenderer> FIELD(图像);

  BAI_小弟芽子弹ai() : ArcingShot({.flight = {}, .death = {}}) {}

 private:
  bool 判断_目标判断_碰撞(const Unit& data) const;
  bool on_target() const { return target() && 判断_目标判断_碰撞(*target()); }

  void fly() override;
  void end_flight() override;
  Drawable& picture() const override { return *图像; }
};

}  // namespace lawn
