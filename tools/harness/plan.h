#pragma once

#include <optional>
#include <vector>

#include "engine/content/field.h"

namespace lawn {

/// When a step of a plan applies to a cell.
enum class Trigger {
  always,
  threat,    ///< An enemy is in the cell's lane.
  danger,    ///< An enemy is within `reach` of the cell, in its lane.
  crowd,     ///< Enemies with at least `health` between them are within `reach` of the cell.
  no_friend  ///< None of the player's walking units is in the cell's lane, but an `against`, if given, is.
};
ENUM_NAMES(Trigger, "always", "threat", "danger", "crowd", "no_friend");

/// One thing to buy, wherever it is still missing.
struct PlanStep {
  Name FIELD(card);                 ///< The tag of its unit.
  std::vector<int> FIELD(columns);  ///< From 1 at the back of each lane, in order of preference. All if none.
  std::vector<int> FIELD(rows);     ///< From 1 at the top. All if none.
  Name FIELD(onto);                 ///< The tag of a unit that must stand there, as for an upgrade.
  Name FIELD(against);              ///< Only enemies with this tag set off the trigger.
  Trigger FIELD(when, Trigger::always);
  float FIELD(reach, 3.5f);
  float FIELD(health, 1500);
  float FIELD(after, 0);  ///< Seconds into the battle.
  float FIELD(until, 1e9f);
  /// Whether later steps wait while this one is saved up for.
  bool FIELD(save_up, true);
};

/// How the automatic player plays a level. It takes the first step that it can, again and again.
struct Plan {
  std::vector<Name> FIELD(cards);  ///< To pick, besides those of the steps, which come first.
  std::vector<PlanStep> FIELD(steps);
  Name FIELD(carrier);            ///< What it lays on water before a land plant.
  std::vector<Name> FIELD(taps);  ///< The tags of units to tap, one every `tap_pause` seconds.
  float FIELD(tap_pause, 2);
};

/// The plan named "scene/level", else after the level, else after the scene, else "default".
Plan plan_for(Name scene, Name level);

}  // namespace lawn
