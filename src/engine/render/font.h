#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace lawn {

enum class TextAlign { left, center, right };

struct TextStyle {
  float size = 24;       ///< The width of a Chinese character, in the caller's units.
  float wrap_width = 0;  ///< 0 breaks lines only at "\n".
  TextAlign align = TextAlign::left;
  float line_spacing = 1.25f;  ///< From one line to the next, in sizes.
  bool bold = false;
};

/// A text broken into lines and measured. Its box has its top left corner at (0, 0), so y is negative inside it.
struct TextLayout {
  struct Glyph {
    char32_t code;
    Vec2 position;  ///< The left end of its baseline.
    float advance;
    std::size_t byte;  ///< Where it starts in the text.
  };

  TextStyle style;
  Vec2 size{};  ///< As wide as the longest line; the others are aligned within that.
  std::vector<Glyph> glyphs;

  /// The middle of a caret that stands before the given byte of the text, or at its end.
  Vec2 caret(std::size_t byte) const;
};

/// Lays out UTF-8. Lines break between Chinese characters and between words, but never before closing punctuation.
TextLayout layout_text(std::string_view text, const TextStyle& style);

/// How far one character moves the pen, in sizes.
float glyph_advance(char32_t code, bool bold = false);
bool has_glyph(char32_t code);

/// Removes and returns the first character of a text that is not empty. A malformed byte reads as U+FFFD.
char32_t take_character(std::string_view& text);

}  // namespace lawn
