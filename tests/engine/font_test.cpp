/*
 * Checks text layout, decoding and the font's coverage of characters. Layouts are made at size 10,
 * so that a full-width character is 10 units wide and positions can be worked out by hand. Byte
 * offsets tie glyphs and carets back to the UTF-8 text.
 */
#include "engine/render/font.h"

#include "tests/support/engine_test.h"

namespace lawn {
namespace {

/// The text with a "|" wherever its layout starts a new line.
std::string with_breaks(std::string text, float characters_a_line) {
  const TextLayout layout = layout_text(text, {.size = 10, .wrap_width = 10 * characters_a_line});
  // Goes backwards because an insertion shifts the bytes after it, and the offsets of earlier
  // glyphs must stay valid.
  for (std::size_t i = layout.glyphs.size() - 1; i > 0; --i) {
    if (layout.glyphs[i].position.y != layout.glyphs[i - 1].position.y) text.insert(layout.glyphs[i].byte, "|");
  }
  return text;
}

TEST(Font, BreaksLinesWhereAReaderExpects) {
  EXPECT_EQ(with_breaks("僵尸来了快跑", 4), "僵尸来了|快跑");
  // Closing punctuation may not begin a line, so the character before it moves down with it.
  EXPECT_EQ(with_breaks("僵尸来了！快跑", 4), "僵尸来|了！快跑");
  EXPECT_EQ(with_breaks("僵尸来（夜）", 4), "僵尸来|（夜）");
  EXPECT_EQ(with_breaks("阳光值9975点", 4), "阳光值|9975点");
  EXPECT_EQ(with_breaks("lawn line", 3), "lawn |line");
  // A width of 0 turns wrapping off, and only the newlines break.
  EXPECT_EQ(with_breaks("草\n\n坪", 0), "草\n|\n|坪");
  // When not even one character fits, each gets a line, punctuation included.
  EXPECT_EQ(with_breaks("草坪。", 0.5f), "草|坪|。");
}

TEST(Font, MeasuresAlignsAndPlacesTheCaret) {
  const TextLayout layout = layout_text("草坪防线\n开始", {.size = 10, .align = TextAlign::center, .line_spacing = 2});
  // Four characters are 40 wide; two lines of 10 * 2 are 40 high.
  EXPECT_EQ(layout.size, Vec2(40, 40));
  EXPECT_EQ(layout.caret(3), Vec2(10, -10));
  // Byte 13 follows four 3-byte characters and the newline. The second line is 20 wide, so
  // centring starts it at 10.
  EXPECT_EQ(layout.caret(13), Vec2(10, -30));
  // An offset past the end gives the caret after the last character.
  EXPECT_EQ(layout.caret(99), Vec2(30, -30));
  EXPECT_EQ(layout_text("", {.size = 10, .line_spacing = 2}).caret(0), Vec2(0, -10));
}

TEST(Font, MalformedTextLosesOnlyItsBadBytes) {
  std::u32string read;
  for (std::string_view text = "\xE8\x8Dz\xFF草\xF0\x9F"; !text.empty();) read += take_character(text);
  // The cut-off pair, the stray byte and the unfinished tail give one replacement character each,
  // and the z survives.
  EXPECT_EQ(read, U"\uFFFDz\uFFFD草\uFFFD");
}

TEST(Font, ContentMayNotUseACharacterThatItLacks) {
  Content content("");
  content.log_faults(false);
  content.add_text("a.yaml", "settings game:\n  title: \"草坪\\n\\U0001F9DF\"");
  content.check_all();
  EXPECT_TRUE(std::ranges::any_of(content.faults(), [](const Fault& fault) {
    return fault.message() == "a.yaml:2: the font lacks \"\U0001F9DF\"";
  }));
}

}  // namespace
}  // namespace lawn
