#include "core/wear.h"
#include "plants/support/wall.h"

namespace lawn {
namespace {

/// A wall too high to leap. Healing mends its shell, but never its face.
class AI_高坚果ai final : public Wall {
  void describe(Profile& profile) const override {
    Wall::describe(profile);
    profile.slot("身体1", looks);
    profile.slot("嘴", 2);
    profile.slot("眼睛", looks);
  }

  void show_condition() override {
    wear_both_ways(unit(), [this](int stage) {
      armature().set_display("身体1", stage);
      if (stage < 2) return;
      armature().set_display("嘴", 1);
      armature().set_display("眼睛", 2);
      armature().set_controller("眼睛", "null");
    });
  }
};
REGISTER(AI_高坚果ai);

/// A lifeless obstacle: it never flinches or looks any better, and no pause stops its animation.
class AI_路障ai final : public Plant {
  void describe(Profile& profile) const override {
    profile.state("stand", std::nullopt).looping();
    profile.slot("路障", 3);
  }

  void 行动_生命值检测() override {
    wear_down_body(unit(), [this](int stage) { armature().set_display("路障", stage); });
    Plant::行动_生命值检测();
  }
};
REGISTER(AI_路障ai);

/// Only has to be there: the battle manager counts the leaves, and strengthens magic units by their number.
class AI_魔法书叶ai final : public Plant {};
REGISTER(AI_魔法书叶ai);

}  // namespace
}  // namespace lawn
