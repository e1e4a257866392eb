/*
 * Reads wave tables and wave times from a level's data, and lets one plan take over another, scale
 * its counts and check itself. A table row becomes a track, a kind with one count for each wave,
 * and tracks are matched by their position in the table.
 */
#include "level/wave_plan.h"

#include <algorithm>

#include "engine/base/format.h"

namespace lawn {
namespace {

void append(WaveTable& table, const WaveTable& more) {
  table.tracks.resize(std::max(table.tracks.size(), more.tracks.size()));
  for (std::size_t i = 0; i < table.tracks.size(); ++i) {
    // Where the level has fewer tracks, the empty source unsets the kind of this one, and left_in
    // then gives 0. Elsewhere the counts are joined: 1, 2 and then 3, 4 give four waves.
    const WaveTrack& source = i < more.tracks.size() ? more.tracks[i] : WaveTrack{};
    WaveTrack& track = table.tracks[i];
    track.敌人 = source.敌人;
    track.数量.insert(track.数量.end(), source.数量.begin(), source.数量.end());
  }
}

}  // namespace

void read_field(const Node& node, WaveTable& value, Loader& loader) {
  if (!loader.expect(node, Node::Kind::map)) return;
  value.tracks.clear();
  for (const Node& row : node.items) {
    // A row's key names the kind without its prefix, so a scalar node is built for the template
    // reader: 普通僵尸 becomes Obj_普通僵尸.
    Node path;
    path.kind = Node::Kind::scalar;
    path.text = "Obj_" + row.key;
    path.source = row.source;
    // The reference holds only until the next emplace_back, so both reads must come before the
    // next row.
    WaveTrack& track = value.tracks.emplace_back();
    read_field(path, track.敌人, loader);
    read_field(row, track.数量, loader);
  }
}

void read_field(const Node& node, WaveTimes& value, Loader& loader) {
  // Clears both forms first, so that a list never keeps an older single number as the fallback for
  // waves beyond its end.
  value = {};
  if (node.is_list()) {
    read_field(node, value.each, loader);
  } else {
    read_field(node, value.all, loader);
  }
}

void WavePlan::adopt(const WavePlan& level) {
  append(敌人, level.敌人);
  append(二路敌人, level.二路敌人);
  append(三路敌人, level.三路敌人);
  最大波数 = level.最大波数;
  初始出兵时间 = level.初始出兵时间;
  时间 = level.时间;
  每波时间 = level.每波时间;
  一大波攻势 = level.一大波攻势;
  最后一波 = level.最后一波;
}

void WavePlan::scale_main_group(float factor) {
  constexpr float largest = 2e9f;  // Fits an int, whatever wave number was typed in.
  for (WaveTrack& track : 敌人.tracks) {
    for (int& count : track.数量)
      count = static_cast<int>(std::clamp(static_cast<float>(count) * factor, -largest, largest));
  }
}

void WavePlan::check_lengths(Checker& checker) const {
  const auto check_group = [&](std::string_view field, const WaveTable& table, std::size_t most_kinds) {
    if (table.tracks.size() > most_kinds) checker.fault(field, fmt::format("more than {} kinds", most_kinds));
    for (const WaveTrack& track : table.tracks) {
      // Tracks without a kind send nothing, so their length does not matter.
      if (!track.敌人 || std::ssize(track.数量) == 最大波数) continue;
      checker.fault(field,
                    fmt::format("{} has {} counts for {} waves", track.敌人.path(), track.数量.size(), 最大波数));
    }
  };
  check_group("敌人", 敌人, 18);
  check_group("二路敌人", 二路敌人, 9);
  check_group("三路敌人", 三路敌人, 9);

  // A list may be longer than needed, but not shorter, since a wave it misses would get 0 seconds.
  if (!每波时间.all && std::ssize(每波时间.each) < 最大波数) checker.fault("每波时间", "fewer times than waves");
  for (const int wave : 一大波攻势) {
    if (wave < 1 || wave > 最大波数) checker.fault("一大波攻势", fmt::format("there is no wave {}", wave));
  }
  for (const int wave : 最后一波) {
    // count_down tests for the last wave only inside its huge-wave branch, so any other number
    // would have no effect.
    if (!std::ranges::count(一大波攻势, wave)) checker.fault("最后一波", "only a huge wave is announced");
  }
}

}  // namespace lawn
