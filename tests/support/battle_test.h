#pragma once

#include <string>

#include "core/battle.h"
#include "core/battle_state.h"
#include "tests/support/engine_test.h"
#include "tests/support/units.h"

namespace lawn {

/// Stands in for the in-level manager, and notes what it is told.
class TestLevel final : public BattleState {
 public:
  int defeats = 0;
  int zombie_side_wins = 0;
  bool holds_card = false;
  std::vector<int> bitten_camps;
  Ref<Object> counter;
  SandboxShotTexts shot_texts;

  void 游戏失败() override { ++defeats; }
  void PVP僵尸胜利() override { ++zombie_side_wins; }
  bool card_selected() const override { return holds_card; }
  void count_bite_kill(int victim_camp) override { bitten_camps.push_back(victim_camp); }
  Object* currency_counter(int) const override { return counter; }
  SandboxShotTexts sandbox_shot_texts() const override { return shot_texts; }
};

/// A running battle on an empty lawn with no waves, cards or mowers: nine columns from x = -11 to 9, and five rows.
///
///     Ref<Unit> shooter = place("豌豆射手", 3, -6);
///     Ref<Unit> target = dummy_zombie(3, 5);
///     run_seconds(3);
///     EXPECT_EQ(lost_health(target), 40);
///
/// A placed unit starts in the next frame, so set its fields, the mode (`level().沙盒模式 = true`) and keys
/// (`key::难度值.set(3)`) before running. Its reference turns null when it is gone.
class BattleTest : public EngineTest {
 protected:
  static constexpr float dummy_health = 10000;

  BattleTest();

  /// Starts afresh on another of the shipped lawns ("pool_lawn": six rows, 3 and 4 water), in a scene of that name.
  void use_lawn(std::string_view base, Name scene = {});
  static TestLevel& level() { return static_cast<TestLevel&>(battle_state()); }
  static void set_speed(float speed) { battle().游戏属性_游戏速度 = speed; }
  /// The y of a row's cells.
  static float row_y(int row);

  /// A unit of a shipped template, standing as it would if planted or spawned.
  Ref<Unit> place(Name tag, int row, float x);
  /// A unit with no behaviour, which only stands there and takes what it is given.
  Ref<Unit> dummy_plant(int row, float x) { return place("dummy_plant", row, x); }
  Ref<Unit> dummy_zombie(int row, float x) { return place("dummy_zombie", row, x); }

  /// A dummy that has a speed, and so can be pushed and pulled.
  Ref<Unit> loose_zombie(int row, float x);

  /// Hits a unit as a pea would, or in another way, from in front of it.
  void hurt(Unit* victim, float damage, DamageKind kind = {钝伤, 物理, 直线弹药}, bool pierces_armour = false);
  static void afflict(Unit* unit, Name status, float seconds) { 输出::输出_状态(unit->object(), status, seconds); }

  // Each runs until it is so. False if it is not within that time.
  bool reaches_state(const Ref<Unit>& unit, Name state, float seconds = 15) {
    return run_until([&] { return unit && unit->状态机_状态 == state; }, seconds);
  }
  bool gets_hurt(const Ref<Unit>& unit, float seconds = 15) {
    return run_until([&] { return lost_health(unit) > 0; }, seconds);
  }
  bool vanishes(const Ref<Unit>& unit, float seconds = 15) {
    return run_until([&] { return !unit; }, seconds);
  }

  static float lost_health(const Unit* unit) { return unit->生命值_上限值 - unit->生命值_当前值; }
  /// The instances of a template, oldest first.
  static std::vector<Object*> instances(Name path);

 private:
  int lawns_ = 0;
};

}  // namespace lawn
