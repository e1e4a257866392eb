#pragma once

#include <span>

#include "engine/scene/component.h"

namespace lawn {

enum class Anchor { top_left, top, top_right, left, centre, right, bottom_left, bottom, bottom_right };
ENUM_NAMES(Anchor, "top_left", "top", "top_right", "left", "centre", "right", "bottom_left", "bottom", "bottom_right");

/// Where an anchor lies in a box, from (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 fraction_of(Anchor anchor);
/// A box of that size whose anchor coincides with the room's.
Rect aligned_in(const Rect& room, Vec2 size, Anchor anchor);
/// The upright box round a transformed one.
Rect bounds_of(const Rect& box, const Affine& transform);
/// Empty, with `min` beyond `max`, if the two do not meet.
Rect intersection(const Rect& a, const Rect& b);

/// Space to keep clear inside a box: one number, `[sides, top and bottom]` or `[left, top, right, bottom]`.
struct Padding {
  static constexpr bool is_asset = true;
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 total() const { return {left + right, top + bottom}; }
  Rect inside(const Rect& box) const { return {box.min + Vec2{left, bottom}, box.max - Vec2{right, top}}; }
};

void read_field(const Node& node, Padding& value, Loader& loader);

/// The box of an object on a canvas. The object's position is its offset from the anchor, which is the same point of
/// its own box and of its parent's. An object with no `Area` fills its parent.
class Area final : public Component {
 public:
  Anchor FIELD(anchor, Anchor::centre);
  /// A side of 0 or less is that much shorter than the parent's.
  Vec2 FIELD(size, 0, 0);
};

enum class Flow { row, column, grid };
ENUM_NAMES(Flow, "row", "column", "grid");

/// Lines up the active children, each at its own size. Their anchors no longer count; their positions still shift them.
class Layout final : public Component {
 public:
  Flow FIELD(flow, Flow::row);
  int FIELD(columns);  ///< Of a grid; 0 for as many as fit.
  Vec2 FIELD(gap, 0, 0);
  Padding FIELD(padding);
  Anchor FIELD(align, Anchor::centre);
  /// The box follows its children: a row's width does, and the height of the others.
  bool FIELD(fit);

  /// Moves the boxes to their places in the room, and gives the box round them and the padding.
  Rect line_up(std::span<Rect> boxes, const Rect& room) const;

 private:
  std::size_t boxes_per_line(std::span<const Rect> boxes, float width) const;
};

}  // namespace lawn
