#include "core/keys.h"
#include "engine/content/required_template.h"
#include "plants/shooter.h"

namespace lawn {
namespace {

const RequiredTemplate copying_cone("Obj_复制松果");

/// Spins up, then empties a magazine of seeds at great speed, reloads, and goes on while it has a target.
class AI_魔法莲蓬ai final : public Shooter {
  static constexpr int magazine = 40;
  static constexpr float seconds_to_spin_up = 2;
  static constexpr float seconds_to_reload = 1;

  float 填充时间 = 0;  ///< Until it may fire.
  int 子弹 = 0;        ///< Seeds left.

  void describe(Profile& profile) const override {
    Shooter::describe(profile);
    profile.state("attack_redy", pace::attack);
    State& firing = profile.state("attack", pace::attack.between(1.3f, 1.4f));
    firing.as(Role::attack).looping().sends("ATTACK").sends("ATTACK_END");
  }

  bool 判断_目标判断(const Unit& data) const override { return passes(unit(), data, {.measure = Measure::to_edge}); }

  void 行动_状态机() override {
    Shooter::行动_状态机();
    if (state() != "attack_redy") return;
    填充时间 -= attack_dt();
    if (填充时间 <= 0) set_state("attack");
  }

  void 状态改变_攻击() override {
    if (attack_due()) load(seconds_to_spin_up);
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_END" && !target()) set_state("stand");
    Shooter::响应_事件响应(event);
  }

  void attack() override {
    play_random(音效_攻击);
    shoot({.speed = 15, .height = 1.4f, .lifetime = 0.75f});
    if (--子弹 <= 0) load(seconds_to_reload);
  }

  void load(float seconds) {
    restart_state("attack_redy");
    填充时间 = seconds;
    子弹 = magazine;
  }
};
REGISTER(AI_魔法莲蓬ai);

/// In the experimental mode it leaves the moment of each shot to the player, who taps it.
class AI_魔法闪耀根ai final : public Shooter {
  void 状态改变_攻击() override {
    if (!experimental()) Shooter::状态改变_攻击();
  }

  void attack() override {
    discharge(0.1f);
    shoot({.speed = 18, .height = 1.4f, .keep_row = true});
  }
};
REGISTER(AI_魔法闪耀根ai);

/// When planted it turns the plants around it into pine cones, which then do the same.
class AI_复制松果ai final : public Shooter {
  void describe(Profile& profile) const override {
    Shooter::describe(profile);
    makes_an_entrance(profile);
  }

  bool 判断_目标判断_变形(const Unit& data) const {
    const bool rooted = data.种植判断_普通 && data.移动_移动速度 == 0;
    return rooted && data.标签 != "复制松果" &&
           passes(
               unit(), data,
               {.camp = Camp::own, .heights = heights::any, .side = Side::any, .reach = 4 * size(), .rows = any_row});
  }

  void 响应_事件响应(Name event) override {
    if (event == "REDY") convert_neighbours();
    Shooter::响应_事件响应(event);
  }

  void attack() override {
    discharge(0.1f);
    shoot({.damage = raw_damage(), .speed = 18, .height = 2.1f});
  }

  void convert_neighbours() const {
    play_random(音效_攻击);
    for (Unit& plant : gather_three_rows(row())) {
      if (!判断_目标判断_变形(plant)) continue;
      unit().spawn_ally(copying_cone, plant.position());
      plant.生命值_当前值 = 0;
      plant.object().destroy();
    }
  }
};
REGISTER(AI_复制松果ai);

/// Besides shooting, it chills everything around it once a second, friend or foe, even in a pause.
class AI_冰花ai final : public Shooter {
  float 冰冻间隔 = 0;  ///< When the next pulse is due, on the engine's clock.

  void start() override {
    冰冻间隔 = clock_time() + 1;
    Shooter::start();
  }

  bool 判断_目标判断(const Unit& data) const override { return passes(unit(), data, {.measure = Measure::to_edge}); }

  bool 判断_目标判断_范围(const Unit& data) const {
    return !data.特性_免疫冰冻 && !data.特性_非实体单位 &&
           passes(unit(), data,
                  {.camp = Camp::any,
                   .heights = heights::any,
                   .side = Side::any,
                   .measure = Measure::x_to_edge,
                   .reach = 4 * size(),
                   .rows = 1});
  }

  void 行动_目标集判断() override {
    if (clock_time() > 冰冻间隔) pulse();
    Shooter::行动_目标集判断();
  }

  void attack() override {
    discharge(0.1f);
    shoot({.damage = raw_damage()});
  }

  void pulse() {
    冰冻间隔 = clock_time() + 1;
    for (const Unit& other : gather_three_rows(row())) {
      if (判断_目标判断_范围(other) && !other.特性_免疫负面效果) 输出::输出_状态(other.object(), "冰冻", 5);
    }
  }
};
REGISTER(AI_冰花ai);

}  // namespace
}  // namespace lawn
