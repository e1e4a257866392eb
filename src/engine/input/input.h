#pragma once

#include <bitset>
#include <deque>
#include <string>

#include "engine/base/math.h"

namespace lawn {

enum class Key {
  // clang-format off
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  // clang-format on
  escape,
  space,
  enter,
  backspace,
  left,
  right,
  up,
  down,
  left_bracket,
  right_bracket,
  count
};

enum class PointerKind { mouse, finger };

/// The pointer, the keys and typed text, as of this frame. Positions are in pixels from the screen's bottom left.
/// The platform or a test feeds events at any time; each frame takes as many as it can show,
/// so that a press and its release never fall in the same frame.
class Input {
 public:
  /// Where the mouse or the finger is, or last was.
  Vec2 pointer() const { return pointer_; }
  bool pointer_pressed() const { return pressed_; }
  bool pointer_held() const { return held_; }
  bool pointer_released() const { return released_; }
  /// A mouse hovers once it has been seen, a finger from its press frame through its release frame.
  bool pointer_hovers() const { return mouse_present_ || held_ || released_; }
  /// Wheel notches, positive away from the user.
  float wheel() const { return wheel_; }

  bool key_pressed(Key key) const { return keys_pressed_[static_cast<int>(key)]; }
  bool key_released(Key key) const { return keys_released_[static_cast<int>(key)]; }
  /// Pressed, or repeated by being held down.
  bool key_typed(Key key) const { return keys_typed_[static_cast<int>(key)]; }

  /// The text typed or pasted in this frame.
  const std::string& typed_text() const { return typed_text_; }
  /// What the input method is still composing.
  const std::string& composition() const { return composition_; }

  Vec2 screen_size{1280, 720};
  /// Set while a field wants text: the platform then shows the keyboard or the input method near `text_area`.
  bool wants_text = false;
  Rect text_area;

  void feed_move(Vec2 position, PointerKind kind = PointerKind::mouse);
  void feed_button(Vec2 position, bool down, PointerKind kind = PointerKind::mouse);
  /// A finger's press and release.
  void feed_tap(Vec2 position);
  void feed_wheel(float notches);
  /// A second `down` with no release between is a repeat.
  void feed_key(Key key, bool down);
  void feed_text(std::string text);
  void feed_composition(std::string text);
  bool has_pending_events() const { return !queue_.empty(); }

  void begin_frame();

 private:
  struct Event {
    enum class Type { move, button, wheel, key, text, composition } type;
    Vec2 position{0, 0};
    PointerKind kind = PointerKind::mouse;
    Key key = Key::count;
    bool down = false;
    float notches = 0;
    std::string text{};
  };
  using Keys = std::bitset<static_cast<int>(Key::count)>;

  bool must_wait(const Event& event) const;
  void apply(const Event& event);

  std::deque<Event> queue_;
  Vec2 pointer_{0, 0};
  bool pressed_ = false;
  bool held_ = false;
  bool released_ = false;
  bool mouse_present_ = false;
  float wheel_ = 0;
  Keys keys_pressed_, keys_held_, keys_released_, keys_typed_;
  std::string typed_text_;
  std::string composition_;
};

}  // namespace lawn
