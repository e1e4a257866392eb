/*
 * Translates SDL events into calls on the game's Input. Mouse positions in window points and
 * finger positions in shares of the window both become pixels counted from the bottom left. In the
 * other direction, update_text_entry() starts and stops SDL's text input when wants_text changes.
 * resize() must come before mouse events, as they are divided by the size it sets.
 */
#include "engine/platform/input_bridge.h"

#include <SDL.h>

#include <memory>

#include "engine/input/input.h"

namespace lawn {
namespace {

std::optional<Key> key_for(SDL_Keycode code) {
  // SDL's letter codes are consecutive, and Key's letters must be too: SDLK_c becomes Key::a + 2.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::a) + code - SDLK_a);
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::escape;
    case SDLK_SPACE: return Key::space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_BACKSPACE: return Key::backspace;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_UP: return Key::up;
    case SDLK_DOWN: return Key::down;
    case SDLK_LEFTBRACKET: return Key::left_bracket;
    case SDLK_RIGHTBRACKET: return Key::right_bracket;
    default: return std::nullopt;
  }
}

bool is_paste(const SDL_Keysym& key) {
  return key.sym == SDLK_PASTE || (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
         (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

std::string clipboard_text() {
  // SDL hands over this memory, so it is freed here once the text is copied.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace

void InputBridge::resize(Vec2 points, Vec2 pixels) {
  points_ = points;
  input_.screen_size = pixels;
}

void InputBridge::feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // While a finger is the pointer, the mouse must not pull it away.
      if (!finger_) input_.feed_move(to_pixels(Vec2(event.motion.x, event.motion.y) / points_));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (finger_ || event.button.button != SDL_BUTTON_LEFT) break;
      input_.feed_button(to_pixels(Vec2(event.button.x, event.button.y) / points_), event.button.state == SDL_PRESSED);
      break;
    case SDL_MOUSEWHEEL: input_.feed_wheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: feed_finger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: feed_key(event); break;
    case SDL_TEXTINPUT: input_.feed_text(event.text.text); break;
    case SDL_TEXTEDITING: input_.feed_composition(event.edit.text); break;
    case SDL_TEXTEDITING_EXT:
      input_.feed_composition(event.editExt.text);
      // The text of this event belongs to its receiver, so it is freed after use.
      SDL_free(event.editExt.text);
      break;
    default: break;
  }
}

void InputBridge::feed_finger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  if (event.type == SDL_FINGERDOWN && !finger_) finger_ = touch.fingerId;
  // Also drops moves and lifts while no finger is the pointer.
  if (finger_ != touch.fingerId) return;

  const Vec2 position = to_pixels({touch.x, touch.y});
  if (event.type == SDL_FINGERMOTION) return input_.feed_move(position, PointerKind::finger);
  input_.feed_button(position, event.type == SDL_FINGERDOWN, PointerKind::finger);
  // Cleared only after the lift is fed. Another finger that is still down has to touch anew to
  // become the pointer.
  if (event.type == SDL_FINGERUP) finger_.reset();
}

void InputBridge::feed_key(const SDL_Event& event) {
  const bool down = event.type == SDL_KEYDOWN;
  // Tested first, so that the V of a paste is not fed as a key press too.
  if (down && input_.wants_text && is_paste(event.key.keysym)) {
    input_.feed_text(clipboard_text());
  } else if (const auto key = key_for(event.key.keysym.sym)) {
    input_.feed_key(*key, down);
  }
}

void InputBridge::update_text_entry() {
  if (input_.wants_text) {
    const Vec2 scale = points_ / input_.screen_size;
    // SDL counts from the top and in points. On a screen 1440 pixels and 720 points high, an area
    // whose top is at 1000 gives (1440 - 1000) * 0.5 = 220.
    const glm::ivec2 top_left = Vec2{input_.text_area.min.x, input_.screen_size.y - input_.text_area.max.y} * scale;
    const glm::ivec2 size = input_.text_area.size() * scale;
    const SDL_Rect area{top_left.x, top_left.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
  }
  if (input_.wants_text == entering_text_) return;
  entering_text_ = input_.wants_text;
  if (entering_text_) return SDL_StartTextInput();
  SDL_StopTextInput();
  // Drops a word that was left half composed.
  input_.feed_composition("");
}

Vec2 InputBridge::to_pixels(Vec2 share_of_window) const {
  return Vec2{share_of_window.x, 1 - share_of_window.y} * input_.screen_size;
}

}  // namespace lawn
