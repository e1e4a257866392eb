#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/math.h"

union SDL_Event;

namespace lawn {

class Input;

/// Carries the system's mouse, touch, key and text events to the game's input, and its wish for text back.
class InputBridge {
 public:
  explicit InputBridge(Input& input) : input_(input) {}

  /// Sets the window's size, in the units of mouse events and in pixels.
  void resize(Vec2 points, Vec2 pixels);
  void feed(const SDL_Event& event);
  /// Shows or hides the on-screen keyboard or the input method, as the game wants.
  void update_text_entry();

 private:
  void feed_finger(const SDL_Event& event);
  void feed_key(const SDL_Event& event);
  Vec2 to_pixels(Vec2 share_of_window) const;

  Input& input_;
  Vec2 points_{1, 1};
  std::optional<std::int64_t> finger_;  ///< The one that is the pointer. Others that touch meanwhile are ignored.
  bool entering_text_ = false;
};

}  // namespace lawn
