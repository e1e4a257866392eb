#pragma once

#include <initializer_list>

#include "core/unit.h"

namespace lawn {

/// The health at which `share` is left of what lies between a unit's critical and its full health.
inline float health_mark(const Unit& unit, float share) {
  return unit.生命值_临界值 + (unit.生命值_上限值 - unit.生命值_临界值) * share;
}

/// Below these shares of its health or armour a thing looks worn, and then battered.
inline constexpr float worn_share = 0.66f;
inline constexpr float battered_share = 0.33f;

/// The look that a unit's health calls for: 0 whole, 1 worn, 2 battered.
inline int wear_stage(const Unit& unit) {
  if (unit.生命值_当前值 > health_mark(unit, worn_share)) return 0;
  return unit.生命值_当前值 > health_mark(unit, battered_share) ? 1 : 2;
}

/// Wear that healing undoes: keeps `生命值_临界状态` at the unit's `wear_stage`, and calls `show(stage)` on a change.
template <class Show>
void wear_both_ways(Unit& unit, const Show& show) {
  const int stage = wear_stage(unit);
  if (stage == unit.生命值_临界状态) return;
  unit.生命值_临界状态 = stage;
  show(stage);
}

/// `wear_both_ways` on slots that have a display for each stage.
inline void show_health(Unit& unit, std::initializer_list<Name> slots) {
  wear_both_ways(unit, [&](int stage) {
    for (const Name slot : slots) unit.Data_Arm->set_display(slot, stage);
  });
}

/// Wear that only worsens: `stage` n becomes n + 1 when `value` is at or below the n-th mark. `show(stage)` is called
/// for each stage entered, so one heavy hit passes through them all.
template <class Show>
void wear_down(int& stage, float value, std::initializer_list<float> marks, const Show& show) {
  int from = 0;
  for (const float mark : marks) {
    if (stage == from++ && value <= mark) show(++stage);
  }
}

/// `wear_down` by health: 1 worn, 2 battered.
template <class Show>
void wear_down_body(Unit& unit, const Show& show) {
  wear_down(unit.生命值_临界状态, unit.生命值_当前值,
            {health_mark(unit, worn_share), health_mark(unit, battered_share)}, show);
}

/// The stage of armour that has no points left.
inline constexpr int armour_gone = 3;

/// `wear_down` by armour points: 1 worn, 2 battered, then `armour_gone`.
template <class Show>
void wear_down_armour(Unit& unit, const Show& show) {
  const float full = unit.防具_上限值;
  wear_down(unit.防具_临界状态, unit.防具_当前值, {full * worn_share, full * battered_share, 0.0f}, show);
}

}  // namespace lawn
