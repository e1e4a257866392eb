#include "engine/render/camera.h"
#include "zombies/zombie.h"

namespace lawn {

/// Stays whole until it dies, and then lets its ghost out.
class AI_闹鬼僵尸ai final : public Zombie {
  Template FIELD(单位_幽灵);

  Anatomy anatomy() const override { return {.limbs = {}}; }

  void die() override {
    if (tier() == 0) conjure(单位_幽灵);
    Zombie::die();
  }
};
REGISTER(AI_闹鬼僵尸ai);

/// Drifts through everything and slows the enemies that it passes, and itself with them.
class AI_闹鬼幽灵ai final : public Zombie {
  static constexpr Name haunted = "闹鬼幽灵";

  void describe(Profile& profile) const override {
    profile.first_state = "yl_stand";
    profile.scanning = Scanning::staggered_only;
    profile.state("yl_stand", pace::idle).sends("ATTACK").looping();
    profile.state("yl_death", pace::plain).sends("DEATH");
  }

  Anatomy anatomy() const override { return {.limbs = {}}; }
  Family family() const override { return {.death = "yl_death"}; }

  bool 判断_目标判断(const Unit& data) const override {
    return passes(unit(), data, {.side = Side::any, .measure = Measure::to_edge});
  }

  void 行动_状态机() override {
    if (state() == "yl_stand" && !unit().特征_无法移动) advance(1);
  }

  void 响应_事件响应(Name event) override {
    if (event != "ATTACK") return Zombie::响应_事件响应(event);
    for (Unit& other : gather_row(row())) {
      if (!判断_目标判断(other)) continue;
      输出::输出_状态(other.object(), haunted, 1);
      输出::输出_状态(object(), haunted, 1);
    }
  }
};
REGISTER(AI_闹鬼幽灵ai);

/// Bites an enemy anywhere ahead of it without going there. With no speed of its own it clings to the pointer, and
/// slowly wastes away.
class AI_害羞鬼ai final : public Zombie {
  static constexpr float leftmost_pointer = -9;
  static constexpr int dead = 3;

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    profile.drop_state("walk");
    profile.sorting_offset = 100;
  }

  Anatomy anatomy() const override { return {.limbs = {}}; }

  void die() override {
    set_state("death");
    tier() = dead;
  }

  bool 判断_目标判断(const Unit& data) const override {
    return passes(unit(), data, {.heights = heights::above_ground, .reach = any_distance, .rows = any_row});
  }

  void 行动_目标集判断() override {
    if (row() != 0) scan_for_target(gather_lawn(), Pick::last);
  }

  void 状态改变_移动() override {}

  void 行动_动画更新() override {
    Zombie::行动_动画更新();
    const Vec2 pointer = pointer_in_world();
    if (pointer.x <= leftmost_pointer || unit().移动_移动速度 > 0) return;
    object().set_position(pointer);
    unit().生命值_当前值 -= battle_dt();
  }
};
REGISTER(AI_害羞鬼ai);

}  // namespace lawn
