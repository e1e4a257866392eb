#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/operation.h"

namespace lawn {

class Content;

/// How often the competition may be entered in a season.
inline constexpr int season_attempts = 5;

/// A battle scene and the level to play in it.
struct Launch {
  Name scene;
  std::string level;

  friend bool operator==(const Launch&, const Launch&) = default;
};

/// What a button's call starts, if it is one of the level launchers.
std::optional<Launch> launch_of(const Call& call);

/// Every level that a button of some scene starts, each once.
std::vector<Launch> launchable_levels(Content& content);
/// Every stage that an endless mode can reach, with that mode's scene.
std::vector<Launch> endless_stages();

/// Offers `切换场景` and the level launchers.
void add_launchers(Operations& operations);

}  // namespace lawn
