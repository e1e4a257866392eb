#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/name.h"
#include "engine/render/sprite.h"

namespace lawn {

class Content;

/// What an animation can do to a bone. Lengths are in art units and angles in degrees, both as in SVG.
enum class Channel { x, y, turn, lean, sx, sy, scale, squash, alpha, count };

struct Animation {
  struct Track {
    int bone;
    Channel channel;
    Curve curve;
  };
  struct DisplayTrack {
    int bone;
    Curve curve;
  };
  struct Event {
    Name name;
    float phase;
  };

  /// Where its curves are read at that phase.
  float curve_phase(float phase) const;
  bool has_event(Name event) const;

  Name name;
  float duration = 1;
  float fade_time = 0.12f;
  bool loops = false;
  float pace = 0;    ///< For a walk, the ground speed that it is drawn for.
  float amount = 1;  ///< Exaggerates or tames the motion.
  int repeat = 1;    ///< How often the curves run in one play.
  bool reverse = false;
  std::vector<Track> tracks;
  std::vector<DisplayTrack> displays;
  std::vector<Event> events;  ///< In order of phase.
};

/// A joint and the pictures that turn about it. One with no pictures only carries others.
struct Bone {
  enum class Joint {
    fixed,   ///< Moves, turns and stretches with its parent.
    loose,   ///< Its pivot follows the parent, but it keeps its own shape and attitude: a head on a bending stem.
    planted  ///< A leg: its pivot follows the parent, while x and y place its sole on the ground.
  };
  struct Display {
    Sprite sprite;
    Vec2 anchor;
  };

  Name name;
  int parent = -1;
  Joint joint = Joint::fixed;
  Vec2 pivot{0, 0};
  bool hidden = false;
  std::vector<Display> displays;
};

/// A drawing's bones, the slots by which the game knows them, and its animations. See docs/art.md.
struct Rig {
  /// The root, which carries all but the shadow.
  static constexpr int figure = 0;

  const Animation* find_animation(Name animation) const;
  bool has_animation(Name animation) const { return find_animation(animation) != nullptr; }
  /// Whether any animation carries the event.
  bool has_event(Name event) const;
  /// The bones behind a slot name; none if there is no such slot.
  std::span<const int> slot_bones(Name slot) const;
  bool has_slot(Name slot) const { return !slot_bones(slot).empty(); }
  /// Whether the slot has that picture. A slot that is deliberately left undrawn has every one.
  bool has_display(Name slot, int index) const;

  Name name;
  Sprite portrait;  ///< The whole rest pose.
  float scale = 1;
  std::vector<Bone> bones;  ///< Parents first.
  std::vector<int> drawing_order;
  std::vector<std::pair<Name, std::vector<int>>> slots;
  std::vector<Animation> animations;
};

/// The rig of that name, read on first use; null if the content has none, or no drawing for it.
const Rig* find_rig(Content& content, Name name);

void read_field(const Node& node, const Rig*& value, Loader& loader);

}  // namespace lawn
