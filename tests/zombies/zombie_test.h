#pragma once

#include <algorithm>
#include <vector>

#include "core/debris.h"
#include "tests/support/battle_test.h"

namespace lawn {

/// A battle in which a test can count what falls off zombies, and their sounds.
class ZombieTest : public BattleTest {
 protected:
  static std::size_t fallen_pieces() { return world().find_all<Data_掉落物主属性>().size(); }
  /// How many sounds are playing whose clip's name begins so.
  static int sounds(std::string_view stem) {
    const auto matches = [stem](const AudioSource* source) { return source->clip.name().starts_with(stem); };
    return static_cast<int>(std::ranges::count_if(world().find_all<AudioSource>(), matches));
  }
};

}  // namespace lawn
