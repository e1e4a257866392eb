/*
 * Turns taps and drags into input events and runs the world's frames until these are used up, so a
 * caller finds their effect in place on return. Points of the world and widgets are first turned
 * into pixels, and all taps end in tap_pixel.
 */
#include "tools/harness/hands.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"

namespace lawn {
namespace {

constexpr int frames_of_a_drag = 6;

// Emptying the queue keeps one gesture from running into the next.
void finish_gesture() {
  while (input().has_pending_events()) world().run_frame();
}

}  // namespace

void wait_frames(int count) {
  for (int i = 0; i < count; ++i) world().run_frame();
}

// Rounds to whole frames: at 60 frames a second, 0.5 gives 30, and less than half a frame gives
// none.
void wait_seconds(float seconds) { wait_frames(static_cast<int>(std::lround(seconds / frame_time()))); }

void tap_pixel(Vec2 pixel) {
  input().feed_tap(pixel);
  finish_gesture();
}

void tap_world(Vec2 point) { tap_pixel(world_to_screen(point)); }

bool tap(const Object& widget) {
  scroll_into_view(widget);
  // Asked for only after scrolling, which may move the widget.
  const std::optional<Vec2> point = tap_point(widget);
  if (point) tap_pixel(*point);
  return point.has_value();
}

void drag_world(Vec2 from, Vec2 to) {
  input().feed_button(world_to_screen(from), true, PointerKind::finger);
  for (int frame = 1; frame <= frames_of_a_drag; ++frame) {
    // A frame runs between the press and the first move, and between one move and the next, so
    // each is handled by itself.
    world().run_frame();
    const float share = static_cast<float>(frame) / frames_of_a_drag;
    input().feed_move(world_to_screen(lerp_clamped(from, to, share)), PointerKind::finger);
  }
  world().run_frame();
  input().feed_button(world_to_screen(to), false, PointerKind::finger);
  finish_gesture();
}

std::vector<Button*> buttons_calling(Name operation, std::optional<Name> argument) {
  std::vector<Button*> buttons = world().find_all<Button>();
  std::erase_if(buttons, [&](const Button* button) {
    return std::ranges::none_of(button->on_click, [&](const Call& call) {
      // Without an argument, the call's own is compared with itself, so every argument matches.
      return call.call == operation && call.argument == argument.value_or(call.argument);
    });
  });
  return buttons;
}

bool tap_button(Name operation, std::optional<Name> argument) {
  // Stops at the first tap that gets through, so at most one button is tapped.
  return std::ranges::any_of(buttons_calling(operation, argument),
                             [](const Button* button) { return button->interactable && tap(button->object()); });
}

}  // namespace lawn
