/*
 * Turns pointer, wheel and focus into calls on controls and scroll views, just before the widget
 * step. The focused control has its frame first, then press, hold, release and wheel follow in
 * that order. A press picks a control and, where allowed, a scroll view around the pointer. Once
 * the pointer wanders past the threshold, the view takes over and the control is let go, so no tap
 * follows. The free functions answer where an object lies and what a pixel hits, from placements
 * that the canvas arranges anew for each query.
 */
#include "engine/ui/pointer.h"

#include <ranges>
#include <tuple>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"

namespace lawn {
namespace {

constexpr float drag_threshold = 12;  // Canvas units that a press may wander and still be a tap.
constexpr float wheel_step = 90;

/// A pixel in the space that the canvas's placements lead to.
Vec2 on_canvas(const Canvas& canvas, Vec2 pixel) { return canvas.world_space ? screen_to_world(pixel) : pixel; }

Vec2 local_point(const Placement& placement, Vec2 pixel) {
  return placement.transform.inverse().point(on_canvas(*placement.object->get_above<Canvas>(), pixel));
}

Rect in_pixels(const Object& object, const Rect& box) {
  return object.get_above<Canvas>()->world_space ? Rect{world_to_screen(box.min), world_to_screen(box.max)} : box;
}

// On a world-space canvas only controls block, so an image there lets the pointer through.
// Disabled widgets do not block on either kind.
bool blocks_pointer(const Object& object, const Canvas& canvas) {
  return std::ranges::any_of(object.components(), [&](const auto& component) {
    const Widget* widget = canvas.world_space ? component->type().template cast<Control>(*component)
                                              : component->type().template cast<Widget>(*component);
    return widget && widget->enabled && widget->blocks_pointer();
  });
}

Object* topmost_blocker(const Canvas& canvas, Vec2 pixel) {
  const Vec2 point = on_canvas(canvas, pixel);
  const std::vector<Placement> placements = canvas.arrange();
  // Goes backwards because later placements lie on top. The clip is tested in canvas space, but
  // the box in the object's own space, hence the inverse.
  for (auto it = placements.rbegin(); it != placements.rend(); ++it) {
    const bool inside =
        (!it->clip || it->clip->contains(point)) && it->box.contains(it->transform.inverse().point(point));
    if (inside && blocks_pointer(*it->object, canvas)) return it->object;
  }
  return nullptr;
}

/// The nearest `T` at or above an object, on the same canvas.
template <class T>
T* owner_of(const Object* object) {
  // A disabled match is passed over and the search goes on upward. The canvas's own object is
  // still tried before the loop stops.
  for (; object; object = object->parent()) {
    if (T* match = object->get<T>(); match && match->enabled) return match;
    if (object->get<Canvas>()) break;
  }
  return nullptr;
}

/// The innermost view under the pointer that has anything to scroll.
ScrollView* view_under_pointer() {
  // A view with nothing to scroll is skipped in favour of the one around it, so a short list
  // inside a long page still scrolls the page.
  ScrollView* view = owner_of<ScrollView>(widget_at(input().pointer()));
  while (view && !view->can_scroll()) view = owner_of<ScrollView>(view->object().parent());
  return view;
}

bool is_within(const Object* object, const Object& ancestor) {
  while (object && object != &ancestor) object = object->parent();
  return object != nullptr;
}

/// How far a view must scroll to show the span from `first` to `last`, when it shows from 0 to `length`.
float shortfall(float first, float last, float length) { return std::min(first, std::max(last - length, 0.0f)); }

}  // namespace

std::optional<Placement> placement_of(const Object& object) {
  const Canvas* canvas = object.get_above<Canvas>();
  if (!canvas || !object.active()) return std::nullopt;
  const std::vector<Placement> placements = canvas->arrange();
  return *std::ranges::find(placements, &object, &Placement::object);
}

std::optional<Rect> screen_box(const Object& object) {
  const auto placement = placement_of(object);
  if (!placement) return std::nullopt;
  return in_pixels(object, bounds_of(placement->box, placement->transform));
}

Object* widget_at(Vec2 pixel) {
  std::vector<Canvas*> canvases = world().find_all<Canvas>();
  // Sorts in descending order: `on_screen()` decides first, then the canvas's order, and the
  // serial settles ties.
  std::ranges::sort(canvases, std::greater{}, [](const Canvas* canvas) {
    return std::tuple(canvas->on_screen(), canvas->order, canvas->object().serial());
  });
  for (const Canvas* canvas : canvases) {
    if (Object* object = canvas->enabled ? topmost_blocker(*canvas, pixel) : nullptr) return object;
  }
  return nullptr;
}

std::optional<Vec2> tap_point(const Object& object) {
  const auto placement = placement_of(object);
  if (!placement) return std::nullopt;
  const Rect box = bounds_of(placement->box, placement->transform);
  // The clip applies in canvas space, so it is cut before the conversion to pixels, and the
  // screen's edges after it.
  const Rect seen =
      intersection(in_pixels(object, intersection(box, placement->clip.value_or(box))), {{0, 0}, input().screen_size});
  // Boxes that do not meet give a negative size, which this catches too. A hit on a descendant
  // counts as reaching the object.
  if (seen.size().x <= 0 || seen.size().y <= 0 || !is_within(widget_at(seen.centre()), object)) return std::nullopt;
  return seen.centre();
}

void scroll_into_view(const Object& object) {
  // Goes from the innermost view outward and fetches the placements again each time, because
  // scrolling one view moves the object within the next.
  for (ScrollView* view = owner_of<ScrollView>(object.parent()); view;
       view = owner_of<ScrollView>(view->object().parent())) {
    const auto inner = placement_of(object);
    const auto outer = placement_of(view->object());
    if (!inner || !outer) return;
    const Rect box = bounds_of(inner->box, outer->transform.inverse() * inner->transform);
    const Rect& room = outer->box;
    // In a view 100 long, a span from 120 to 150 needs 50, one from -20 to 10 needs -20, and one
    // from 10 to 40 nothing. A span longer than the view, from 30 to 200, needs 30, which shows
    // its start. Vertical spans are measured down from the top, as the offset is.
    const float distance = view->horizontal ? shortfall(box.min.x - room.min.x, box.max.x - room.min.x, room.size().x)
                                            : shortfall(room.max.y - box.max.y, room.max.y - box.min.y, room.size().y);
    view->scroll_to(view->offset() + distance);
  }
}

void Pointer::set_focus(Control* control) {
  // The new focus is in place before the old control hears of its loss. Setting the same control
  // again notifies nobody.
  Control* previous = std::exchange(focus_, control);
  if (previous && previous != control) previous->on_focus_lost();
}

void Pointer::before(Phase phase) {
  if (phase != Phase::widget_step) return;
  keep_focus();
  if (input().pointer_pressed()) press();
  // Also runs in the frame of the release, so that `pressed_` and the drag reflect the final
  // position before `release` decides whether this was a tap.
  if (input().pointer_held() || input().pointer_released()) hold();
  if (input().pointer_released()) release();
  if (input().wheel() != 0) turn_wheel();
}

void Pointer::keep_focus() {
  // Cleared each frame and set again by a focused input field, so the request ends as soon as no
  // field renews it.
  input().wants_text = false;
  if (!focus_) return;
  if (focus_->object().active() && focus_->interactable) {
    focus_->on_focused_frame();
  } else {
    set_focus(nullptr);
  }
}

Control* Pointer::control_under_pointer() const {
  // An open pop-up gets the press wherever the pointer is, even outside its own box.
  if (focus_ && focus_->is_popup()) return focus_;
  Control* control = owner_of<Control>(widget_at(input().pointer()));
  return control && control->interactable ? control : nullptr;
}

void Pointer::press() {
  forget_control();
  control_ = control_under_pointer();
  if (control_ != focus_) set_focus(nullptr);

  // After the line above, any remaining focus is on `control_` itself, so the last condition means
  // a pop-up that is already open. A closed one still lets a drag scroll the list around it.
  const bool may_scroll = !control_ || !(control_->keeps_drags() || (control_->is_popup() && focus_));
  view_ = may_scroll ? view_under_pointer() : nullptr;
  drag_origin_ = input().pointer();
  dragging_ = false;
  if (view_ && view_->gliding()) {
    // A touch that catches a gliding list only stops it.
    view_->scroll_to(view_->offset());
    forget_control();
  }
}

void Pointer::hold() {
  // Comes first because a drag that begins here lets go of the control, which must then get no
  // further hold.
  if (view_) follow_drag();
  if (!control_) return;
  const auto placement = placement_of(control_->object());
  if (!placement || !control_->interactable) return forget_control();
  // Judged anew each frame: sliding off the control cancels the tap, and sliding back on restores
  // it.
  control_->pressed_ = control_under_pointer() == control_;
  control_->on_hold(local_point(*placement, input().pointer()), placement->box);
}

void Pointer::follow_drag() {
  const auto placement = placement_of(view_->object());
  if (!placement) return;
  // Converts both pixels with the same placement, giving the movement in the view's own units.
  // Only the part along the scrolling axis counts towards the threshold, so sideways wandering in
  // a vertical list still allows a tap.
  const Vec2 movement = local_point(*placement, input().pointer()) - local_point(*placement, drag_origin_);
  if (!dragging_ && std::abs(view_->along(movement)) < drag_threshold) return;
  dragging_ = true;
  forget_control();
  view_->drag(movement);
  // From here on each frame passes only its own movement; the first drag passes the whole way
  // since the press.
  drag_origin_ = input().pointer();
}

void Pointer::release() {
  if (view_ && dragging_) view_->let_go();
  view_ = nullptr;
  // Must be read before `forget_control` clears `pressed_`. The press is then over by the time
  // `on_tap` runs.
  Control* tapped = control_ && control_->pressed_ ? control_.get() : nullptr;
  forget_control();
  if (const auto placement = tapped ? placement_of(tapped->object()) : std::nullopt) {
    tapped->on_tap(local_point(*placement, input().pointer()), *placement);
  }
}

void Pointer::turn_wheel() {
  if (ScrollView* view = view_under_pointer()) {
    // A positive wheel scrolls back: from an offset of 200, a wheel of 1 asks for 110.
    view->scroll_to(view->offset() - input().wheel() * wheel_step);
  }
}

void Pointer::forget_control() {
  // The flag has to be cleared while the control is still known, or it would go on reporting
  // itself as pressed.
  if (control_) control_->pressed_ = false;
  control_ = nullptr;
}

}  // namespace lawn
