// The Z-tech rank and file: a gunner, a lancer and a shield bearer.

#include "core/hit.h"
#include "core/overlay.h"
#include "core/projectile.h"
#include "core/roles.h"
#include "zombies/giants/robot.h"

namespace lawn {

/// Halts at a distance and fires bolts. It finishes a burst even if its target is gone.
class AI_Z科技压制者机器人ai final : public Robot, public ShotSource {
 public:
  AI_Z科技压制者机器人ai() : Robot("头部") {}

 private:
  Template FIELD(物体_子弹);

  Template shot_template() const override { return 物体_子弹; }
  void 行动_目标集判断() override { scan_for_target(gather_row(row()), Pick::last); }

  // Does not ask for a target, which is what lets a burst run to its end. At speed 15 for 0.65
  // seconds a bolt covers about 9.75 units.
  void strike() override {
    launch(unit(), 物体_子弹,
           {.damage = modified_damage(), .speed = 15, .height = 1.75f, .lifetime = 0.65f, .keep_row = true});
  }
};
REGISTER(AI_Z科技压制者机器人ai);

/// Charges up as it glides, then dashes; a dash that meets an enemy strikes twice as hard. Its wreck burns out.
class AI_Z科技悬浮机器人ai final : public Robot {
 public:
  AI_Z科技悬浮机器人ai() : Robot("身体") {}

 private:
  static constexpr float dash_factor = 5;
  // Health lost a second once broken: a wreck with 90 left lasts about 3 seconds.
  static constexpr float burn_rate = 30;

  void describe(Profile& profile) const override {
    Robot::describe(profile);
    profile.state("attack", pace::attack).as(Role::attack).sends("ATTACK").until("ATTACK_END");
    // The dash has no role and is handled by name in 行动_状态机. Its attack sends an event of its own,
    // by which the double blow is told from the plain one.
    profile.state("run", pace::walk).looping();
    profile.state("attack_run", pace::attack).sends("ATTACK_RUN").until("ATTACK_END");
  }

  // Burns before the base check, so that health used up in this step is noticed in the same step.
  void 行动_生命值检测() override {
    if (tier() == broken) burn();
    Robot::行动_生命值检测();
  }

  void burn() { unit().生命值_当前值 -= burn_rate * battle_dt(); }

  void break_down() override {
    if (!unit().无尽创建) Robot::break_down();
    burn();
  }

  // Moving the tier past broken stops the burning, while stab() still refuses to strike.
  void die() override {
    Robot::die();
    tier() = broken + 1;
  }

  void 行动_状态机() override {
    if (state() != "run") return Robot::行动_状态机();
    drop_invalid_target();
    if (target()) return restart_state("attack_run");
    // Either factor at zero brings the product to zero. The dash then ends and its charge is lost,
    // so the robot must charge up again.
    if (unit().属性修正_全局速度 * unit().属性修正_移动速度 <= 0) {
      set_state("stand");
      unit().攻击_间隔 = 0;
    }
    advance(dash_factor);
  }

  // The charge is kept when the dash begins. It is spent by a stab that finds its target, or lost
  // when the dash is brought to a stop.
  void walk() override {
    recharge();
    if (!target() && charged()) set_state("run");
    Robot::walk();
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_RUN") return stab(2);
    Robot::响应_事件响应(event);
  }

  void strike() override { stab(1); }

  // With a modified damage of 100 a plain stab deals 100 and one from a dash 200. If the target is
  // gone by then, the charge is kept.
  void stab(float factor) {
    if (!target() || tier() >= broken) return;
    unit().攻击_间隔 = 0;
    play_random(音效_攻击);
    hit(object(), *target(), {.damage = factor * modified_damage(), .kind = stab_kind});
  }
};
REGISTER(AI_Z科技悬浮机器人ai);

/// A feeble fighter, whose death makes the allies around it invulnerable for a while.
class AI_Z科技护盾机器人ai final : public Robot {
  static constexpr float field_radius = 3;
  static constexpr float field_seconds = 4;

  Template FIELD(物体_护盾);

  void describe(Profile& profile) const override {
    Robot::describe(profile);
    profile.state("attack", pace::attack).as(Role::barrage).looping().sends("ATTACK");
  }

  void 行动_生命值检测() override {
    if (unit().alive()) return;
    die();
    // The death is handled on every check from now on, but the tier lets the sound and the shields
    // through once.
    if (std::exchange(tier(), 1) == 1) return;
    play_random(音效_死亡);
    for (Unit& other : gather_row(row())) {
      if (判断_目标判断_亡语(other)) shield(other);
    }
  }

  // Others with this tag are passed over, so one bearer's death does not protect the next. The
  // reach grows with the robot: 3.6 units at a size of 1.2.
  bool 判断_目标判断_亡语(const Unit& data) const {
    return data.标签 != "Z科技护盾机器人" && passes(unit(), data,
                                                    {.camp = Camp::own,
                                                     .heights = heights::any,
                                                     .side = Side::any,
                                                     .measure = Measure::to_edge,
                                                     .reach = field_radius * size()});
  }

  void shield(Unit& ally) const {
    if (const StatusOverlay* field = show_overlay(物体_护盾, ally, 0)) {
      // A 判断_体型 of 1 gives a scale of 0.8, and 2 gives 1.2. The status below is applied even if
      // there is no overlay to show.
      field->object().local_scale = Vec2(0.4f * static_cast<float>(ally.判断_体型) + 0.4f);
    }
    输出::输出_状态(ally.object(), "Z护盾", field_seconds);
  }

  bool 判断_目标判断(const Unit& data) const override { return passes(unit(), data, within_bite); }

  void 状态改变_攻击() override {
    if (target()) set_state("attack");
  }

  void strike() override {
    play_random(音效_攻击);
    if (target()) hit(object(), *target(), {.damage = modified_damage(), .kind = {元素, 能量, 特殊弹药}});
  }
};
REGISTER(AI_Z科技护盾机器人ai);

}  // namespace lawn
