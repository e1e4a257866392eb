// What a battle scene puts round its lawn: the mowers, the losing line and the boundary.

#include "core/battle.h"
#include "core/battle_state.h"
#include "core/effects.h"
#include "engine/animation/armature.h"
#include "engine/physics/collider.h"

namespace lawn {
namespace {

/// A row's last defence. The first enemy walker that touches it sets it off, and it kills every one in its way.
class Wj_割草机 final : public Component, public TriggerListener {
  static constexpr float full_speed = 6;
  static constexpr float speed_after_kill = 1;
  static constexpr float recovery = 6;
  static constexpr int score_penalty = 250;
  static constexpr int sorting_offset = 100;

 public:
  Clips FIELD(音效_攻击);
  Ref<Armature> FIELD(Data_Arm);
  bool FIELD(启动);
  int FIELD(阵营, 1);
  float FIELD(速度, full_speed);

  void start() override { Data_Arm->play("stand0"); }

  void step() override {
    Data_Arm->order = sorting_order(object().position().y, sorting_offset);
    if (启动) {
      速度 = lerp_clamped(速度, full_speed, recovery * battle_dt());
      object().translate({object().local_scale.x * 速度 * battle_dt(), 0});
    }
    sink_if_on_water(object());
  }

  void on_trigger_enter(Object& other) override {
    Unit* unit = other.get<Unit>();
    if (!unit || unit->判断_阵营 == 阵营 || unit->dying() || !unit->判断_移动型单位 || unit->判断_Boss) return;
    unit->生命值_当前值 = 0;
    速度 = speed_after_kill;
    if (std::exchange(启动, true)) return;
    battle_state().真积分 -= score_penalty;
    Data_Arm->play("walk0");
    play_random(音效_攻击);
  }
};
REGISTER(Wj_割草机);

/// The sandbox's mower, which is only for show.
class 割草机_沙盒 final : public Component {
 public:
  Ref<Armature> FIELD(Data_Arm);

  void start() override { Data_Arm->play("stand0"); }
};
REGISTER(割草机_沙盒);

/// The line that no zombie may reach.
class Data_失败底线 final : public Component, public TriggerListener {
  void on_trigger_enter(Object& other) override {
    const Unit* unit = other.get<Unit>();
    BattleState& state = battle_state();
    if (game_speed() <= 0 || !unit || unit->判断_阵营 != 2 || unit->dying() || state.无尽模式3) return;
    state.游戏结束 = true;
    if (state.模式_PVP) {
      state.PVP僵尸胜利();
    } else {
      state.游戏失败();
    }
  }
};
REGISTER(Data_失败底线);

/// The edge of the world. Whatever reaches it is gone.
class Wj_边界 final : public Component, public TriggerListener {
  void on_trigger_enter(Object& other) override { other.destroy(); }
};
REGISTER(Wj_边界);

/// Ends its object together with another.
class AI_空格ai final : public Component {
 public:
  Ref<Object> FIELD(主人);

  void step() override {
    if (!主人) object().destroy();
  }
};
REGISTER(AI_空格ai);

}  // namespace
}  // namespace lawn
