/*
 * Lays out and draws text and images, and moves the content of scroll views. Measuring and drawing
 * text share one cached layout through `layout_in`, which keeps the two in agreement. A scroll
 * view learns its range from `shift_for` while the canvas is arranged; drags and glides then keep
 * the offset within that range, and the bar is drawn from both.
 */
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets.h"

namespace lawn {

REGISTER(Text);
REGISTER(Image);
REGISTER(ScrollView);

namespace {

constexpr float smallest_text = 8;
constexpr float shrink_step = 0.95f;
constexpr float thickening = 0.022f;

constexpr float glide_left_after_a_second = 0.03f;
constexpr float slowest_glide = 30;  // Canvas units a second.
constexpr float bar_width = 5;

TextAlign line_alignment(Anchor anchor) {
  constexpr TextAlign alignments[] = {TextAlign::left, TextAlign::center, TextAlign::right};
  // Fractions of 0, 0.5 and 1 give the indices 0, 1 and 2.
  return alignments[static_cast<int>(fraction_of(anchor).x * 2)];
}

/// Wraps as narrowly as takes no further line, so that a centred text does not end in a lone character.
void even_out_lines(std::string_view text, TextLayout& layout) {
  TextStyle style = layout.style;
  // A text that falls short of the wrap width by two character sizes or more is left as it is.
  const bool may_have_wrapped = layout.size.x + 2 * style.size > style.wrap_width;
  if (!may_have_wrapped) return;
  // Narrows by one character size at a time and keeps the last layout that grew no taller. From a
  // width of 300 at size 20 it tries 280, 260 and so on. A wrap width of 0 goes negative at once
  // and ends the loop.
  for (style.wrap_width -= style.size; style.wrap_width > style.size; style.wrap_width -= style.size) {
    TextLayout narrower = layout_text(text, style);
    if (narrower.size.y > layout.size.y) return;
    layout = std::move(narrower);
  }
}

bool is_sliced(Sprite sprite) {
  const Insets& rim = sprite.frame()->slice;
  return rim.left + rim.top + rim.right + rim.bottom > 0;
}

// The part is in fractions of the image: an amount of 0.25 from the left covers 0 to 0.25 across,
// from the right 0.75 to 1.
Rect filled_part(Edge edge, float amount) {
  Rect part{{0, 0}, {1, 1}};
  const int axis = edge == Edge::left || edge == Edge::right ? 0 : 1;
  if (edge == Edge::left || edge == Edge::bottom) {
    part.max[axis] = amount;
  } else {
    part.min[axis] = 1 - amount;
  }
  return part;
}

}  // namespace

// The reference is to the cached layout, which a later call with another text, room or size
// overwrites.
const TextLayout& Text::layout_in(Vec2 box_size) const {
  Vec2 room = box_size - padding.total();
  // Growing text takes its height from the layout, so the box's height must not count as a limit
  // or cause a new layout.
  if (grow) room.y = 0;
  if (text == laid_out_text_ && room == laid_out_room_ && size == laid_out_size_) return layout_;
  laid_out_text_ = text;
  laid_out_room_ = room;
  laid_out_size_ = size;

  TextStyle style{size, wrap ? std::max(room.x, 0.0f) : 0, line_alignment(align), line_spacing, bold};
  layout_ = layout_text(text, style);
  // Shrinks in steps of 5% until the text fits. The limit is tested before a step, so the size can
  // end slightly below it: 8.2 becomes 7.79.
  while (shrink && !grow && style.size > smallest_text && (layout_.size.x > room.x || layout_.size.y > room.y)) {
    style.size *= shrink_step;
    layout_ = layout_text(text, style);
  }
  if (style.align == TextAlign::center) even_out_lines(text, layout_);
  return layout_;
}

void Text::draw(DrawList& list, const Placement& placement) const {
  if (text.empty()) return;
  const TextLayout& layout = layout_in(placement.box.size());
  const Rect box = aligned_in(padding.inside(placement.box), layout.size, align);
  // Thin strokes drown in an outline, so outlined text is thickened.
  const float weight = outline > 0 ? layout.style.size * thickening : 0;
  list.text(layout, {box.min.x, box.max.y}, placement.transform, color * placement.tint,
            {.outline = outline, .outline_color = outline_color * placement.tint, .weight = weight});
}

void Text::list_operations(Operations& operations) {
  operations.add_text("set_text", [this](const std::string& argument) { text = argument; });
}

void Image::draw(DrawList& list, const Placement& placement) const {
  // Written as a negation so that a NaN fill is turned away too.
  if (color.a <= 0 || !(fill > 0)) return;
  Rect box = padding.inside(placement.box);
  if (sprite && fit != Fit::stretch && !is_sliced(sprite)) {
    const Vec2 ratio = box.size() / sprite.bounds().size();
    // In a box of 200 by 100, a square sprite of 50 has ratios 4 and 2. Cover takes 4 and spills
    // over to 200 by 200, which is clipped below; otherwise 2 gives 100 by 100.
    const float scale = fit == Fit::cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    box = aligned_in(box, sprite.bounds().size() * scale, align);
  }
  const bool overflows = fit == Fit::cover;
  if (overflows) list.push_clip(padding.inside(placement.box), placement.transform);
  list.image(sprite, box, placement.transform, color * placement.tint,
             {.fill = filled_part(fill_from, std::min(fill, 1.0f))});
  if (overflows) list.pop_clip();
}

void ScrollView::scroll_to(float offset) {
  offset_ = std::clamp(offset, 0.0f, range_);
  velocity_ = 0;
  gliding_ = false;
}

void ScrollView::drag(Vec2 movement) {
  // Averaged, because a display and a touch screen do not report in step.
  const float velocity = (velocity_ + along(movement) / frame_time()) / 2;
  scroll_to(offset_ + along(movement));
  // Set after `scroll_to`, which clears the velocity.
  velocity_ = velocity;
}

void ScrollView::widget_step() {
  if (!gliding_) return;
  const float wanted = offset_ + velocity_ * frame_time();
  offset_ = std::clamp(wanted, 0.0f, range_);
  // The power makes the slowing independent of the frame rate: a glide at 1000 is down to 30 after
  // a second, however many frames that took.
  velocity_ *= std::pow(glide_left_after_a_second, frame_time());
  // An offset that differs from the wanted one has hit an end, and `scroll_to` stops the glide
  // there.
  if (offset_ != wanted || std::abs(velocity_) < slowest_glide) scroll_to(offset_);
}

// Content counts as overflowing only past the right or the bottom edge. With the box's bottom at
// -100 and the children's at -250 the range is 150, and an offset of 200 left from longer content
// drops to 150.
Vec2 ScrollView::shift_for(const Rect& children, const Rect& box) {
  constexpr float rounding = 0.01f;
  const float overflow = horizontal ? children.max.x - box.max.x : box.min.y - children.min.y;
  range_ = overflow > rounding ? overflow : 0;
  offset_ = std::min(offset_, range_);
  return horizontal ? Vec2{-offset_, 0} : Vec2{0, offset_};
}

void ScrollView::draw(DrawList& list, const Placement& placement) const {
  if (!can_scroll()) return;
  const Rect& box = placement.box;
  const float length = horizontal ? box.size().x : box.size().y;
  // The bar shows the visible share of the content. With a length of 100, a range of 300 and an
  // offset of 150 it runs from 37.5 to 62.5, measured from the top when vertical.
  const float from = length * offset_ / (length + range_);
  const float to = length * (offset_ + length) / (length + range_);
  const Rect bar = horizontal ? Rect{{box.min.x + from, box.min.y}, {box.min.x + to, box.min.y + bar_width}}
                              : Rect{{box.max.x - bar_width, box.max.y - to}, {box.max.x, box.max.y - from}};
  list.image({}, bar, placement.transform, bar_color * placement.tint);
}

}  // namespace lawn
