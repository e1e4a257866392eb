/*
 * Finds widgets by path and feeds taps and text to the input as a player's device would. A tap
 * goes from path to object to pixel, and then frames run until the input is drained. Callers can
 * therefore check the outcome as soon as a tap or typing returns.
 */
#include "tests/support/widget_test.h"

#include <stdexcept>

namespace lawn {

void WidgetTest::open(Name scene) {
  if (!world().load_scene_now(scene)) throw std::invalid_argument("no scene " + scene.str());
  run_frames(1);
}

// Returns the first active match in the world's order, else the first inactive one, and throws if
// there is neither.
Object& WidgetTest::at(std::string_view path) const {
  Object* inactive = nullptr;
  for (const auto& object : world().objects()) {
    Object* found = object->child(path);
    if (found && found->active()) return *found;
    if (!inactive) inactive = found;
  }
  if (!inactive) throw std::invalid_argument("no object " + std::string(path));
  return *inactive;
}

void WidgetTest::tap(const Object& object) {
  scroll_into_view(object);
  const std::optional<Vec2> point = tap_point(object);
  ASSERT_TRUE(point) << object.name << " is out of reach in " << world().scene_name();
  tap_pixel(*point);
}

void WidgetTest::tap_pixel(Vec2 pixel) {
  input().feed_tap(pixel);
  settle_input();
}

void WidgetTest::type_into(std::string_view path, std::string text) {
  // Cleared before the tap, so that the typed text replaces the old one instead of joining it.
  widget<InputField>(path).text.clear();
  tap(path);
  input().feed_text(std::move(text));
  settle_input();
}

void WidgetTest::settle_input() {
  while (input().has_pending_events()) run_frames(1);
  // One more frame lets the scene act on the last event.
  run_frames(1);
}

}  // namespace lawn
