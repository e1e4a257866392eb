/*
 * Decodes UTF-8, measures characters and lays text out in lines. layout_text first turns the bytes
 * into glyphs with advances, then cuts off and places one line after another, and finally aligns
 * them within the widest. Positions run right and down from the top left, with y negative below
 * it. Advances are measured once at a large size and scaled, so a layout does not depend on the
 * size at which glyphs are rasterised.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "engine/content/content.h"
#include "engine/render/typeface.h"

namespace lawn {
namespace {

using Glyphs = std::span<TextLayout::Glyph>;

constexpr int measuring_pixels = 1000;    // Large, as advances come in whole pixels.
constexpr float baseline_drop = 0.375f;   // From the middle of a Chinese character to its baseline, in sizes.
constexpr float wrap_tolerance = 1.001f;  // A text fits a box of its own measured width.
constexpr char32_t replacement = U'\uFFFD';

// Each weight is opened on first use and then kept.
TTF_Font* measuring_face(bool bold) {
  static std::array<Typeface, 2> faces{Typeface(nullptr, TTF_CloseFont), Typeface(nullptr, TTF_CloseFont)};
  if (!faces[bold]) faces[bold] = open_typeface(bold, measuring_pixels);
  return faces[bold].get();
}

bool is_blank(char32_t code) { return code == U' ' || code == U'\n'; }

// Latin words stay whole, while a line may break on either side of an ideograph. Closing marks
// never start a wrapped line and opening ones never end it. The space counts as closing, so it
// stays with the word before it.
bool may_break_between(char32_t before, char32_t after) {
  constexpr std::u32string_view closing = U" ，。、；：！？）》」』】”’…％,.;:!?)]%";
  constexpr std::u32string_view opening = U"（《「『【“‘([";
  constexpr char32_t first_ideograph = U'\u2E80';
  if (closing.find(after) != closing.npos || opening.find(before) != opening.npos) return false;
  return before == U' ' || before >= first_ideograph || after >= first_ideograph;
}

/// How many of the glyphs go on the next line: at least one.
std::size_t line_length(Glyphs glyphs, float wrap_width) {
  float width = 0;
  std::size_t last_break = 0;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i].code == U'\n') return i + 1;
    if (i > 0 && may_break_between(glyphs[i - 1].code, glyphs[i].code)) last_break = i;
    width += glyphs[i].advance;
    // Blanks may hang over the edge. With advances of 1 and a width of 3, "aa bb" overflows at the
    // first b and breaks before it, leaving the space on the first line.
    const bool overflows = wrap_width > 0 && width > wrap_width * wrap_tolerance && !is_blank(glyphs[i].code);
    // A word wider than the line is cut where it overflows. The first glyph is always taken, or
    // the caller's loop would not advance.
    if (overflows && i > 0) return last_break > 0 ? last_break : i;
  }
  return glyphs.size();
}

/// Sets a line's glyphs side by side from x = 0, and returns its width without the blanks at its end.
float place_line(Glyphs line, float baseline) {
  float pen = 0;
  float width = 0;
  for (auto& glyph : line) {
    glyph.position = {pen, baseline};
    pen += glyph.advance;
    if (!is_blank(glyph.code)) width = pen;
  }
  return width;
}

float share_of_slack(TextAlign align) {
  if (align == TextAlign::left) return 0;
  return align == TextAlign::center ? 0.5f : 1;
}

const TextCheck font_has_every_character([](const Node& text, Loader& loader) {
  for (std::string_view rest = text.text; !rest.empty();) {
    const std::string_view from = rest;
    const char32_t code = take_character(rest);
    // Control characters such as line breaks need no glyph, as they take no width.
    if (code < U' ' || has_glyph(code)) continue;
    loader.fault(text, "the font lacks \"" + std::string(from.substr(0, from.size() - rest.size())) + "\"");
  }
});

}  // namespace

Typeface open_typeface(bool bold, int pixels) {
  if (!TTF_WasInit()) TTF_Init();
  const std::string file = share_folder() + (bold ? "/fonts/LXGWWenKai-Bold.ttf" : "/fonts/LXGWWenKai-Regular.ttf");
  Typeface face(TTF_OpenFont(file.c_str(), pixels), TTF_CloseFont);
  if (!face) throw std::runtime_error("cannot open the font " + file);
  // Hinting would bend shapes and advances to each pixel size, and the advances measured at one
  // size would not fit the others.
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

// The text must not be empty. At least one byte is taken even from malformed input, so loops over
// a text end.
char32_t take_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones give the length: E4 B8 AD starts with three, keeps 4 from the first byte, and
  // gathers six bits from each of the others to give 4E2D.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return replacement;
  char32_t code = lead & (0x7Fu >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is left in place, as it may start the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

bool has_glyph(char32_t code) { return TTF_GlyphIsProvided32(measuring_face(false), code) != 0; }

float glyph_advance(char32_t code, bool bold) {
  if (code < U' ') return 0;
  static std::array<std::unordered_map<char32_t, float>, 2> advances;
  const auto [entry, is_new] = advances[bold].try_emplace(code);
  if (is_new) {
    int pixels = 0;
    TTF_GlyphMetrics32(measuring_face(bold), code, nullptr, nullptr, nullptr, nullptr, &pixels);
    // Kept as a fraction of the size: 600 pixels of 1000 become 0.6.
    entry->second = static_cast<float>(pixels) / measuring_pixels;
  }
  return entry->second;
}

TextLayout layout_text(std::string_view text, const TextStyle& style) {
  TextLayout layout;
  layout.style = style;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t byte = text.size() - rest.size();
    const char32_t code = take_character(rest);
    layout.glyphs.push_back({code, {}, glyph_advance(code, style.bold) * style.size, byte});
  }

  const float line_height = style.size * style.line_spacing;
  const float share = share_of_slack(style.align);
  for (Glyphs rest = layout.glyphs; !rest.empty();) {
    const Glyphs line = rest.first(line_length(rest, style.wrap_width));
    const float width = place_line(line, -(layout.size.y + line_height / 2 + baseline_drop * style.size));
    for (auto& glyph : line) glyph.position.x -= width * share;
    layout.size = {std::max(layout.size.x, width), layout.size.y + line_height};
    rest = rest.subspan(line.size());
  }
  // The widest line is known only now, so alignment takes two steps. Centred beside a line of 100,
  // one of 60 moved left by 30 above and moves right by 50 here, to start at 20.
  for (auto& glyph : layout.glyphs) glyph.position.x += layout.size.x * share;
  // An empty text still has the height of one line, in the middle of which caret() puts its mark.
  layout.size.y = std::max(layout.size.y, line_height);
  return layout;
}

Vec2 TextLayout::caret(std::size_t byte) const {
  if (glyphs.empty()) return {0, -size.y / 2};
  const Vec2 rise{0, baseline_drop * style.size};
  // Glyphs are in byte order, so this finds the first one at or after the byte. The rise lifts the
  // caret from the baseline to the middle of the characters.
  const auto next = std::ranges::lower_bound(glyphs, byte, {}, &Glyph::byte);
  if (next != glyphs.end()) return next->position + rise;
  return glyphs.back().position + Vec2{glyphs.back().advance, 0} + rise;
}

}  // namespace lawn
