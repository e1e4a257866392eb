#pragma once

#include <map>

#include "level/card.h"
#include "level/cell.h"
#include "tools/harness/outcome.h"
#include "tools/harness/plan.h"

namespace lawn {

/// Plays the loaded battle scene with what a person has: taps, the level's cards and the sun that it collects.
class Player {
 public:
  explicit Player(Plan plan);

  /// Picks the plan's cards, fills the bar if they do not, and presses start.
  void start_battle();
  /// Plays until the battle ends or that many seconds have passed since the scene began. Idle, it only watches.
  Outcome play(float seconds, bool idle = false);
  float seconds_played() const;

 private:
  /// A cell, with its place in its lane.
  struct Spot {
    Ref<Data_地图格子> cell;
    Vec2 position;
    int row;
    int column;
  };

  /// The second player fills a bar too, and then leaves the fighting to the gravestones.
  static void start_versus();
  void map_lawn();
  void pick_cards() const;
  bool collect_sun() const;
  bool tap_units();
  bool follow_plan();
  const Spot* spot_for(const PlanStep& step, const Data_卡槽& card) const;
  bool has_room(const Spot& spot, const PlanStep& step, const Data_卡槽& card) const;
  /// 0 if the step is not triggered there; otherwise greater the stronger the enemies that trigger it.
  float urgency(const Spot& spot, const PlanStep& step) const;
  Data_卡槽* needed_carrier(const Spot& spot, const Data_卡槽& card) const;
  void plant(Data_卡槽& card, const Spot& spot);

  Plan plan_;
  std::vector<Spot> spots_;
  float began_;
  float next_tap_ = 0;
  /// When a card that a cell refused may be tried there again.
  std::map<std::pair<const Spot*, std::uint64_t>, float> refused_;
};

}  // namespace lawn
