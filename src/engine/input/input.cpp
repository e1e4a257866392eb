/*
 * Queues input events as they come and deals them out to frames in their order. Each frame first
 * clears what lasted one frame, then applies events from the front of the queue until one would
 * hide or confuse what the frame already shows. That event and all behind it wait for a later
 * frame. What is held, the pointer's place and the composition carry over between frames.
 */
#include "engine/input/input.h"

#include <utility>

namespace lawn {

void Input::feed_move(Vec2 position, PointerKind kind) {
  queue_.push_back({.type = Event::Type::move, .position = position, .kind = kind});
}

void Input::feed_button(Vec2 position, bool down, PointerKind kind) {
  queue_.push_back({.type = Event::Type::button, .position = position, .kind = kind, .down = down});
}

void Input::feed_tap(Vec2 position) {
  // Both events are queued together, but the release waits for the frame after the press.
  feed_button(position, true, PointerKind::finger);
  feed_button(position, false, PointerKind::finger);
}

void Input::feed_wheel(float notches) { queue_.push_back({.type = Event::Type::wheel, .notches = notches}); }

void Input::feed_key(Key key, bool down) { queue_.push_back({.type = Event::Type::key, .key = key, .down = down}); }

void Input::feed_text(std::string text) { queue_.push_back({.type = Event::Type::text, .text = std::move(text)}); }

void Input::feed_composition(std::string text) {
  queue_.push_back({.type = Event::Type::composition, .text = std::move(text)});
}

void Input::begin_frame() {
  pressed_ = released_ = false;
  wheel_ = 0;
  keys_pressed_.reset();
  keys_released_.reset();
  keys_typed_.reset();
  typed_text_.clear();

  // Stops at the first event that must wait, even if a later one could go now, since overtaking
  // would change the order.
  for (; !queue_.empty() && !must_wait(queue_.front()); queue_.pop_front()) apply(queue_.front());
}

bool Input::must_wait(const Event& event) const {
  switch (event.type) {
    // The frame of a press or a release sees the pointer where that happened.
    case Event::Type::move:
    case Event::Type::button: return pressed_ || released_;
    case Event::Type::key: {
      const int key = static_cast<int>(event.key);
      // A key waits only for itself or for text, so two different keys may go down in the same
      // frame, but "down, up" of one key takes two.
      return keys_typed_[key] || keys_released_[key] || !typed_text_.empty();
    }
    // Text and editing keys keep their order by never sharing a frame.
    case Event::Type::text: return key_typed(Key::backspace) || key_typed(Key::enter);
    default: return false;
  }
}

void Input::apply(const Event& event) {
  switch (event.type) {
    case Event::Type::button:
      // Only a change counts: a second down while held is no new press. Assigning loses nothing,
      // as must_wait keeps a button back once either flag is set.
      pressed_ = event.down && !held_;
      released_ = !event.down && held_;
      held_ = event.down;
      [[fallthrough]];
    case Event::Type::move:
      // A button event moves the pointer too, so a tap needs no move before it.
      pointer_ = event.position;
      mouse_present_ = event.kind == PointerKind::mouse;
      break;
    case Event::Type::wheel: wheel_ += event.notches; break;
    case Event::Type::key: {
      const int key = static_cast<int>(event.key);
      // Both lines need the old held state, so it is updated after them. A repeated down is
      // therefore typed but not pressed.
      keys_pressed_[key] = event.down && !keys_held_[key];
      keys_released_[key] = !event.down && keys_held_[key];
      keys_typed_[key] = keys_held_[key] = event.down;
      break;
    }
    case Event::Type::text:
      typed_text_ += event.text;
      // Text that arrives ends the composition it came from.
      composition_.clear();
      break;
    case Event::Type::composition: composition_ = event.text; break;
  }
}

}  // namespace lawn
