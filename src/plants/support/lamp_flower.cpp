/*
 * Keeps enemies lit in two ways that share the timer 状态_照射. An enemy that enters the plant's
 * trigger is lit at once if it is close and still unlit, while a second clock, separate from the
 * attack interval, sends pulses over three rows and renews the timer on whatever passes a wider
 * filter. The attack interval merely chooses between the states "stand" and "cd".
 */
#include "engine/physics/collider.h"
#include "plants/plant.h"

namespace lawn {
namespace {

/// Lights up the enemies around it, which slows them and thins fog and darkness.
class AI_路灯花ai final : public Plant, public TriggerListener {
 public:
  float FIELD(攻击间隔_上限2);  ///< Seconds between pulses of light.

  void start() override {
    Plant::start();
    if (BoxCollider* box = object().get<BoxCollider>()) box->set_enabled(true);
  }

  void on_trigger_enter(Object& other) override {
    const Unit* visitor = other.get<Unit>();
    // Both distances must hold, the edge within size() and the centre within 2, so a wide enemy
    // whose centre is 2.5 away is not lit here.
    if (!visitor || !判断_目标判断_范围伤害(*visitor) || distance_to(unit(), *visitor, Measure::to_centre) > 2) return;
    输出::输出_状态(other, "照射", seconds_lit);
  }

 private:
  static constexpr float seconds_lit = 3;

  void describe(Profile& profile) const override {
    Plant::describe(profile);
    profile.state("cd", pace::idle).looping();
  }

  void 行动_状态机() override {
    face_forward();
    recharge();
    if (攻击间隔2 < 攻击间隔_上限2) 攻击间隔2 += attack_dt();
    if (攻击间隔2 >= 攻击间隔_上限2) pulse();
    set_state(charged() ? Name("stand") : Name("cd"));
  }

  /// Writes the timer itself, as fog accepts no status.
  void pulse() {
    攻击间隔2 = 0;
    for (Unit& other : gather_three_rows(row())) {
      // Assigned, not added, so repeated pulses restart the three seconds and never stack.
      if (判断_目标判断_BUFF(other)) other.状态_照射 = seconds_lit;
    }
  }

  bool 判断_目标判断_BUFF(const Unit& data) const {
    return passes(unit(), data,
                  {.heights = heights::any,
                   .side = Side::any,
                   .measure = Measure::x_to_centre,
                   .reach = 4 * size(),
                   .rows = 1,
                   .hidden_too = true});
  }

  bool 判断_目标判断_范围伤害(const Unit& data) const {
    return data.状态_照射 <= 0 && data.判断_阵营 != unit().判断_阵营 &&
           distance_to(unit(), data, Measure::to_edge) <= size();
  }

  float 攻击间隔2 = 0;
};
REGISTER(AI_路灯花ai);

}  // namespace
}  // namespace lawn
