#pragma once

#include <string>
#include <vector>

#include "core/battle.h"
#include "level/cell.h"
#include "level/level_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/units.h"

namespace lawn {

/// The common battle scene with the real manager, cards, cells and spawner, and units that only stand there.
class LevelTest : public EngineTest {
 protected:
  /// Each text is the inside of a YAML map.
  struct CardSetup {
    std::string tag;
    int price = 100;
    std::string card;      ///< Fields of the card.
    std::string record;    ///< Fields of its unit's record.
    bool shipped = false;  ///< The unit is the game's own, behaviour and all.
  };
  struct Setup {
    std::vector<CardSetup> cards;  ///< The picker's, with a slot for each.
    std::string manager;
    std::string spawner;
    std::string children;  ///< Of the scene.
    std::string title;     ///< The level; by default one of its own for each scene.
    std::string waves;     ///< Fields of its wave data. "idler" is a zombie.
  };

  LevelTest();

  /// Loads the scene and runs its first frame.
  void open(const Setup& setup);
  /// Picks every card, presses the start button and waits until the battle runs.
  void start_battle();
  /// Opens the scene and starts its battle.
  void fight(const Setup& setup) {
    open(setup);
    start_battle();
  }
  /// The same with a bar of one slot, for `play_shipped`.
  void fight() { fight({.cards = {{"any"}}}); }

  static Data_刷怪器& spawner() { return *Data_刷怪器::GetMannger; }
  static Data_卡槽& offered(int index) { return *cards_under<Data_卡槽>(level().UI_选择卡牌框).at(index); }
  static Data_卡槽& slot(int index) { return *level().UI_卡牌框集.at(index); }
  static Data_地图格子& cell(int row, int column);

  /// Readies the card of a slot, selects it, clicks a cell and runs a frame. Gives what that cost.
  int play(int index, int row, int column);
  /// Puts a shipped card in the first slot and plays it. Gives whether it was paid for.
  bool play_shipped(Name tag, int row, int column);
  /// Taps the screen where an object of the interface is, which must be within reach.
  void tap(const Object& object);
  void tap_world(Vec2 point);

 private:
  int scenes_ = 0;
};

}  // namespace lawn
