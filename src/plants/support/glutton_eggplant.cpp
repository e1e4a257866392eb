#include "core/camera_manager.h"
#include "core/effects.h"
#include "core/hit.h"
#include "core/keys.h"
#include "plants/support/allies.h"

namespace lawn {
namespace {

/// An offering. Enough of them close together vanish, and summon the giant.
class AI_贪食茄贡品ai final : public Plant {
 public:
  Clips FIELD(音效_召唤);
  Template FIELD(物体_召唤物);
  Template FIELD(物体_召唤特效);

  void start() override {
    错开神器 = random_float(1.0001f, 2.1f);
    错开神器2 = random_float(1.0001f, 2.1f);
    Plant::start();
  }

  void step() override {
    if (!初始化 && row() != 0) {
      初始化 = true;
      if (!unit().无尽创建 && summon_with(full_offering)) count_toward(key::成就_伟大的主, key::成就_伟大的主_判定);
    }
    Plant::step();
  }

 private:
  static constexpr int full_offering = 9;
  static constexpr int devotees_offering = 6;  ///< Enough for one who has the achievement.

  /// A tribute that was consumed lingers until the frame ends, and must not be offered twice.
  bool 判断_目标判断(const Unit& data) const override {
    return (data.标签 == "贪食茄贡品" || data.状态_贪食茄贡品 > 0) && !data.object().doomed() &&
           is_ally(unit(), data, {.measure = Measure::to_edge, .reach = 4 * size(), .rows = 1, .self_too = true});
  }

  /// Summons the giant if at least `needed` tributes are near. Returns whether it did.
  bool summon_with(int needed) {
    if (object().doomed()) return false;
    const Gathering neighbours = gather_three_rows(row());
    if (neighbours.count([this](const Unit& other) { return 判断_目标判断(other); }) < needed) return false;
    play_random(音效_召唤);
    spawn_effect(物体_召唤特效, unit().position());
    unit().spawn_ally(物体_召唤物, unit().position());
    for (Unit& other : neighbours) {
      if (判断_目标判断(other)) other.object().destroy();
    }
    return true;
  }

  void 行动_动画更新() override {
    Plant::行动_动画更新();
    判定数 += battle_dt() * random_float(0.8f, 1.2f);
    判定数2 += battle_dt() * random_float(0.8f, 1.2f);
    if (判定数 <= 错开神器 || 判定数2 <= 错开神器2) return;
    判定数 = 判定数2 = 0;
    if (key::特殊效果开关.on() && key::成就_伟大的主.on()) summon_with(devotees_offering);
  }

  bool 初始化 = false;  ///< It has looked around once, on being planted.
  // It looks again when both clocks have passed their marks, which differ from tribute to tribute.
  float 判定数 = 0;
  float 错开神器 = 0;
  float 判定数2 = 0;
  float 错开神器2 = 0;
};
REGISTER(AI_贪食茄贡品ai);

/// Walks straight on for good, snapping at three rows as it goes. It swallows what it kills, and heals by it.
class AI_贪食茄巨兽ai final : public Plant {
 public:
  Template FIELD(特效_治疗);
  Clips FIELD(音效_攻击);
  Clips FIELD(音效_脚步);
  Clips FIELD(音效_治疗);

 private:
  static constexpr float health_per_meal = 500;

  void describe(Profile& profile) const override {
    Plant::describe(profile);
    profile.scanning = Scanning::staggered_only;
    makes_an_entrance(profile);
    profile.state("walk", pace::walk.between(1, 1.1f)).looping().sends("ATTACK");
    attack_state(profile, "attack");
    profile.state("death", pace::plain).sends("DEATH");
  }

  void 行动_生命值检测() override {
    if (!unit().alive()) set_state("death");
  }

  void 行动_状态机() override {
    const Name was = state();
    if (was != "attack") drop_invalid_target();
    if (!unit().特征_无法攻击 && (was == "stand" || was == "walk")) 状态改变_攻击();
    if (!unit().特征_无法移动 && was == "stand") 状态改变_移动();
    if (state() == "walk") walk();
    if (state() == "attack" && unit().特征_无法攻击) set_state("stand");
    face_forward();
  }

  void 状态改变_攻击() {
    if (target()) restart_state("attack");
  }
  void 状态改变_移动() {
    if (!target()) set_state("walk");
  }

  void walk() {
    if (unit().特征_无法移动 || (unit().特征_无法攻击 && target())) return set_state("stand");
    object().translate({facing() * unit().移动_移动速度 * move_dt(), 0});
  }

  bool 判断_目标判断(const Unit& data) const override {
    return passes(
        unit(), data,
        {.side = Side::ahead_or_touching, .measure = Measure::to_edge, .reach = 1.5f * reach_of(unit()), .rows = 1});
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK") bite();
    if (event == "REDY") {
      shake_camera(0.2f);
      play_random(音效_脚步);
    }
    Plant::响应_事件响应(event);
  }

  void bite() {
    play_random(音效_攻击);
    for (Unit& victim : gather_three_rows(row())) {
      if (!判断_目标判断(victim)) continue;
      hit(object(), victim, {.damage = modified_damage(), .kind = bite_kind});
      if (!victim.alive()) swallow(victim);
    }
  }

  void swallow(Unit& victim) {
    victim.状态_被吞噬 = 1;
    unit().heal(health_per_meal);
    play_random(音效_治疗);
    spawn_effect(特效_治疗, unit().position() + Vec2{0, unit().判断_高度});
  }
};
REGISTER(AI_贪食茄巨兽ai);

}  // namespace
}  // namespace lawn
