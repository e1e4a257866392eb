// Things that are put on the lawn rather than shot.

#include "core/battle_state.h"
#include "projectiles/straight_shot.h"

namespace lawn {
namespace {

/// The mower that a card places. Once an enemy touches it, it crawls on and swallows one enemy for each of its hits.
class BAI_割草机ai final : public StraightShot {
 public:
  BAI_割草机ai() : StraightShot({元素, 毒液, 直线弹药}, {.flight = "stand0", .death = "death", .tumbles = true}) {}

 private:
  static constexpr float crawl = 2;

  void start() override {
    StraightShot::start();
    const BattleState& state = battle_state();
    const bool against_the_player = state.level_title == "兵不厌诈";
    shot().判断_阵营 = against_the_player ? 2 : state.沙盒数据_阵营;
    shot().移动_方向 = {against_the_player ? -1 : state.沙盒数据_方向, 0};
    if (against_the_player) shot().移动_移动速度 = crawl;
    if (shot().移动_方向.x < 0) picture().object().local_scale.x *= -1;
  }

  void strike(Unit& victim) override {
    armature().play("walk0");
    shot().移动_移动速度 = crawl;
    StraightShot::strike(victim);
    victim.object().destroy();
  }
};
REGISTER(BAI_割草机ai);

/// The shovel that is seen digging.
class BAI_铲子ai final : public Component, public AnimationListener {
  void 动画结束() override { object().destroy(); }
};
REGISTER(BAI_铲子ai);

/// The mark that an escape root leaves. It grabs one unit of its own camp and sends it underground to `原始位置`.
class BAI_逃脱树根ai final : public Projectile {
 public:
  BAI_逃脱树根ai() : Projectile({.flight = "zd1_stand0", .death = {}}) {}

 private:
  bool 判断_目标判断_存活(const Unit& data) const { return is_ally(data, heights::above_ground); }
  bool 判断_目标判断_碰撞(const Unit& data) const {
    return 判断_目标判断_存活(data) && data.标签 != "逃脱树根" && within(data, 1.5f);
  }

  void start() override {
    if (shot().生命周期 > 5) look().flight = "zd_stand0";  // The hole that it left by, which lasts longer.
    Projectile::start();
  }

  void fly() override {
    if (const Unit* held = target()) {
      if (判断_目标判断_碰撞(*held)) stop();
      if (!判断_目标判断_存活(*held)) shot().判断_当前目标 = {};
    }
    spin(600);
    move();
  }

  void touch(Unit& unit) override {
    if (target() || !判断_目标判断_碰撞(unit)) return;
    shot().判断_当前目标 = unit;
    stop();
  }

  void end_flight() override {
    play_random(音效_攻击);
    Unit* held = target();
    if (!held || !判断_目标判断_碰撞(*held)) return;
    held->object().set_position(shot().原始位置);
    leave_row(*held);
    held->object().layer = layer::unregistered;
    held->状态_消失 = 5;
  }
};
REGISTER(BAI_逃脱树根ai);

}  // namespace
}  // namespace lawn
