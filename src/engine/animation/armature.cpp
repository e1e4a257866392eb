/*
 * Runs the clocks of a rig's animations and draws the rig in the resulting pose. `fade_in` makes
 * an animation current and may keep the old one as `fading_`; `advance` moves both phases on and
 * hands the current one's events to the listeners. `draw` changes none of that: it samples the two
 * phases, blends them by the fade time left and solves the bones. A listener may start another
 * animation in the middle of `advance`, and `starts_` is how that is noticed.
 */
#include "engine/animation/armature.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/pose.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace lawn {
namespace {

/// Beyond these a walk would look stuck or blurred, which is worse than feet that slide.
constexpr float slowest_gait = 0.4f;
constexpr float fastest_gait = 5;

/// Halves a tint's hue and glare, though not its gloom, so that a figure keeps its features under frost or steady fire.
Color softened(Color tint) {
  // Takes the geometric mean of each channel and the capped grey. An even tint of 0.5 stays 0.5,
  // while an even 4 has its grey capped at 1 and becomes 2.
  const float grey = std::min((tint.r + tint.g + tint.b) / 3, 1.0f);
  const auto soften = [grey](float channel) { return std::sqrt(channel * grey); };
  return {soften(tint.r), soften(tint.g), soften(tint.b), tint.a};
}

}  // namespace

void Armature::start() {
  // Leaves alone whatever other code has played before the start.
  if (!current_.animation) play(animation.empty() ? Name("stand0") : animation);
}

void Armature::check(Checker& checker) const {
  // The default "stand0" is not checked, so a rig may do without it.
  if (rig && !animation.empty() && !rig->has_animation(animation)) {
    checker.fault("animation", "the rig " + rig->name.str() + " has no animation \"" + animation.str() + "\"");
  }
}

void Armature::fade_in(Name name, float fade_time, int play_count) {
  const Animation* next = rig ? rig->find_animation(name) : nullptr;
  if (!next) return;
  // While the old fade is young, the pose on screen is still mostly the one before it.
  if (fade_left_ <= fade_time_ / 2) fading_ = current_;
  // With nothing to fade from there is no blend, and a negative time stands for the animation's
  // own. `fade_left_` is above 0 only if `fading_` has an animation, which `advance` relies on.
  fade_left_ = fade_time_ = !fading_.animation ? 0 : fade_time < 0 ? next->fade_time : fade_time;
  // A given count is taken as it is, 0 meaning for ever. Otherwise a looping animation gets 0 and
  // any other a single play.
  current_ = {.animation = next, .plays_left = play_count >= 0 ? play_count : next->loops ? 0 : 1};
  ++starts_;
}

void Armature::listen(Component& owner, std::function<void(Name)> listener) {
  // Entries of dead owners are dropped here, when another is added; until then
  // `deliver_due_events` skips them.
  listeners_.remove_if([](const Listener& old) { return !old.owner; });
  listeners_.push_back({owner, std::move(listener)});
}

void Armature::animate() { advance(frame_time()); }

float Armature::phase_rate(const Animation& played) const {
  if (played.pace == 0 || pace_ == 0) return 1 / played.duration;
  // The stride on screen grows with the rig's scale, so the authored pace does too. A speed of 60
  // against a pace of 20 at scale 1.5 plays twice as fast; with a duration of 2 that is 1 phase a
  // second.
  return std::clamp(std::abs(pace_) / (played.pace * rig->scale), slowest_gait, fastest_gait) / played.duration;
}

void Armature::advance(float seconds) {
  constexpr float fastest = 1000;  // Each loop that is crossed takes work, and a time scale may come from typed text.
  const float elapsed = seconds * std::min(time_scale, fastest);
  // Written as a negation so that a NaN returns here as well.
  if (!current_.animation || !(elapsed > 0)) return;

  if (fade_left_ > 0) {
    fade_left_ -= elapsed;
    fading_.phase += elapsed * phase_rate(*fading_.animation);
    // A last play holds its end while it fades; others wrap round. No events are delivered for it.
    fading_.phase = fading_.plays_left == 1 ? std::min(fading_.phase, 1.0f) : fading_.phase - std::floor(fading_.phase);
  }

  current_.phase += elapsed * phase_rate(*current_.animation);
  // Events come before the wrap, so those near the end are not lost. From phase 2.3 with 3 plays
  // left, two full rounds are delivered, then the events up to 0.3 of the last play. If a listener
  // starts another animation, the loop ends and the time left over is not spent on it.
  while (deliver_due_events() && current_.phase >= 1) {
    if (current_.plays_left == 1) {
      current_.phase = 1;
      return;
    }
    if (current_.plays_left > 1) --current_.plays_left;
    current_.phase -= 1;
    current_.next_event = 0;
  }
}

