/*
 * Fights as a swordsman and, on the side, pulses a protective status over the allies in reach. The
 * state machine runs 间隔 down, and the target scan, once it finds the count spent, resets it to 1
 * and passes the units of three rows through the range test to guard(). A guard is given for 2
 * seconds, longer than the pause between pulses, so it lapses by itself only when the scans stop
 * renewing it.
 */
#include "core/hit.h"
#include "zombies/zombie.h"

namespace lawn {

/// A swordsman who guards itself and every ally around it against physical damage.
class AI_黑暗骑士僵尸ai final : public Striker {
  Template FIELD(掉落物_碎片1);
  Template FIELD(掉落物_碎片2);
  Template FIELD(掉落物_碎片3);
  Template FIELD(掉落物_碎片4);
  Template FIELD(掉落物_身体);
  Template FIELD(物体_BUFF);
  float FIELD(间隔, 1);  ///< Until the guard is renewed.

  Anatomy anatomy() const override {
    using Self = AI_黑暗骑士僵尸ai;
    const Limb head{.slots = {{"头部", -1}},
                    .pieces = {{&Self::掉落物_碎片1, 2.6f, 0.75f},
                               {&Self::掉落物_碎片2, 3.2f, -0.75f},
                               {&Self::掉落物_碎片3, 2.6f, -0.75f},
                               {&Self::掉落物_碎片4, 3.2f, 0.75f},
                               {&Self::掉落物_身体, 2.5f},
                               {&Self::掉落物_头部, 2.9f}}};
    return {.scarred = "头部", .limbs = {head}, .bleed = 60};
  }

  void drop(const Piece& piece) override {
    // Only the forward offset grows with the zombie: at size 2 a piece set 0.75 ahead falls 1.5
    // ahead, while its height is passed on as declared.
    shed(unit(), this->*piece.part, {.height = piece.from.height, .forward = piece.from.forward * size()});
  }

  void 行动_状态机() override {
    if (间隔 > 0) 间隔 -= attack_dt();
    Zombie::行动_状态机();
  }

  void 行动_目标集判断() override {
    // In row 0 it neither looks for a target nor guards, and a spent 间隔 stays spent until it has a
    // row.
    if (row() == 0) return;
    Zombie::行动_目标集判断();
    if (间隔 > 0) return;
    间隔 = 1;
    for (Unit& ally : gather_three_rows(row())) {
      if (判断_目标判断_范围(ally)) guard(ally);
    }
  }

  void guard(Unit& ally) const {
    constexpr float seconds = 2;
    // In a crowd every knight renews the guard of every ally, so a mere renewal goes without the message.
    if (ally.状态_黑暗骑士守护 > 0 && !ally.替受伤害_判定点) {
      // The maximum keeps a longer guard from being cut short: 0.5 seconds left become 2, but 5
      // stay 5.
      ally.状态_黑暗骑士守护 = std::max(ally.状态_黑暗骑士守护, seconds);
      return;
    }
    const float height = ally.stature() * 0.25f;
    give_status(ally, {.status = "黑暗骑士守护", .seconds = seconds, .overlay = 物体_BUFF, .height = height});
  }

  bool 判断_目标判断_范围(const Unit& data) const {
    return !data.特性_非实体单位 && passes(unit(), data,
                                           {.camp = Camp::own,
                                            .heights = heights::any,
                                            .side = Side::any,
                                            .measure = Measure::to_edge,
                                            .reach = reach_of(unit()) * 2.25f,
                                            .rows = 1,
                                            .self_too = true});
  }

  void strike() override { strike_target(slash_kind); }

  void 响应_事件响应(Name event) override {
    if (event == "DEATH_SOUND") return;
    if (event == "ATTACK" && !target() && has_head()) return play_random(音效_攻击);
    Zombie::响应_事件响应(event);
    // Set after the base class has had the event, so that the zero is what remains.
    if (event == "WALK2") 移动速率 = 0;
  }
};
REGISTER(AI_黑暗骑士僵尸ai);

}  // namespace lawn
