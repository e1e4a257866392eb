/*
 * Moves two zombies that cross what stands in their way, each through states whose animation
 * events set the speed and end the leap. The vaulter has a single leap: 撑杆模式 picks its states and
 * its targeting until it comes down, and then it falls back on the ordinary walker. The ninja
 * chooses between jump and cut each time it meets a target, and a blocked jump makes it cut. Both
 * have stop_at_blocker() put them back before a target too tall to cross, so the target must be
 * kept while they are in the air.
 */
#include "zombies/special/manoeuvres.h"
#include "zombies/zombie.h"

namespace lawn {

/// Runs with a pole and vaults over the first thing in its way. After that it is an ordinary walker.
class AI_撑杆僵尸ai final : public Zombie {
  static constexpr Family with_pole{.attack = "ty"};
  static constexpr Family on_foot{.stand = "stand_ty", .walk = "walk_ty", .attack = "attack_ty"};
  static constexpr Name pole_slots[] = {"撑杆", "撑杆1"};
  static constexpr float run_stride = 3;
  static constexpr float vault_stride = 10;

  Clips FIELD(音效_撑杆跳);
  bool FIELD(撑杆模式, true);

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    profile.drop_state("attack");
    on_foot.declare(profile);
    // The vault counts as a walk: its step events carry it over.
    profile.state("ty", pace::walk).as(Role::walk).sends("WALK1").until("TY", on_foot.stand);
    for (const Name slot : pole_slots) profile.slot(slot);
  }

  Anatomy anatomy() const override { return {.limbs = {limb::arm(1.05f), limb::head(2.8f)}}; }
  // The flag swaps the whole set of states, so clearing it is what turns the runner into a walker.
  Family family() const override { return 撑杆模式 ? with_pole : on_foot; }

  bool 判断_目标判断_撑杆模式(const Unit& data) const {
    return passes(unit(), data,
                  {.heights = heights::on_foot, .measure = Measure::to_edge, .reach = reach_of(unit()) * 1.5f});
  }

  void 行动_目标集判断() override {
    if (!撑杆模式) return Zombie::行动_目标集判断();
    // With the pole it looks half as far again as its normal reach, at units on foot only, and
    // takes the first that passes.
    scan(unit(), gather_row(row()), Pick::first, [this](const Unit& other) { return 判断_目标判断_撑杆模式(other); });
  }

  void 状态改变_攻击() override {
    Zombie::状态改变_攻击();
    // Asked after the base class has chosen the state, since only a vault lifts it off the ground;
    // come_down() has to undo this on each way out.
    if (state() == "ty") unit().判断_碰撞类型 = 飞行;
  }

  void walk() override {
    if (state() == "ty") return vault();
    if (撑杆模式) return run();
    Zombie::walk();
  }

  void run() {
    if (past_base_line(unit())) 撑杆模式 = false;
    if (!撑杆模式 || unit().特征_无法移动) return set_state("stand");
    advance(run_stride * 移动速率);
  }

  void vault() {
    advance(vault_stride * 移动速率);
    // With a gap of 0 it is stopped only once past the edge. Facing -1 with the edge at 3, it
    // flies on at 3.1, but at 2.9 it is put back to 3.5 and loses its pole all the same.
    if (!stop_at_blocker(unit(), 0)) return;
    come_down();
    set_state("stand");
  }

  void come_down() {
    撑杆模式 = false;
    unit().判断_碰撞类型 = 地面;
    hide_pole();
  }

  void hide_pole() {
    for (const Name slot : pole_slots) gone(slot).apply(armature());
  }

  void die() override {
    hide_pole();
    Zombie::die();
  }

  void 响应_事件响应(Name event) override {
    if (event == "WALK0") {
      移动速率 = 0;
    } else if (event == "TY_SOUND") {
      play_random(音效_撑杆跳);
    } else if (event == "TY") {
      come_down();
      // What it has just vaulted over is behind it now, so the next scan must choose afresh.
      drop_target();
    }
    Zombie::响应_事件响应(event);
  }
};
REGISTER(AI_撑杆僵尸ai);

/// Cuts with a blade and jumps over obstacles. Hit on its way, it vanishes once in smoke and runs unseen until it
/// strikes.
class AI_忍者僵尸ai final : public Striker, public DamageReceiver {
  static constexpr float run_stride = 4;
  static constexpr float jump_stride = 8;

  Template FIELD(物体_特效);
  Clips FIELD(音效_跳跃);
  Clips FIELD(音效_烟雾);
  bool FIELD(烟雾弹, true);
  float 跳跃速率 = 0;
  bool 无法跳跃 = false;  ///< Its last jump was blocked, so it cuts at the obstacle instead.

  void describe(Profile& profile) const override {
    Striker::describe(profile);
    profile.state("run", pace::walk).as(Role::walk).looping();
    profile.state("jump", pace::walk).sends("JUMP1").sends("JUMP_END");
  }

  Anatomy anatomy() const override { return {.limbs = {limb::arm(), limb::head().on({gone("头部")})}}; }

  bool unseen() const { return unit().状态_忍者隐身 > 0; }

  bool 判断_目标判断(const Unit& data) const override { return passes(unit(), data, {.measure = Measure::to_edge}); }

  void 行动_状态机() override {
    // Clears what a broken-off jump left behind, so that the next one stands still until JUMP1.
    if (state() != "jump") 跳跃速率 = 0;
    Striker::行动_状态机();
    if (state() == "jump") jump();
  }

  void 状态改变_攻击() override {
    if (!target()) return;
    // A jump leaves it unseen; only the cut below gives it away.
    if (target()->判断_障碍物 && !无法跳跃) return restart_state("jump");
    restart_state("attack");
    unit().状态_忍者隐身 = 0;
  }

  float stride() const override { return state() == "run" ? run_stride : 移动速率; }

  void walk() override {
    // Walking again means that the way is open, so the next obstacle may be jumped.
    无法跳跃 = false;
    Striker::walk();
  }

  void jump() {
    if (held_up()) return fall_back();
    advance(jump_stride * 跳跃速率);
    if (stop_at_blocker(unit(), blocker_gap)) {
      无法跳跃 = true;
      fall_back();
    }
    // Comes after the blocker test, which reads the current target.
    drop_invalid_target();
  }

  void strike() override { strike_target(slash_kind); }

  void 事件响应_伤害(const Damage&) override {
    // Smoke is spent only on the way: a hit taken while it has a target leaves the bomb for later.
    if (!烟雾弹 || target() || !has_head() || unseen()) return;
    烟雾弹 = false;
    unit().状态_忍者隐身 = 1;
    unit().状态_免疫伤害 = false;
    play_random(音效_烟雾);
    instantiate(物体_特效, unit().position());
    set_state("run");
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_END" || event == "JUMP_END") {
      set_state(unseen() ? Name("run") : Name("stand"));
    } else if (event == "JUMP") {
      play_random(音效_跳跃);
    } else if (event == "JUMP1") {
      跳跃速率 = 1;
    } else if (event == "JUMP0") {
      跳跃速率 = 0;
    } else {
      Striker::响应_事件响应(event);
    }
  }
};
REGISTER(AI_忍者僵尸ai);

}  // namespace lawn
