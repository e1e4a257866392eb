#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace lawn {

/// One way of ill-treating the game, in rounds. A round depends on its number alone, so it can be played again.
class Abuse {
 public:
  virtual ~Abuse() = default;

  /// How many rounds the full form has.
  virtual int rounds() const = 0;
  virtual std::string title(int round) const = 0;
  /// Throws what it finds wrong.
  virtual void play(int round) = 0;
  /// What the rounds played so far add up to.
  virtual std::string summary() const = 0;
};

std::unique_ptr<Abuse> random_inputs();
std::unique_ptr<Abuse> all_fights();
std::unique_ptr<Abuse> kills_while_saving();

/// Chance for the abuser, which leaves the game's own random source alone.
class Dice : public Random {
 public:
  using Random::Random;

  bool one_in(int count) { return integer(0, count) == 0; }

  /// The list must not be empty.
  template <class List>
  auto among(const List& list) {
    return std::data(list)[integer(0, static_cast<int>(std::size(list)))];
  }
};

}  // namespace lawn
