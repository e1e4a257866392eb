/*
 * Runs a zombie with two stores of health, `气球生命值` for its balloons and the unit's own for its
 * body. While the first is above 0 it flies, cannot attack, and climbs over targets through the
 * state "sq". At 0 it goes through "jp", falls, and carries on with the states in `grounded`. One
 * subclass empties the balloons at the base line; the other turns round there and drops bombs from
 * `overfly`, which is called both in level flight and while rising.
 */
#include "core/hit.h"
#include "core/wear.h"
#include "zombies/special/manoeuvres.h"
#include "zombies/zombie.h"

namespace lawn {

/// Floats over the plants under three balloons, which only piercing hits can burst. Without them it falls and walks on.
class Balloonist : public Zombie, public DamageReceiver {
 public:
  Template FIELD(掉落物_帽子);
  Clips FIELD(音效_气球爆炸);
  float FIELD(气球生命值, 100);
  float FIELD(气球生命值上限, 100);

 protected:
  /// Called in every frame in which its balloons hold it beyond the base line.
  virtual void reach_base_line() = 0;
  /// Called in every frame of flying on, or of rising over a target.
  virtual void overfly() {}

  void 行动_动画更新() override {
    // Cruising at 0.75 thus counts as 低空, and a climb past 1.25 as 飞行.
    unit().判断_碰撞类型 = height() > 1.25f ? 飞行 : height() > 0.25f ? 低空 : 地面;
    Zombie::行动_动画更新();
  }

  float& height() const { return unit().判断_高度; }

 private:
  static constexpr Family grounded{"stand_jp", "walk_jp", "attack_jp", "death_jp"};
  static constexpr Name balloon_slots[] = {"气球2", "气球3", "气球1"};  ///< In the order in which they burst.
  static constexpr float 底线高度 = 0.75f;                              ///< Its cruising height.
  static constexpr float flight_stride = 1.5f;
  static constexpr float sink_speed = 1.5f;
  static constexpr float clearance = 1;
  static constexpr float gravity = 0.15f;

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    profile.drop_state("attack");
    grounded.declare(profile);
    profile.state("sq", pace::plain).sends("SQ");
    profile.state("jp", pace::plain).until("JP", grounded.stand);
    for (const Name slot : balloon_slots) profile.slot(slot);
  }

  Anatomy anatomy() const override {
    const Limb hat{.share = worn_share, .slots = {gone("帽子")}, .pieces = {{&Balloonist::掉落物_帽子, 2.4f}}};
    return {.limbs = {hat, limb::arm().at(battered_share).on({{"右手", 1}}), limb::head()}};
  }

  bool aloft() const { return 气球生命值 > 0; }
  Family family() const override { return aloft() ? Family{} : grounded; }

  void 事件响应_伤害(const Damage& hit) override {
    if (hit.kind.attack == 刺穿) 气球生命值 -= hit.伤害值;
  }

  void 行动_生命值检测() override {
    // Must precede the bursting: a subclass may empty the balloons here, and the same frame then
    // bursts them and starts the fall.
    if (aloft() && past_base_line(unit())) reach_base_line();
    burst_balloons();
    lose_limbs();
    bleed();
    if (!aloft() || !unit().alive()) fall();
    if (!unit().alive()) die();
  }

  void burst_balloons() {
    // Stages count from 1, hence `burst - 1` below. The last mark is 0, where `aloft()` turns
    // false as well.
    wear_down(气球临界状态, 气球生命值, {气球生命值上限 * worn_share, 气球生命值上限 * battered_share, 0.0f},
              [this](int burst) {
                gone(balloon_slots[burst - 1]).apply(armature());
                play_random(音效_气球爆炸);
                if (burst == std::ssize(balloon_slots)) set_state("jp");
              });
  }

  void fall() {
    // The speed is taken off once a frame without regard to time, so a paused game would otherwise
    // go on lowering it. With a `battle_dt()` of 0.02 the speed grows by 0.003 a frame, and a fall
    // from 0.75 ends in the 22nd frame.
    if (game_speed() == 0) return;
    Y加速度 += gravity * battle_dt();
    height() = std::max(0.0f, height() - Y加速度);
  }

  void die() override {
    // The health check calls this in every frame without health, so the state test keeps the sound
    // from repeating.
    if (aloft() && state() != "death") play_random(音效_气球爆炸);
    Zombie::die();
  }

