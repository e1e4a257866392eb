#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lawn {

class DrawList;

/// A painted picture in memory.
struct Screenshot {
  struct Pixel {
    std::uint8_t r, g, b, a;
  };

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  ///< Row by row from the bottom, like screen coordinates.

  Pixel at(int x, int y) const { return pixels[y * width + x]; }
  /// Writes a PNG. Throws if it cannot.
  void save(const std::string& file) const;
};

/// Paints a list just as the game would, but with no display. For programs that have no window of their own.
Screenshot take_screenshot(const DrawList& list);
/// The current world, at the screen size that its input holds.
Screenshot take_screenshot();

}  // namespace lawn