/// False if a listener replaced the animation.
bool Armature::deliver_due_events() {
  const std::vector<Animation::Event>& events = current_.animation->events;
  // Comparing the count also catches a restart of the same animation, which its pointer would not
  // show.
  const unsigned starts = starts_;
  while (current_.next_event < events.size() && events[current_.next_event].phase <= current_.phase) {
    // Steps past the event before calling anyone, so a listener that calls `advance` does not get
    // it twice.
    const Name event = events[current_.next_event++].name;
    for (const Listener& listener : listeners_) {
      if (listener.owner) listener.call(event);
    }
    if (starts != starts_) return false;
  }
  return true;
}

Armature::SlotState& Armature::slot_state(int bone) {
  while (slots_.size() < rig->bones.size()) slots_.push_back({.display = rig->bones[slots_.size()].hidden ? -1 : 0});
  // The loop above has given each bone an entry, -1 for those the rig hides, so setting one slot
  // does not alter the others.
  return slots_[bone];
}

void Armature::set_display(Name slot, int index) {
  if (!rig) return;
  for (const int bone : rig->slot_bones(slot)) slot_state(bone).display = index;
}

void Armature::set_controller(Name slot, Name controller) {
  if (!rig) return;
  for (const int bone : rig->slot_bones(slot)) slot_state(bone).controller = controller;
}

int Armature::display(Name slot) const {
  return rig && rig->has_slot(slot) ? shown_display(rig->slot_bones(slot).front()) : -1;
}

int Armature::shown_display(int bone) const {
  // With no slot ever set, the rig's own default serves, which lets this stay const.
  const SlotState state = slots_.empty() ? SlotState{.display = rig->bones[bone].hidden ? -1 : 0} : slots_[bone];
  const Animation* played = current_.animation;
  if (!played || !(state.controller.empty() || state.controller == played->name)) return state.display;
  const auto track = std::ranges::find(played->displays, bone, &Animation::DisplayTrack::bone);
  if (track == played->displays.end()) return state.display;
  return static_cast<int>(track->curve.step_at(played->curve_phase(current_.phase)));
}

void Armature::draw(DrawList& list) const {
  if (!rig) return;
  // Scratch space, kept so that drawing does not allocate.
  static Pose pose, old_pose;
  static std::vector<int> displays;

  // The order matters: blending mixes channel values, and solving turns the result into
  // transforms.
  pose.sample(*rig, current_.animation, current_.phase);
  if (fade_left_ > 0) {
    old_pose.sample(*rig, fading_.animation, fading_.phase);
    // The share of the old pose falls from 1 to 0: with 0.03 left of 0.12 it is a quarter.
    pose.blend(old_pose, fade_left_ / fade_time_);
  }
  pose.solve(*rig);

  displays.clear();
  for (const Bone& bone : rig->bones) {
    // Parents come first, so the parent's entry is already there. Hiding a bone hides all that
    // hangs from it.
    const bool carried = bone.parent < 0 || displays[bone.parent] >= 0;
    displays.push_back(carried ? shown_display(static_cast<int>(displays.size())) : -1);
  }

  const Affine to_world = object().transform() * Affine::from({}, 0, Vec2{rig->scale});
  const Color tint = softened(color);
  for (const int index : rig->drawing_order) {
    if (displays[index] < 0 || pose.alpha(index) == 0) continue;
    const std::vector<Bone::Display>& pictures = rig->bones[index].displays;
    // An index beyond the last picture shows the last, so stage 2 on a bone with two pictures
    // draws picture 1.
    const auto& [sprite, anchor] = pictures[std::min<std::size_t>(displays[index], pictures.size() - 1)];
    list.sprite(sprite, to_world * pose.transform(index) * Affine{.origin = anchor},
                tint * Color{.a = pose.alpha(index)});
  }
}

REGISTER(Armature);

}  // namespace lawn
