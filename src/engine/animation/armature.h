#pragma once

#include <functional>
#include <list>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/render/drawable.h"

namespace lawn {

/// A drawing that moves: it plays one of its rig's animations at a time and delivers their frame events.
/// A frame advances only its clocks; the bones are posed when it is drawn. Its tint is `color`.
/// If nothing has been played by the time it starts, it plays `animation`.
class Armature final : public Drawable {
 public:
  static constexpr int as_authored = -1;

  /// Starts an animation from its beginning, also the one that is playing; the old one blends out in silence.
  /// A play count of 0 loops for ever. A name that the rig lacks changes nothing.
  void fade_in(Name name, float fade_time = as_authored, int play_count = as_authored);
  /// The same with no blend.
  void play(Name name, int play_count = as_authored) { fade_in(name, 0, play_count); }
  /// The animation last started, even if it has ended; empty if none.
  Name playing() const { return current_.animation ? current_.animation->name : Name(); }

  void set_time_scale(float scale) { time_scale = scale; }
  /// Says how fast it travels at time scale 1, in world units a second, so that its walks can keep step with the
  /// ground.
  void set_pace(float pace) { pace_ = pace; }

  /// Chooses one of a slot's pictures; -1 hides it and all that rides on it. An unknown slot is ignored.
  void set_display(Name slot, int index);
  /// What the slot shows now: as set, unless the playing animation keys it and may.
  int display(Name slot) const;
  /// Says which animation may key the slot's display: empty for any, its name for one, "null" for none.
  void set_controller(Name slot, Name controller);

  /// Calls `listener` with the name of each frame event for as long as `owner` lives.
  void listen(Component& owner, std::function<void(Name)> listener);

  /// Lets time pass, as every frame does.
  void advance(float seconds);

  void start() override;
  void check(Checker& checker) const override;
  void draw(DrawList& list) const override;

  const Rig* FIELD(rig);
  Name FIELD(animation);  ///< By default "stand0", if the rig has it.
  float FIELD(time_scale, 1);

 private:
  struct Playback {
    const Animation* animation = nullptr;
    float phase = 0;     ///< From 0 to 1 through the animation.
    int plays_left = 0;  ///< With this one; 0 for ever.
    std::size_t next_event = 0;
  };
  struct SlotState {
    int display = 0;
    Name controller;
  };
  struct Listener {
    Ref<Component> owner;
    std::function<void(Name)> call;
  };

  void animate() override;
  float phase_rate(const Animation& played) const;
  bool deliver_due_events();
  SlotState& slot_state(int bone);
  int shown_display(int bone) const;

  Playback current_;
  Playback fading_;
  float fade_time_ = 0;
  float fade_left_ = 0;
  float pace_ = 0;
  unsigned starts_ = 0;           ///< Counts fades, to notice one that a listener makes.
  std::vector<SlotState> slots_;  ///< By bone; empty until code sets one.
  std::list<Listener> listeners_;
};

}  // namespace lawn
