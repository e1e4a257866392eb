#pragma once

#include <optional>
#include <string>

#include "engine/scene/operation.h"

namespace lawn {

/// How often the competition may be entered in a season.
inline constexpr int season_attempts = 5;

/// A battle scene and the level to play in it.
struct Launch {
  Name scene;
  std::string level;
};

/// What a button's call starts, if it is one of the level launchers.
std::optional<Launch> launch_of(const Call& call);

/// Offers `切换场景` and the level launchers.
void add_launchers(Operations& operations);

}  // namespace lawn
