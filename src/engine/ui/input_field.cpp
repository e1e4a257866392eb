/*
 * Edits one line of UTF-8 text. A tap puts the caret at the glyph boundary nearest the pointer and
 * takes the focus. While focused, a frame inserts what was typed, then handles the editing keys,
 * and runs `on_change` once if the text ended up different. Drawing splices the input method's
 * unfinished composition in at the caret without storing it in `text`. `caret_` is a byte offset
 * that goes stale when `text` is replaced, so the frame step and drawing both pull it back to a
 * character start first.
 */
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets.h"

namespace lawn {

REGISTER(InputField);

namespace {

constexpr Color placeholder_tint{1, 1, 1, 0.4f};
constexpr float stroke_width = 2;

// UTF-8 continuation bytes have the form 10xxxxxx: in "é", C3 A9, the second byte masks to 80 and
// the first to C0.
bool continues_character(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

// An offset past the end becomes the end, and one inside a character becomes its first byte. In
// "aé", 3 bytes long, 9 gives 3 and 2 gives 1.
std::size_t character_start(std::string_view text, std::size_t byte) {
  if (byte >= text.size()) return text.size();
  while (byte > 0 && continues_character(text[byte])) --byte;
  return byte;
}

std::size_t previous_character(std::string_view text, std::size_t byte) {
  return byte == 0 ? 0 : character_start(text, byte - 1);
}

// `take_character` shortens `rest` from the front, so what remains tells the new offset. `byte`
// must not exceed the size, or `substr` throws; at the end it stays put.
std::size_t next_character(std::string_view text, std::size_t byte) {
  std::string_view rest = text.substr(byte);
  if (!rest.empty()) take_character(rest);
  return text.size() - rest.size();
}

// Drops control characters, so line breaks and tabs in pasted text vanish, along with DEL and the
// Unicode replacement character.
bool is_printable(char32_t code) { return code >= U' ' && code != U'\x7f' && code != U'\xfffd'; }

}  // namespace

TextLayout InputField::lay_out(std::string_view shown) const {
  return layout_text(shown, {.size = size, .bold = true});
}

float InputField::left_edge(const TextLayout& layout, std::size_t caret, const Rect& room) const {
  // With a room 100 wide and the caret at 120, the overflow is 120 + 2 - 100 = 22. Starting the
  // text 22 further left puts the caret's right side exactly on the room's edge.
  const float overflow = focused() ? layout.caret(caret).x + stroke_width - room.size().x : 0;
  return room.min.x - std::max(overflow, 0.0f);
}

void InputField::list_operations(Operations& operations) {
  operations.add_text("set_text", [this](const std::string& argument) { text = argument; });
}

void InputField::on_tap(Vec2 point, const Placement& placement) {
  const TextLayout layout = lay_out(text);
  // Must come before `caret_` changes and the focus is taken: both affect the left edge, and the
  // tap was aimed at the text as it was drawn until now.
  const float x = point.x - left_edge(layout, caret_, padding.inside(placement.box));
  // Finds the first glyph whose middle lies right of the tap. For a glyph at 10 with advance 8 the
  // middle is 14, so a tap at 13 lands before it and one at 15 after it.
  const auto after = std::ranges::find_if(
      layout.glyphs, [x](const TextLayout::Glyph& glyph) { return x < glyph.position.x + glyph.advance / 2; });
  caret_ = after == layout.glyphs.end() ? text.size() : after->byte;
  take_focus();
  input().text_area = bounds_of(placement.box, placement.transform);
  input().wants_text = true;
}

void InputField::on_focused_frame() {
  input().wants_text = true;
  const std::string before = text;
  // `set_text` replaces the text without touching the caret.
  caret_ = character_start(text, caret_);
  insert(input().typed_text());
  // The keys belong to the input method while it composes, and in the frame in which it finishes.
  const bool was_composing = std::exchange(composing_, !input().composition().empty());
  if (!was_composing && !composing_) press_keys();
  if (text != before) run_calls(on_change);
}

void InputField::on_focus_lost() {
  input().wants_text = false;
  composing_ = false;
}

void InputField::insert(std::string_view typed) {
  // Counts characters by skipping continuation bytes. The result is signed and goes below zero if
  // the text is already longer than `max_length`, in which case nothing is inserted.
  auto room = max_length - std::ranges::count_if(text, std::not_fn(continues_character));
  while (!typed.empty() && room > 0) {
    const std::string_view from = typed;
    // Consumes the character even when it is rejected, so the loop advances and a dropped
    // character uses up no room.
    if (!is_printable(take_character(typed))) continue;
    const std::size_t bytes = from.size() - typed.size();
    text.insert(caret_, from.substr(0, bytes));
    caret_ += bytes;
    --room;
  }
}

void InputField::press_keys() {
  if (input().key_typed(Key::backspace)) {
    // The caret moves back first and `end` keeps its old place, so the whole character between
    // them is erased. At the start both are 0 and nothing goes.
    const std::size_t end = std::exchange(caret_, previous_character(text, caret_));
    text.erase(caret_, end - caret_);
  }
  if (input().key_typed(Key::left)) caret_ = previous_character(text, caret_);
  if (input().key_typed(Key::right)) caret_ = next_character(text, caret_);
  if (input().key_pressed(Key::enter) || input().key_pressed(Key::escape)) drop_focus();
}

void InputField::draw(DrawList& list, const Placement& placement) const {
  const Rect room = padding.inside(placement.box);
  const std::string_view composition = focused() ? std::string_view(input().composition()) : "";
  const std::size_t start = character_start(text, caret_);
  const std::size_t caret = start + composition.size();
  const std::string shown = std::string(text).insert(start, composition);
  const bool hinting = shown.empty() && !focused();
  // The caret offset belongs to `shown`, not to the placeholder. That does no harm, because a hint
  // appears only without the focus, when `left_edge` ignores the caret.
  const TextLayout layout = lay_out(hinting ? placeholder : shown);
  const Vec2 origin{left_edge(layout, caret, room), room.centre().y};
  const Color color = ink_color * placement.tint;

  list.push_clip(room, placement.transform);
  list.text(layout, origin + Vec2{0, layout.size.y / 2}, placement.transform,
            hinting ? color * placeholder_tint : color);
  if (focused()) {
    const Vec2 foot = origin + Vec2{layout.caret(caret).x, -size / 2};
    // Runs from the start of the composition to the caret, so it has no width when nothing is
    // being composed.
    const Rect underline{{origin.x + layout.caret(start).x, foot.y - stroke_width}, foot};
    list.image({}, underline, placement.transform, color);
    const bool blinked_on = std::fmod(clock_time(), 1.0f) < 0.6f;
    if (blinked_on) list.image({}, {foot, foot + Vec2{stroke_width, size}}, placement.transform, color);
  }
  list.pop_clip();
}

}  // namespace lawn
