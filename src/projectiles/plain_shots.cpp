// Straight shots that differ only in what kind of damage they deal and how they look.

#include "projectiles/straight_shot.h"

namespace lawn {
namespace {

// Nothing is overridden, so each enemy touched costs one hit and takes the full damage() in the
// kind given here.
class BAI_复仇菇子弹ai final : public StraightShot {
 public:
  BAI_复仇菇子弹ai() : StraightShot({爆炸, 物理, 直线弹药}, {.tumbles = true}) {}
};
REGISTER(BAI_复仇菇子弹ai);

class BAI_复制松果子弹ai final : public StraightShot {
 public:
  BAI_复制松果子弹ai() : StraightShot({元素, 能量, 直线弹药}) {}
};
REGISTER(BAI_复制松果子弹ai);

class BAI_小喷菇子弹ai final : public StraightShot {
 public:
  // The third argument replaces the default heights::tall. An enemy outside heights::upright goes
  // to pass(), which does nothing here, so it costs no hit.
  BAI_小喷菇子弹ai() : StraightShot({元素, 毒液, 直线弹药}, {.tumbles = true}, heights::upright) {}
};
REGISTER(BAI_小喷菇子弹ai);

class BAI_小蛙子弹ai final : public StraightShot {
 public:
  BAI_小蛙子弹ai() : StraightShot({元素, 音波, 直线弹药}) {}
};
REGISTER(BAI_小蛙子弹ai);

class BAI_魔法玫瑰子弹ai final : public StraightShot {
 public:
  BAI_魔法玫瑰子弹ai() : StraightShot({元素, 魔法, 直线弹药}) {}
};
REGISTER(BAI_魔法玫瑰子弹ai);

class BAI_魔法玫瑰大子弹ai final : public StraightShot {
 public:
  // Only the two clips are replaced; the kind and the default victims match those of 魔法玫瑰子弹.
  BAI_魔法玫瑰大子弹ai() : StraightShot({元素, 魔法, 直线弹药}, {.flight = "dzd_stand", .death = "dzd_death"}) {}
};
REGISTER(BAI_魔法玫瑰大子弹ai);

class BAI_宇宙苹果子弹ai final : public StraightShot {
 public:
  BAI_宇宙苹果子弹ai() : StraightShot({元素, 能量, 直线弹药}) {}
};
REGISTER(BAI_宇宙苹果子弹ai);

}  // namespace
}  // namespace lawn