  /// In flight it hangs forward, so its parts come off lower and further ahead.
  void drop(const Piece& piece) override {
    if (!aloft()) return Zombie::drop(piece);
    PartDrop from{.height = 1.8f, .forward = 1.6f};
    if (piece.part == &Zombie::掉落物_胳膊) from = {.height = 0.5f, .forward = 0.8f};
    if (piece.part == &Zombie::掉落物_头部) from = {.height = 1.4f, .forward = 1.2f};
    shed(unit(), this->*piece.part, from);
  }

  void 行动_状态机() override {
    // Read before the base step, so a change to "sq" during that step starts the climb only in the
    // next frame.
    const bool was_rising = state() == "sq";
    Zombie::行动_状态机();
    if (was_rising && target()) rise(*target());
  }

  void 状态改变_攻击() override {
    if (!aloft()) Zombie::状态改变_攻击();
  }

  void 状态改变_移动() override {
    if (aloft()) return set_state("walk");
    Zombie::状态改变_移动();
  }

  void walk() override {
    if (!aloft()) return Zombie::walk();
    // Precedes the test for immobility, so a bomber that is held in place still drops its bombs.
    overfly();
    if (unit().特征_无法移动) return fall_back();
    if (const Unit* below = target()) {
      if (!判断_目标判断(*below)) return drop_target();
      if (height() < below->判断_身高 + clearance && below->判断_碰撞类型 != 低矮) return set_state("sq");
    } else if (height() > 底线高度) {
      height() = std::max(底线高度, height() - sink_speed * battle_dt());
    }
    advance(flight_stride);
  }

  void rise(const Unit& below) {
    // Taller targets are climbed faster. For a height of 2 the climb is 3 a second up to a ceiling
    // of 3, so from 0.75 it takes 0.75 seconds. At the ceiling `walk` no longer asks for "sq" and
    // flies on.
    const float climb = below.判断_身高 * 0.75f + 1.5f;
    height() = std::min(height() + climb * battle_dt(), below.判断_身高 + clearance);
    overfly();
  }

  void 响应_事件响应(Name event) override {
    if (event == "SQ") return restart_state("walk");
    Zombie::响应_事件响应(event);
  }

  float Y加速度 = 0;  ///< How far it falls in a frame.
  int 气球临界状态 = 0;
};

/// Lets go of its balloons at the base line.
class AI_气球僵尸ai final : public Balloonist {
  void reach_base_line() override { 气球生命值 = 0; }
};
REGISTER(AI_气球僵尸ai);

/// Turns at the base line and races back, bombing three rows.
class AI_爆破气球僵尸ai final : public Balloonist {
  static constexpr float unburstable = 100000;
  static constexpr float getaway_factor = 4;
  static constexpr float bomb_bonus = 500;
  static constexpr float bomb_reach = 4;

  bool 开始爆破 = false;
  float 爆破时间 = 0;  ///< Since the last bomb.
  Template FIELD(物体_爆炸);
  Clips FIELD(音效_爆炸);

  void reach_base_line() override {
    // The base class calls this in every frame beyond the line. Without the guard it would turn
    // round again and quadruple its speed each time.
    if (开始爆破) return;
    开始爆破 = true;
    气球生命值 = 气球生命值上限 = unburstable;
    unit().判断_前进方向 = -unit().判断_前进方向;
    unit().状态_移动动画 *= getaway_factor;
  }

  void 行动_动画更新() override {
    Balloonist::行动_动画更新();
    if (开始爆破) 爆破时间 += unit().属性修正_全局速度 * battle_dt();
  }

  void overfly() override {
    // The limit is drawn anew in every frame: no bomb falls before 0.8, and one is certain past
    // 1.2. Without the speed test, repeated draws could release a bomb during a pause.
    if (开始爆破 && game_speed() > 0 && 爆破时间 > random_float(0.8f, 1.2f)) bomb();
  }

  bool 判断_目标判断_范围(const Unit& data) const {
    return passes(unit(), data, around(heights::above_ground, bomb_reach));
  }

  void bomb() {
    爆破时间 = 0;
    play_random(音效_爆炸);
    // Only the visible blast depends on this object; the damage below is dealt even if none is
    // made.
    if (Object* blast = instantiate(物体_爆炸, unit().position() + Vec2{0, height() - 2})) {
      blast->local_scale = {size() * facing(), size()};
    }
    for (Unit& other : gather_three_rows(row())) {
      if (!判断_目标判断_范围(other)) continue;
      hit(object(), other, explosion(modified_damage() + bomb_bonus));
      thaw(other);
    }
  }
};
REGISTER(AI_爆破气球僵尸ai);

}  // namespace lawn
