#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "core/keys.h"

namespace lawn {

/// What sets one endless mode apart from the others.
struct EndlessMode {
  int number;
  std::string_view suffix;  ///< Ends the names of the mode's keys.
  Name menu_scene;
  Name battle_scene;
  Name stage_prefix;  ///< Begins the names of its stages.
  int widgets;        ///< The mode (1 to 4) whose wave label and victory panel it shows.
  float growth;       ///< How much each wave adds to the factor on the number of zombies.

  /// Begins the keys of its saved run.
  Name save_prefix() const { return Name("无尽存档") + suffix; }

  IntKey current_wave() const { return IntKey(Name("无尽_当前波数") + suffix, 1); }
  IntKey saved_wave() const { return IntKey(Name("无尽_存档波数") + suffix); }
  IntKey best_wave() const { return IntKey(Name("无尽_最大波数") + suffix); }
  /// On while there is a run to continue.
  IntKey has_run() const { return IntKey(save_prefix()); }
  /// On once the run has unlocked the tyrant banana's card.
  IntKey banana_unlocked() const { return IntKey(save_prefix() + "_霸王蕉"); }
};

inline constexpr int zombie_placing_mode = 3;
inline constexpr int roguelike_mode = 6;

inline constexpr std::array<EndlessMode, 6> endless_modes{{
    {1, "", "场景_无尽模式", "场景_无尽_前院白天", "无尽_", 1, 0.1f},
    {2, "2", "场景_无尽模式2", "场景_无尽_后院白天", "无尽2_", 2, 0.09f},
    {3, "3", "场景_无尽模式3", "场景_无尽_前院黑夜", "无尽3_", 3, 0.1f},
    {4, "4", "场景_无尽模式4", "场景_无尽_郊外白天", "无尽4_", 4, 0.1f},
    {5, "5", "场景_更多无尽模式", "场景_无尽_后院黑夜", "无尽2_", 1, 0.1f},
    {6, "6", "场景_更多无尽模式2", "场景_无尽_前院白天_肉鸽", "无尽_", 1, 0.1f},
}};

/// Null unless the number is 1 to 6.
constexpr const EndlessMode* find_endless_mode(int number) {
  return number >= 1 && number <= std::ssize(endless_modes) ? &endless_modes[number - 1] : nullptr;
}

/// Wave numbers can be typed, so a sum stops at the ends of the range.
constexpr int wave_sum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

/// How far the roguelike's zombies have mutated: the run's mutant gifts times its wave.
inline int roguelike_mutation() {
  return key::肉鸽_礼物.get() * find_endless_mode(roguelike_mode)->current_wave().get();
}

}  // namespace lawn
