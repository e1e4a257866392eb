#pragma once

#include "core/profile.h"

namespace lawn {

/// The growing up of a small mushroom. Twice, after three waking minutes each, it plays "cz" and swells.
class Growth {
 public:
  Clips FIELD(音效_长大);

 protected:
  static constexpr int most_growths = 2;

  static void declare_growth(Profile& profile);
  /// One frame of waiting for the next growth.
  void ripen(float seconds);
  /// Begins a growth that is due if the mushroom stands idle, or goes on with the one under way.
  void grow_when_due(Unit& mushroom) const;
  /// Answers the frame events of "cz". Returns whether this was the one at which it grew.
  bool grows_on(Name event, Unit& mushroom);

  int 成长层数 = 0;

 private:
  static constexpr float seconds_to_grow = 180;

  bool 开始成长 = false;
  float 成长体型 = 0;                ///< The size that it is swelling to.
  float 成长时间 = seconds_to_grow;  ///< Waking seconds until the next growth.
};

}  // namespace lawn
