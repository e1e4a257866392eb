/*
 * Builds the table of states and slots that a behaviour runs by, and answers from it. Declarations
 * chain through the State setters. Afterwards a state is looked up by name and its successor by
 * the event that arrived, while faults_of holds the same table against a rig.
 */
#include "core/profile.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/battle.h"
#include "engine/animation/rig.h"

namespace lawn {
namespace {

std::optional<Name> exit_of(const State& state, Name event) {
  const auto found = std::ranges::find(state.exits, event, &State::Exit::event);
  return found == state.exits.end() ? std::nullopt : std::optional(found->next);
}

void check_state(const State& state, const Rig& rig, std::vector<std::string>& faults) {
  const std::string_view name = state.animation().view();
  const Animation* animation = rig.find_animation(state.animation());
  if (!animation) {
    faults.push_back(fmt::format("has no animation {}", name));
    return;
  }
  // One-way: an animation that loops although its state does not ask for it is no fault.
  if (state.loops && !animation->loops) faults.push_back(fmt::format("must loop {}", name));
  for (const Name event : state.events) {
    if (!animation->has_event(event)) faults.push_back(fmt::format("must send {} in {}", event.view(), name));
  }
}

}  // namespace

float Pace::time_scale(const Unit& unit) const {
  float scale = unit.属性修正_全局速度 * (modifier ? unit.*modifier : 1) * game_speed();
  // A size of 0 stops the animation instead of dividing by zero. At size 2 and speeds of 1, a
  // range of 0.8 to 1.2 becomes 0.4 to 0.6.
  if (slower_when_large) scale = unit.属性修正_尺寸 == 0 ? 0 : scale / unit.属性修正_尺寸;
  return scale * (least == most ? least : random_float(least, most));
}

State& State::sends(Name event) {
  events.push_back(event);
  return *this;
}

State& State::until(Name event, Name next) {
  exits.push_back({event, next});
  // An exit is also a required event, so check_state reports a rig that could never leave the
  // state this way.
  return sends(event);
}

State& State::looping() {
  loops = true;
  return *this;
}

State& State::as(Role new_role) {
  role = new_role;
  return *this;
}

State& State::sorted_by(int offset) {
  sorting_offset = offset;
  return *this;
}

State& Profile::state(Name name, std::optional<Pace> pace) {
  drop_state(name);
  // The reference points into the vector, so finish chaining on it before the next declaration or
  // drop, which may move the elements. A redeclared state goes to the end, and so comes later in
  // the search of state_after.
  return states_.emplace_back(State{.name = name, .pace = pace});
}

void Profile::drop_state(Name name) {
  std::erase_if(states_, [name](const State& state) { return state.name == name; });
}

void Profile::slot(Name name, int displays) { slots_.push_back({name, displays}); }

const State& Profile::operator[](Name state) const {
  static const State undeclared;
  const auto found = std::ranges::find(states_, state, &State::name);
  return found == states_.end() ? undeclared : *found;
}

std::optional<Name> Profile::state_after(Name event, const State& current) const {
  if (const auto next = exit_of(current, event)) return next;
  for (const State& state : states_) {
    if (const auto next = exit_of(state, event)) return next;
  }
  return std::nullopt;
}

std::vector<std::string> Profile::faults_of(const Rig& rig) const {
  std::vector<std::string> faults;
  for (const State& state : states_) check_state(state, rig, faults);
  for (const Slot& slot : slots_) {
    for (int index = 0; index < slot.displays; ++index) {
      if (rig.has_display(slot.name, index)) continue;
      faults.push_back(fmt::format("has no display {} of a slot {}", index, slot.name.view()));
    }
  }
  return faults;
}

}  // namespace lawn
