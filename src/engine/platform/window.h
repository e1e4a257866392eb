#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/sprite.h"

struct SDL_Window;

namespace lawn {

/// A size written as "1280x720". Throws if it is not one that a screen could have.
Vec2 parse_screen_size(std::string_view text);

struct WindowOptions {
  std::string title = {};
  Sprite icon = {};
  Vec2 size{1, 1};
  bool offscreen = false;  ///< Never shown, and needs no display.
};

/// A window with a current OpenGL ES 3.0 context. Throws, with one line that says why, if there can be none.
class Window {
 public:
  explicit Window(const WindowOptions& options);

  /// The size of the picture, which on a high-density screen is more than `size_in_points()`.
  Vec2 size_in_pixels() const;
  /// The size in the units of mouse events.
  Vec2 size_in_points() const;

  /// Shows what was painted.
  void present();

 private:
  struct Video {
    explicit Video(bool offscreen);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace lawn
