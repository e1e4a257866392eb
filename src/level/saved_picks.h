#pragma once

#include <vector>

#include "core/keys.h"

namespace lawn {

class Data_卡槽;

/// A family of keys that remembers picked cards by their positions in the picker.
struct SavedPicks {
  static constexpr int none = -1;

  IntKey (*slot)(int number);
  int size;

  void clear() const;
  /// Writes a position to the first free key, if there is one.
  void add(int position) const;
  /// Adds the position of each picked card of a picker.
  void add_picked(const Object* picker) const;
  /// The remembered cards of a picker, in its own order.
  std::vector<Data_卡槽*> cards_of(const Object* picker) const;
};

inline constexpr SavedPicks endless_picks{key::无尽模式_卡槽, 10};
inline constexpr SavedPicks level_picks{key::模式_卡槽, 9};
/// The cards that the roguelike's shop keeps for the next wave.
inline constexpr SavedPicks locked_picks{key::卡槽锁定, 10};
/// Locks count only for a full bar, which is one of at least this many cards.
inline constexpr int picks_of_a_lock = 9;
inline constexpr int price_of_a_lock = 500;

}  // namespace lawn
