#pragma once

#include <map>

#include "core/unit.h"

namespace lawn {

/// Throws unless every object's transform and every unit's chief values are finite.
void require_finite_world();
/// Builds the frame's draw list, and throws unless all its quads are finite.
void require_finite_picture();

/// Looks out for stuck units. A unit owes progress while it has no health left, while its animation is one that ends,
/// and while it is a walker with nobody to fight. It is stuck once it has owed for `patience` seconds of battle time in
/// which it was free to act, and has not moved, changed its state or sent a frame event. A dead one must be gone by
/// then.
class StuckWatch {
 public:
  static constexpr float patience = 40;

  /// To be called after each frame. A unit that comes back to life and falls again between two looks, as a plant
  /// that wakes among its killers may, owes afresh.
  void glance();
  /// To be called now and then, with the battle time that has passed since. Throws if a unit is stuck.
  void look(float seconds);
  /// The longest that any unit has now been owing.
  float longest_wait() const { return longest_wait_; }

 private:
  struct Sighting {
    Vec2 position;
    Name state;
    bool sent_event = false;
    bool lived = false;  ///< At a glance since the last look.
    float waited = 0;
  };

  Sighting& sighting_of(Unit& unit);

  std::map<std::uint64_t, Sighting> sightings_;  ///< By the serial of the unit's object.
  float longest_wait_ = 0;
};

}  // namespace lawn
