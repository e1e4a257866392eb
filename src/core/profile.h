#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/unit.h"

namespace lawn {

struct Rig;

/// How fast an animation runs: the game speed, times the unit's global speed, times what is given here.
struct Pace {
  float Unit::*modifier = nullptr;
  float least = 0.8f;  ///< A factor is drawn from this range in every frame, so that a crowd falls out of step.
  float most = 1.2f;
  bool slower_when_large = false;

  constexpr Pace between(float from, float to) const { return {modifier, from, to, slower_when_large}; }
  constexpr Pace times(float factor) const { return between(least * factor, most * factor); }
  constexpr Pace exactly(float factor) const { return between(factor, factor); }

  float time_scale(const Unit& unit) const;
};

namespace pace {
inline constexpr Pace plain;
inline constexpr Pace idle{.modifier = &Unit::属性修正_移动速度};
inline constexpr Pace walk{.modifier = &Unit::属性修正_移动速度, .slower_when_large = true};
inline constexpr Pace attack{.modifier = &Unit::属性修正_攻击速度};
}  // namespace pace

/// What a state is to its skeleton, whatever its name.
enum class Role {
  other,
  stand,
  walk,
  attack,   ///< Given up by a unit that may not attack.
  barrage,  ///< An attack that a zombie also gives up when it loses its target.
  bite,     ///< A barrage that does its damage in every frame.
};

/// One state of a behaviour, and what its animation must provide.
struct State {
  struct Exit {
    Name event;
    Name next;
  };

  Name name;
  std::optional<Pace> pace;  ///< Without one, the time scale stays as it was.
  Role role = Role::other;
  std::vector<Name> events;
  std::vector<Exit> exits;
  int sorting_offset = 0;
  bool loops = false;

  Name animation() const { return name + "0"; }

  /// The animation must send this event.
  State& sends(Name event);
  /// The animation must send this event, which leads to the state `next` whenever it arrives.
  State& until(Name event, Name next = "stand");
  /// The animation must loop.
  State& looping();
  State& as(Role new_role);
  /// Added to the drawing order during this state.
  State& sorted_by(int offset);
};

/// Whether a behaviour looks for targets. One that is `staggered_only` has no scan but takes a turn of the scan clock.
enum class Scanning { none, staggered_only, timed };

/// What is the same for every unit of one behaviour class. The behaviour runs by it, and the content check holds the
/// rig of every template that carries the class to it.
class Profile {
 public:
  Name first_state = "stand";
  Scanning scanning = Scanning::none;
  int sorting_offset = 0;

  /// Declares a state, in place of any earlier one of that name.
  State& state(Name name, std::optional<Pace> pace);
  /// Takes back a state that the family declared.
  void drop_state(Name name);
  /// Declares a slot that the code sets, to displays below `displays`.
  void slot(Name name, int displays = 1);

  /// A state that was never declared has no name, no pace and no role.
  const State& operator[](Name state) const;
  bool has_state(Name state) const { return (*this)[state].name == state; }
  /// The state that a frame event leads to, if it is the exit of any. The exits of `current` come first.
  std::optional<Name> state_after(Name event, const State& current) const;
  /// What the rig fails to provide, one sentence a fault.
  std::vector<std::string> faults_of(const Rig& rig) const;

 private:
  struct Slot {
    Name name;
    int displays = 1;
  };

  std::vector<State> states_;
  std::vector<Slot> slots_;
};

}  // namespace lawn
