#include "core/hit.h"
#include "zombies/special/manoeuvres.h"
#include "zombies/zombie.h"

namespace lawn {
namespace {

/// An arm that falls once more when a run is restored.
Limb loose_arm(float height) {
  Limb arm = limb::arm(height);
  arm.pieces.front().falls_again = true;
  return arm;
}

}  // namespace

/// Rams its target and whatever stands just behind it, and shoots on through them. Only a tall blocker stops it.
class AI_热狗小鬼ai final : public Striker {
  static constexpr float lunge_speed = 20;
  static constexpr float friction = 75;
  static constexpr float splash_depth = 3;

  float 速度 = 0;  ///< Of the lunge.

  Anatomy anatomy() const override { return {.limbs = {limb::head(1.1f)}}; }

  bool 判断_目标判断_范围(const Unit& data) const {
    return &data != target() && passes(unit(), data, within_reach(unit().攻击_范围 + splash_depth * size()));
  }

  void 行动_状态机() override {
    if (state() != "attack") 速度 = 0;
    Striker::行动_状态机();
    if (state() == "attack" && 速度 > 0) lunge();
  }

  void lunge() {
    速度 = std::max(0.0f, 速度 - friction * move_dt());
    if (!stop_at_blocker(unit(), blocker_gap)) object().translate({facing() * 速度 * move_dt(), 0});
  }

  void strike() override {
    strike_target(blow_kind);
    if (target()->特性_跨越阻挡) return;
    for (Unit& other : gather_row(row())) {
      if (判断_目标判断_范围(other)) hit(object(), other, {.damage = modified_damage(), .kind = blow_kind});
    }
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK") 速度 = lunge_speed;
    if (event == "WALK0") 移动速率 = 0;
    if (event != "WALK2") Striker::响应_事件响应(event);
  }
};
REGISTER(AI_热狗小鬼ai);

/// Cannot be seen or shot for as long as it keeps walking.
class AI_潜行小鬼ai final : public Zombie {
  Anatomy anatomy() const override { return {.limbs = {loose_arm(0.25f), limb::head(1.1f).hiding("头罩")}}; }
  float stride() const override { return 1; }

  void 行动_状态机() override {
    unit().状态_潜行 = 0;
    Zombie::行动_状态机();
  }

  void walk() override {
    if (!held_up()) unit().状态_潜行 = 1;
    Zombie::walk();
  }
};
REGISTER(AI_潜行小鬼ai);

/// Breathes fire at its target. The flame passes over low plants.
class AI_火龙小鬼ai final : public Striker {
  Anatomy anatomy() const override { return {.limbs = {loose_arm(0.65f), limb::head(1.5f).hiding("帽子")}}; }
  float stride() const override { return 1; }

  bool 判断_目标判断(const Unit& data) const override {
    return data.判断_碰撞类型 != 低矮 && Striker::判断_目标判断(data);
  }

  void strike() override { strike_target({元素, 火焰, 特殊弹药}); }
};
REGISTER(AI_火龙小鬼ai);

}  // namespace lawn
