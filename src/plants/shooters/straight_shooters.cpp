// Plants that differ from the pea shooter in little but their shot.

#include "core/debris.h"
#include "plants/shooter.h"

namespace lawn {
namespace {

/// Its sour shot makes magic hurt more.
class AI_魔法柠檬ai final : public Shooter {
  void attack() override {
    discharge(0.1f);
    shoot({.height = 0.5f, .keep_row = true});
  }
};
REGISTER(AI_魔法柠檬ai);

/// One shot in four is a big one.
class AI_魔法玫瑰ai final : public Shooter {
  Template FIELD(物体_大子弹);

  Template big_shot_template() const override { return 物体_大子弹; }

  void attack() override {
    discharge(0.1f);
    if (random_int(0, 4) == 1) {
      shoot({.kind = 物体_大子弹, .damage = 3 * modified_damage(), .speed = 15, .height = 0.9f, .keep_row = true});
    } else {
      shoot({.height = 0.9f, .keep_row = true});
    }
  }
};
REGISTER(AI_魔法玫瑰ai);

/// A fast fireball.
class AI_火龙果炮ai final : public Shooter {
  void attack() override {
    discharge(0.25f);
    shoot({.speed = 20, .height = 0.8f});
  }
};
REGISTER(AI_火龙果炮ai);

/// A heavy shell that breaks armour.
class AI_竹笋炮ai final : public Shooter {
  void attack() override {
    discharge(0.25f);
    shoot({.speed = 15, .height = 0.9f, .keep_row = true});
  }
};
REGISTER(AI_竹笋炮ai);

/// A croak that passes through five enemies.
class AI_小蛙ai final : public Shooter {
  void attack() override {
    discharge(0.1f);
    shoot({.damage = raw_damage(), .speed = 18, .height = 1.3f, .hits = 5});
  }
};
REGISTER(AI_小蛙ai);

/// Taunts with every shot, and its words fly up above it.
class AI_嘈杂石榴ai final : public Shooter {
  std::vector<std::string> FIELD(文字);
  Template FIELD(字幕);

  void attack() override {
    discharge(0.1f);
    shoot({.speed = 15, .height = 1.4f, .keep_row = true});
    if (const std::string* taunt = random_item(文字)) throw_text(unit(), 字幕, *taunt);
  }
};
REGISTER(AI_嘈杂石榴ai);

}  // namespace
}  // namespace lawn
