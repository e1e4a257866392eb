#include "core/battle_state.h"
#include "core/hit.h"
#include "core/projectile.h"
#include "plants/aiming.h"
#include "plants/plant.h"

namespace lawn {
namespace {

/// The player drags a marker from this flower to where it shall raise a firestorm. Its own heat scorches whatever
/// shares its cell.
class AI_焰皇花ai final : public Attacker {
 public:
  Template FIELD(物体_子弹);
  Ref<Object> 子弹;                ///< The storm, while it lasts.
  Ref<Object> FIELD(标记);         ///< The marker, hidden unless it is being dragged.
  bool 攻击状态 = false;           ///< The player is aiming.
  Vec2 攻击位置{0, 0};             ///< Where the last storm began.
  float 攻击间隔2 = 0;             ///< Since it last scorched its cell...
  float FIELD(攻击间隔_上限2, 1);  ///< ...and how often it does.

 private:
  static constexpr Name cooling = "cd";
  static constexpr Name aiming = "redy";
  static constexpr float scorch_damage = 20;

  void describe(Profile& profile) const override {
    Plant::describe(profile);
    profile.state(cooling, pace::idle).looping();
    profile.state(aiming, pace::idle).looping();
    profile.state("attack", pace::attack).as(Role::attack).looping();
  }

  void check(Checker& checker) const override {
    Attacker::check(checker);
    if (!标记) checker.fault("标记 must name the aim marker");
  }

  void 行动_状态机() override {
    if (ready() && state() != "attack" && !battle_state().card_selected()) follow_pointer();
    face_forward();
    fill_interval();
    heat_cell();
    show_readiness();
  }

  void follow_pointer() {
    if (grabbed(unit())) set_aiming(true, aiming);
    if (!攻击状态 || !drag_marker(unit(), *标记)) return;
    const bool launches = points_into_running_battle();
    set_aiming(false, launches ? Name("attack") : Name("stand"));
    if (launches) raise_storm();
  }

  void set_aiming(bool on, Name next_state) {
    攻击状态 = on;
    标记->set_active(on);
    set_state(next_state);
  }

  void raise_storm() {
    攻击位置 = 标记->position();
    reset_interval();
    play_random(音效_攻击);
    auto* storm =
        launch(unit(), 物体_子弹,
               {.damage = modified_damage(), .position = 攻击位置, .speed = 0.75f, .lifetime = 10, .keep_row = true});
    if (!storm) return;
    子弹 = &storm->object();
    storm->高级转折 = battle_state().无尽模式4 && aimed_across_base();
  }

  /// On a lawn that is attacked from both sides, a storm on the other wing must travel the other way.
  bool aimed_across_base() const {
    const float x = unit().position().x;
    const float left = battle().地图左底线;
    const float right = battle().地图右底线;
    return (攻击位置.x > left && x < right) || (攻击位置.x < right && x > left);
  }

  void heat_cell() {
    if (攻击间隔2 < 攻击间隔_上限2) 攻击间隔2 += attack_dt();
    if (攻击间隔2 < 攻击间隔_上限2) return;
    攻击间隔2 = 0;
    for (Unit& victim : gather_row(row())) {
      if (!判断_目标判断(victim)) continue;
      hit(object(), victim, {.damage = scorch_damage, .kind = {元素, 火焰, 范围伤害}, .pierces = Armour::any});
    }
  }

  bool 判断_目标判断(const Unit& data) const override {
    return !data.种族_火属性 && passes(unit(), data,
                                       {.camp = Camp::any,
                                        .heights = heights::upright_or_prone,
                                        .side = Side::any,
                                        .measure = Measure::to_edge,
                                        .reach = size(),
                                        .rows = any_row,
                                        .self_too = true});
  }

  void show_readiness() {
    if (state() == "stand" || state() == cooling) {
      set_state(ready() ? Name("stand") : cooling);
    } else if (state() == "attack" && (unit().特征_无法攻击 || !子弹)) {
      restart_state("stand");
    }
  }
};
REGISTER(AI_焰皇花ai);

}  // namespace
}  // namespace lawn
