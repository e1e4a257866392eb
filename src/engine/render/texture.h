#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lawn {

/// A page of pictures, as the game knows it. The renderer reads it when it is first drawn and remembers it by
/// address, so a texture never moves.
struct Texture {
  struct PlacedSheet {
    const Texture* sheet;
    int x, y;
  };

  std::string file;  ///< A PNG with straight alpha; empty for a page of glyphs or of sheets.
  int width = 0;     ///< Given for a baked sheet, whose sides are multiples of 8 and whose rim is empty.
  int height = 0;

  // A page of glyphs is a square of coverage values that fills up as the game runs; a shared page fills with sheets.
  int side = 0;
  std::vector<std::uint8_t> coverage = {};
  std::vector<PlacedSheet> sheets = {};
  int revision = 0;
};

/// Trades sharpness for speed. Levels 0 and 1 show the art in full; each further level halves its resolution.
void set_texture_limit(int level);
int texture_limit();

}  // namespace lawn
