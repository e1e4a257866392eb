/*
 * Works out where boxes lie on a canvas, with y pointing up. Anchors become fractions of a box,
 * and those fractions share out whatever space is left over. `Layout::line_up` cuts the children
 * into lines, measures the whole block in a first pass and places the boxes in a second. The boxes
 * must come in with their final sizes, since only their positions are replaced.
 */
#include "engine/ui/layout.h"

#include <glm/common.hpp>

namespace lawn {

REGISTER(Area);
REGISTER(Layout);

namespace {

Vec2 line_size(std::span<const Rect> line, float gap) {
  // Starting at minus one gap leaves gaps only between boxes: widths 10 and 20 with a gap of 5
  // give -5 + 15 + 25 = 35.
  Vec2 size{-gap, 0};
  for (const Rect& box : line) size = {size.x + gap + box.size().x, std::max(size.y, box.size().y)};
  return size;
}

}  // namespace

// Relies on `Anchor` listing three columns per row, from the top row down. `right` is 5, so column
// 2 and row 1, which gives (1, 0.5).
Vec2 fraction_of(Anchor anchor) {
  const int column = static_cast<int>(anchor) % 3;
  const int row = static_cast<int>(anchor) / 3;
  return Vec2(column, 2 - row) * 0.5f;
}

Rect aligned_in(const Rect& room, Vec2 size, Anchor anchor) {
  const Vec2 min = room.min + (room.size() - size) * fraction_of(anchor);
  return {min, min + size};
}

Rect bounds_of(const Rect& box, const Affine& transform) {
  const Vec2 size = box.size();
  // The absolute axes give the extent whichever way the box is turned: 40 by 10 after a quarter
  // turn becomes 10 by 40.
  return Rect::around(transform.point(box.centre()), glm::abs(transform.x) * size.x + glm::abs(transform.y) * size.y);
}

Rect intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

void read_field(const Node& node, Padding& value, Loader& loader) {
  std::vector<float> sides;
  read_field(node, sides, loader);
  const std::size_t count = sides.size();
  if (count != 1 && count != 2 && count != 4) return loader.fault(node, "a padding has 1, 2 or 4 numbers");
  // The remainder repeats a short list: `[12, 4]` gives left 12, top 4, right 12, bottom 4.
  value = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

std::size_t Layout::boxes_per_line(std::span<const Rect> boxes, float width) const {
  if (flow == Flow::row) return boxes.size();
  if (flow == Flow::column) return 1;
  if (columns > 0) return columns;
  // The first box stands for all of them, so `boxes` must not be empty. A width of 320, a gap of
  // 10 and a first box of 100 give 330 / 110 = 3. The lower bounds prevent a division by zero and
  // a line of no boxes, with which `line_up` would never advance.
  const float pitch = std::max(boxes.front().size().x + gap.x, 1.0f);
  return static_cast<std::size_t>(std::max((width + gap.x) / pitch, 1.0f));
}

Rect Layout::line_up(std::span<Rect> boxes, const Rect& room) const {
  if (boxes.empty()) return aligned_in(room, padding.total(), align);
  const Rect inner = padding.inside(room);
  const std::size_t per_line = boxes_per_line(boxes, inner.size().x);
  const auto line_at = [&](std::size_t first) {
    return boxes.subspan(first, std::min(per_line, boxes.size() - first));
  };

  Vec2 block{0, -gap.y};
  for (std::size_t first = 0; first < boxes.size(); first += per_line) {
    const Vec2 size = line_size(line_at(first), gap.x);
    block = {std::max(block.x, size.x), block.y + gap.y + size.y};
  }

  // What does not fit overflows to the right and downward, where a scroll view can reach it.
  const Vec2 fraction = fraction_of(align);
  const Vec2 slack = glm::max(inner.size() - block, 0.0f);
  const Vec2 corner{inner.min.x + slack.x * fraction.x, inner.max.y - slack.y * (1 - fraction.y)};
  float top = corner.y;
  for (std::size_t first = 0; first < boxes.size(); first += per_line) {
    const Vec2 size = line_size(line_at(first), gap.x);
    // Only a column aligns each line by itself; the lines of a grid share one left edge.
    float left = corner.x + (flow == Flow::column ? (block.x - size.x) * fraction.x : 0);
    for (Rect& box : line_at(first)) {
      // The cell is as wide as the box and as high as the line, so `align` only shifts the box
      // vertically here.
      box = aligned_in({{left, top - size.y}, {left + box.size().x, top}}, box.size(), align);
      left = box.max.x + gap.x;
    }
    top -= size.y + gap.y;
  }
  return {corner - Vec2{padding.left, block.y + padding.bottom}, corner + Vec2{block.x + padding.right, padding.top}};
}

}  // namespace lawn
