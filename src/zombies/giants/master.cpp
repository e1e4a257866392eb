// The master, who never takes a step, and the walls that he raises.

#include "core/battle_state.h"
#include "engine/content/required_template.h"
#include "zombies/giants/boss.h"

namespace lawn {
namespace {

const RequiredTemplate qi_wall("Obj_气墙");

}  // namespace

/// Throws qi and vanishes to another part of the lawn, or raises a wall. When he is badly hurt he summons too, and when
/// he dies he takes the whole field with him.
class AI_高手僵尸ai final : public Boss {
  static constexpr float desperate_share = 0.4f;
  static constexpr float seconds_unseen = 2;
  static constexpr float unseen_left_at_leap = 1;

  Template FIELD(子弹_气功);
  Ref<Object> FIELD(影子);
  bool 传送 = false;  ///< He has leapt during this spell of being unseen.
  Vec2 出生点{0, 0};

  void describe(Profile& profile) const override {
    profile.scanning = Scanning::timed;
    profile.state("stand", pace::idle).as(Role::stand);
    profile.state("stand_ps", pace::idle).as(Role::stand);
    // An attack may follow itself with no new start of its animation.
    profile.state("stand_gj", pace::idle).looping().sends("ATTACK").sends("ATTACK_END");
    profile.state("stand_pscs", pace::idle).looping().sends("ATTACK").sends("CS_END").sends("ATTACK_END");
    profile.state("stand_death", pace::idle).sends("DEATH_END");
  }

  void start() override {
    出生点 = unit().position();
    battle_state().结束清屏 = false;
    appear_at(出生点);
    Boss::start();
  }

  /// He joins the row that he lands in, and stays in the lists of those that he has left.
  void appear_at(Vec2 place) {
    object().set_position(place);
    object().layer = layer::unregistered;
    place_proxies(Proxies::fleeting);
  }

  void leap(float least_x) { appear_at({random_float(least_x, 8), random_float(-7, 4)}); }
  bool desperate() const { return unit().生命值_当前值 <= unit().生命值_上限值 * desperate_share; }

  void 行动_生命值检测() override {
    if (unit().alive()) return;
    set_state("stand_death");
    if (影子) 影子->set_active(false);
    battle_state().结束清屏 = true;
    object().set_position(出生点);
  }

  void 行动_状态机() override {
    drop_invalid_target();
    if (role() == Role::stand && !unit().特征_无法攻击) 状态改变_攻击();
    if (state() == "stand" && desperate()) set_state("stand_ps");
  }

  void 状态改变_攻击() override {
    if (!target() || !charged()) return;
    set_state(desperate() ? Name("stand_pscs") : Name("stand_gj"));
    unit().攻击_间隔 = 0;
  }

  void 行动_目标集判断() override {
    if (row() != 0) scan_for_target(gather_lawn(), Pick::last);
  }

  void 行动_动画更新() override {
    recharge();
    Boss::行动_动画更新();
    const float unseen_left = unit().状态_全息花圈;
    if (unseen_left <= 0) {
      传送 = false;
    } else if (unseen_left <= unseen_left_at_leap && !std::exchange(传送, true)) {
      leap(-9);
    }
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK") return random_int(0, 4) < 3 ? throw_qi() : raise_wall();
    if (event == "ATTACK_END") return set_state(desperate() ? Name("stand_ps") : Name("stand"));
    if (event == "CS_END") return call_disciples();
    if (event != "DEATH_END") return;
    battle_state().结束清屏 = false;
    object().destroy();
  }

  void throw_qi() {
    for (int hand = 0; hand < 2 && target(); ++hand) {
      launch_aimed(子弹_气功, {facing(), 0}, aim_at(*target()), {.speed = 12, .lifetime = 5});
    }
    unit().状态_全息花圈 = seconds_unseen;
  }

  void raise_wall() { unit().spawn_ally(qi_wall, unit().position() + Vec2{facing(), 0}); }

  void call_disciples() {
    leap(4);
    unit().攻击_间隔 = 0;
    summon(5, {0, -1});
  }
};
REGISTER(AI_高手僵尸ai);

/// Stands in the way of shots until it is worn through. It watches the enemy before it, but does nothing to it.
class AI_气墙ai final : public Zombie {
  void describe(Profile& profile) const override {
    profile.scanning = Scanning::timed;
    profile.first_state = "fq";
    profile.state("fq", pace::idle).looping();
  }

  Anatomy anatomy() const override { return {.limbs = {}}; }
  void die() override { object().destroy(); }

  bool 判断_目标判断(const Unit& data) const override { return passes(unit(), data, within_bite_through_phase(data)); }
};
REGISTER(AI_气墙ai);

}  // namespace lawn
