/*
 * Implements how controls answer the pointer and how they look. Focus is held by the world's
 * `Pointer` system, which `Control` asks and sets. A tap or hold updates the control's state first
 * and then runs its calls, whereas the `set_value` paths run none. Drawing works from the current
 * value, and a dropdown uses `option_box` for both taps and drawing, so the options are hit where
 * they are seen.
 */
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widgets.h"

namespace lawn {

REGISTER(Button);
REGISTER(Slider);
REGISTER(Toggle);
REGISTER(Dropdown);

namespace {

constexpr Color dimmed_tint{0.7f, 0.69f, 0.67f};
constexpr Color pressed_tint{0.86f, 0.84f, 0.82f};
constexpr Color chosen_option_color{1, 0.79f, 0.24f, 0.55f};
constexpr float pressed_scale = 0.95f;
constexpr float option_margin = 12;

// Listeners on the object hear of the tap before the configured calls run.
void announce_tap(const Control& control, const std::vector<Call>& calls) {
  control.object().send(&TapListener::on_tapped);
  run_calls(calls);
}

// The side is the box's height: a box of 200 by 40 gives a square of 40 at the anchor.
Rect square_at(const Rect& box, Anchor anchor) { return aligned_in(box, Vec2(box.size().y), anchor); }

}  // namespace

bool Control::focused() const { return world().system<Pointer>().focus() == this; }

void Control::take_focus() { world().system<Pointer>().set_focus(this); }

void Control::drop_focus() { world().system<Pointer>().set_focus(nullptr); }

void Control::dress(Placement& placement) const {
  // The tint is multiplied in, and the canvas hands it down, so what lies beneath a disabled
  // control is dimmed with it.
  if (!interactable) placement.tint = placement.tint * dimmed_tint;
}

void Button::click() {
  if (interactable) announce_tap(*this, on_click);
}

void Button::dress(Placement& placement) const {
  // Without feedback a button is not even dimmed when it is disabled.
  if (!feedback) return;
  Control::dress(placement);
  if (!pressed()) return;
  placement.tint = placement.tint * pressed_tint;
  const Vec2 middle = placement.box.centre();
  // Shifting by the lost share of the middle makes the button shrink towards its middle, not its
  // origin: with the middle at 40, 2 + 0.95 * 40 is 40 again.
  placement.transform = placement.transform * Affine::from(middle * (1 - pressed_scale), 0, Vec2(pressed_scale));
}

void Slider::set_value(float wanted) {
  // NaN would pass into the value and spoil later comparisons, so the old value is kept.
  if (std::isnan(wanted)) return;
  // Rounding comes before the limits, so a limit of 2.5 can still give 2.5 with whole numbers on.
  // If `min` exceeds `max`, `min` wins.
  value = std::max(min, std::min(whole_numbers ? std::round(wanted) : wanted, max));
}

// The path of the knob's middle. Half a height is trimmed from either end to keep the knob inside:
// a box of 200 by 40 gives 20 to 180.
Rect Slider::travel(const Rect& box) const {
  const float radius = box.size().y / 2;
  return Padding{radius, 0, radius, 0}.inside(box);
}

void Slider::on_hold(Vec2 point, const Rect& box) {
  if (passive) return;
  const float before = value;
  const Rect way = travel(box);
  set_value(lerp_clamped(min, max, (point.x - way.min.x) / way.size().x));
  // Compared after rounding and limiting, so a hold that moves the pointer without moving the
  // value runs no calls.
  if (value != before) run_calls(on_change);
}

void Slider::draw(DrawList& list, const Placement& placement) const {
  const Rect& box = placement.box;
  // An empty range counts as share 0, which avoids dividing by zero.
  const float share = max > min ? std::clamp((value - min) / (max - min), 0.0f, 1.0f) : 0;
  const Rect way = travel(box);
  const Vec2 middle{lerp_clamped(way.min.x, way.max.x, share), way.centre().y};
  const float inset = knob ? box.size().y / 4 : 0;
  const Rect groove = Padding{inset, inset, inset, inset}.inside(box);
  // The bar runs half a groove height past the middle so that a full one meets the groove's end.
  // With a knob in a box of 200 by 40, the groove ends at 190 and the middle at 180, plus 10.
  const Rect covered{groove.min, {middle.x + groove.size().y / 2, groove.max.y}};

  if (track) list.image(track, groove, placement.transform, placement.tint);
  // At share 0 the bar would still be one groove height wide, so it is left out.
  if (bar && share > 0) list.image(bar, covered, placement.transform, placement.tint);
  if (knob) list.image(knob, Rect::around(middle, Vec2(box.size().y)), placement.transform, placement.tint);
}

void Toggle::on_tap(Vec2, const Placement&) {
  on = !on;
  announce_tap(*this, on_change);
}

void Toggle::draw(DrawList& list, const Placement& placement) const {
  const Rect square = square_at(placement.box, Anchor::left);
  if (box) list.image(box, square, placement.transform, placement.tint);
  if (mark && on) list.image(mark, square, placement.transform, placement.tint);
}

// Options open downwards unless the last one would fall below zero after the transform; then the
// whole list stands on top of the box. Option 0 is uppermost either way. With a box from 100 to
// 140, four options and no transform, the list would end at -60, so option 0 goes to 260 to 300.
Rect Dropdown::option_box(int index, const Placement& placement) const {
  const Rect& box = placement.box;
  const auto count = static_cast<float>(options.size());
  const float height = box.size().y;
  const bool fits_below = placement.transform.point({0, box.min.y - count * height}).y >= 0;
  const float top = (fits_below ? box.min.y : box.max.y + count * height) - static_cast<float>(index) * height;
  return {{box.min.x, top - height}, {box.max.x, top}};
}

void Dropdown::list_operations(Operations& operations) {
  operations.add_int("set_value", [this](int index) { value = index; });
}

// The first tap opens the list by taking focus. The next closes it wherever it lands, and changes
// the value only if it hits an option other than the current one.
void Dropdown::on_tap(Vec2 point, const Placement& placement) {
  if (!focused()) {
    take_focus();
    return announce_tap(*this, {});
  }
  drop_focus();
  for (int i = 0; i < std::ssize(options); ++i) {
    if (i == value || !option_box(i, placement).contains(point)) continue;
    value = i;
    return announce_tap(*this, on_change);
  }
}

void Dropdown::draw_option(DrawList& list, const Placement& placement, int index, const Rect& box) const {
  // The value may be set to any index, so one outside the options draws no text.
  if (index < 0 || index >= std::ssize(options)) return;
  const TextLayout layout = layout_text(options[index], {.size = size, .bold = true});
  list.text(layout, {box.min.x + option_margin, box.centre().y + layout.size.y / 2}, placement.transform,
            ink_color * placement.tint);
}

void Dropdown::draw(DrawList& list, const Placement& placement) const {
  draw_option(list, placement, value, placement.box);
  const Rect corner = Rect::around(square_at(placement.box, Anchor::right).centre(), Vec2(size));
  if (arrow) list.image(arrow, corner, placement.transform, placement.tint);
}

void Dropdown::draw_popup(DrawList& list, const Placement& placement) const {
  const int count = static_cast<int>(options.size());
  // The last option's lower corner and the first one's upper corner span the list. With no options
  // the two meet at the same height, and the sheet has none.
  list.image(sheet, {option_box(count - 1, placement).min, option_box(0, placement).max}, placement.transform);
  for (int i = 0; i < count; ++i) {
    const Rect box = option_box(i, placement);
    if (i == value) list.image({}, Padding{6, 6, 6, 6}.inside(box), placement.transform, chosen_option_color);
    draw_option(list, placement, i, box);
  }
}

}  // namespace lawn
