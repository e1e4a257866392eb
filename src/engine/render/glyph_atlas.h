#pragma once

#include <compare>

#include "engine/base/math.h"

namespace lawn {

struct Texture;

/// One character at one size on the screen.
struct GlyphKey {
  char32_t code = 0;
  int pixels = 0;
  int outline = 0;  ///< Above 0: only its rim, this many pixels thick.
  bool bold = false;

  auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphImage {
  const Texture* texture = nullptr;  ///< Null if the character leaves no ink.
  Rect bounds{};                     ///< In pixels from the left end of its baseline.
  Rect uv{};
};

/// Rasterises a glyph on first use.
const GlyphImage& glyph_image(const GlyphKey& key);

/// Starts afresh if too many glyphs have piled up. Call it between frames.
void trim_glyph_atlas();

}  // namespace lawn
