#pragma once

#include <optional>
#include <vector>

#include "engine/content/template.h"

namespace lawn {

/// One kind of zombie, and how many of it each wave has still to send.
struct WaveTrack {
  Template 敌人;
  std::vector<int> 数量;

  /// Waves count from 1. A wave that the list does not reach has none.
  int left_in(int wave) const { return 敌人 && wave >= 1 && wave <= std::ssize(数量) ? 数量[wave - 1] : 0; }
};

/// The kinds that share a set of spawn points, written as a table: `普通僵尸: [1, 2, 4]`.
struct WaveTable {
  static constexpr bool is_asset = true;
  std::vector<WaveTrack> tracks;
};

void read_field(const Node& node, WaveTable& value, Loader& loader);

/// Seconds for each wave: a list, or one number for them all.
struct WaveTimes {
  static constexpr bool is_asset = true;
  std::vector<float> each;
  std::optional<float> all;

  float of(int wave) const { return wave >= 1 && wave <= std::ssize(each) ? each[wave - 1] : all.value_or(0); }
};

void read_field(const Node& node, WaveTimes& value, Loader& loader);

/// Which zombies a level sends, and when.
struct WavePlan {
  WaveTable FIELD(敌人);
  WaveTable FIELD(二路敌人);
  WaveTable FIELD(三路敌人);
  int FIELD(最大波数);
  float FIELD(初始出兵时间);  ///< Before the first wave.
  float FIELD(时间, 40);      ///< Until the next wave.
  /// From a wave's last zombie to the next wave. In endless mode 2, also how long a wave may take to come out.
  WaveTimes FIELD(每波时间);
  std::vector<int> FIELD(一大波攻势);  ///< The numbers of the huge waves.
  std::vector<int> FIELD(最后一波);    ///< The huge waves that are also announced as the last.

  /// Takes over a level's plan. Its counts follow those that this one has of its own.
  void adopt(const WavePlan& level);
  /// Multiplies the counts of the main group, rounding toward zero.
  void scale_main_group(float factor);
  void check_lengths(Checker& checker) const;
};

}  // namespace lawn
