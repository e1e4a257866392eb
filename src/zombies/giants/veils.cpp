/*
 * Fades the tiles that hide the lawn. Each frame a veil reads whether its unit is lit, moves its
 * opacity one step and copies the result to the unit.
 */
#include "zombies/giants/veils.h"

#include "core/battle_state.h"
#include "core/hit.h"
#include "zombies/giants/enlist.h"

namespace lawn {

void Veil::follow_light(float clearest) {
  const bool lit = unit().状态_照射 > 0;
  // The test precedes the step, so the opacity may pass its bound by one step: from exactly 1 it
  // still grows once, and then rests just above 1.
  if (lit ? 透明度 <= clearest : 透明度 > 1) return;
  const float change = random_float(0.8f, 1.2f) * move_dt();
  set_opacity(透明度 + (lit ? -change : change));
}

void Veil::set_opacity(float opacity) { 透明度 = unit().颜色_透明度 = unit().状态_透明度 = opacity; }

void AI_迷雾ai::start() {
  constexpr float for_ever = 10000;
  if (!状态刷新 && !unit().单位集刷新 && !battle_state().沙盒模式) {
    状态刷新 = unit().单位集刷新 = true;
    unit().状态_潜行 = for_ever;
    battle().单位集_添加(row(), unit());
  }
  Veil::start();
}

void AI_迷雾ai::describe(Profile& profile) const {
  profile.sorting_offset = 100;
  profile.state("stand", pace::idle).looping();
}

void AI_迷雾ai::行动_动画更新() {
  face_forward();
  Veil::行动_动画更新();
  follow_light(0);
}

REGISTER(AI_迷雾ai);

/// Pitch darkness. A light only thins it; a flash of lightning clears it for a moment.
class AI_完全黑暗ai final : public Veil, public DamageReceiver {
  static constexpr float clearest = 0.4f;

  Clips FIELD(音效_散开);

  void describe(Profile&) const override {}
  Name first_state() const override { return state(); }
  /// Its place in the drawing order is authored.
  void 行动_层更新() override {}

  void 行动_动画更新() override {
    face_forward();
    object().local_scale = {size() * facing(), size()};
    状态机_当前动画 = state();
    enlist(unit());
    follow_light(clearest);
    // Comes after `follow_light`, so the flash wins the frame. From 0 an unlit veil closes again
    // gradually, while a lit one stays at 0, which is already below `clearest`.
    if (battle_state().打雷间隔 <= 0) set_opacity(0);
  }

  void 事件响应_伤害(const Damage& hit) override {
    if (clangs(hit)) play_random(音效_散开);
  }
};
REGISTER(AI_完全黑暗ai);

}  // namespace lawn
