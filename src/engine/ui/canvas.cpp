/*
 * Turns a tree of objects into a flat list of placements and draws them. `Arranger` works from the
 * canvas's object downwards and hands each child its parent's transform, clip and tint;
 * `place_children` sizes a child with `measure` and sets it by its anchor or, under a `Layout`, by
 * the boxes of `LinedUp`. `arrange` returns the plain list, while `draw` first lets widgets dress
 * their placements, then draws in list order.
 */
#include "engine/ui/canvas.h"

#include <glm/common.hpp>

#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widgets.h"

namespace lawn {

REGISTER(Canvas);

namespace {

constexpr Vec2 least_canvas_size{1280, 720};

Affine scaling(float factor, Vec2 origin = {0, 0}) { return Affine::from(origin, 0, {factor, factor}); }

// Visits enabled widgets in the order of the object's components, which is therefore the order in
// which they dress and draw.
void for_widgets(const Object& object, const auto& visit) {
  for (const auto& component : object.components()) {
    const Widget* widget = component->type().template cast<Widget>(*component);
    if (widget && widget->enabled) visit(*widget);
  }
}

// `LinedUp` and `place_children` must both filter with this, since they match boxes to children by
// index.
bool takes_part(const Object& child) { return child.active_self() && !child.get<Canvas>(); }

Anchor anchor_of(const Object& object) {
  const Area* area = object.get<Area>();
  return area ? area->anchor : Anchor::centre;
}

/// A box of that size with the object's anchor at the origin.
Rect box_round_anchor(const Object& object, Vec2 size) { return aligned_in({}, size, anchor_of(object)); }

// Declared ahead because `LinedUp` measures children, and `measure` in turn builds a `LinedUp` for
// a fitted layout.
Vec2 measure(const Object& object, Vec2 room);

/// The boxes of an object's children, scaled, as its layout lines them up in `box`.
struct LinedUp {
  std::vector<Rect> boxes;
  Rect extent;

  LinedUp(const Layout& layout, const Rect& box) {
    const Vec2 room = layout.padding.inside(box).size();
    for (const Object* child : layout.object().children()) {
      // A child mirrored by a negative scale still takes up room, hence the absolute value.
      if (takes_part(*child)) boxes.push_back({{0, 0}, measure(*child, room) * glm::abs(child->local_scale)});
    }
    extent = layout.line_up(boxes, box);
  }
};

// A positive area size is taken as it is; zero or less is added to the room, so -20 in a room of
// 300 gives 280, and -400 gives 0. Text that grows and layouts that fit then replace one axis,
// which needs the sizes settled first.
Vec2 measure(const Object& object, Vec2 room) {
  const Area* area = object.get<Area>();
  Vec2 size = area ? area->size : Vec2{0, 0};
  for (const int axis : {0, 1}) {
    if (size[axis] <= 0) size[axis] = std::max(size[axis] + room[axis], 0.0f);
  }
  if (const Text* text = object.get<Text>(); text && text->grow) {
    size.y = text->layout_in(size).size.y + text->padding.total().y;
  }
  if (const Layout* layout = object.get<Layout>(); layout && layout->fit) {
    const int axis = layout->flow == Flow::row ? 0 : 1;
    size[axis] = LinedUp(*layout, {{0, 0}, size}).extent.size()[axis];
  }
  return size;
}

/// Walks a canvas's objects and places each within its parent.
class Arranger {
 public:
  enum class Purpose { pointing, drawing };

  Arranger(const Canvas& canvas, Purpose purpose) : purpose_(purpose) {
    Object& root = canvas.object();
    Placement placement{.object = &root, .tint = canvas.color};
    if (canvas.world_space) {
      placement.box = box_round_anchor(root, measure(root, {0, 0}));
      placement.transform = root.transform() * scaling(1 / Sprite::art_units_per_world_unit);
    } else {
      // The box is in canvas units round the origin, and the transform moves that origin to the
      // middle of the screen. At 1920 by 1080 the scale is 1.5 and the box runs from -640 to 640
      // across.
      placement.box = Rect::around({0, 0}, input().screen_size / canvas_scale());
      placement.transform = scaling(canvas_scale(), input().screen_size * 0.5f);
    }
    add(placement);
  }

  std::vector<Placement> placements;

 private:
  void add(Placement placement) {
    // Comes before the children are placed, so that they inherit a changed tint or transform. It
    // is left out for pointing, so a button that shrinks while pressed keeps its full area for the
    // pointer.
    if (purpose_ == Purpose::drawing)
      for_widgets(*placement.object, [&](const Widget& widget) { widget.dress(placement); });
    placements.push_back(placement);
    if (placement.object->children().empty()) return;

    Rect extent;
    // The children are placed before the scroll view is asked for its shift, because the shift
    // depends on their extent.
    std::vector<Placement> children = place_children(placement, extent);
    if (ScrollView* view = placement.object->get<ScrollView>()) {
      const Rect window = bounds_of(placement.box, placement.transform);
      // The view's own placement is already in the list, so this clip and the shift below affect
      // just what lies beneath it. Nested views narrow the clip further.
      placement.clip = intersection(window, placement.clip.value_or(window));
      placement.transform.origin = placement.transform.point(view->shift_for(extent, placement.box));
    }
    for (const Placement& child : children) {
      add({child.object, child.box, placement.transform * child.transform, placement.clip, placement.tint});
    }
  }

  /// The children in their parent's space, and the box round them all.
  static std::vector<Placement> place_children(const Placement& parent, Rect& extent) {
    const Layout* layout = parent.object->get<Layout>();
    const auto lined_up = layout ? std::optional<LinedUp>(std::in_place, *layout, parent.box) : std::nullopt;
    const Vec2 room = (layout ? layout->padding.inside(parent.box) : parent.box).size();
    extent = lined_up ? lined_up->extent : parent.box;

    std::vector<Placement> children;
    for (Object* child : parent.object->children()) {
      if (!takes_part(*child)) continue;
      const Vec2 size = measure(*child, room);
      // A lined-up child turns and scales about its centre, any other about its anchor.
      // `local_position` is added to the origin in both cases.
      const Rect box = lined_up ? Rect::around({0, 0}, size) : box_round_anchor(*child, size);
      const Vec2 origin =
          lined_up ? lined_up->boxes[children.size()].centre() : aligned_in(parent.box, {0, 0}, anchor_of(*child)).min;
      const Affine transform = Affine::from(origin + child->local_position, child->local_rotation, child->local_scale);
      children.push_back({.object = child, .box = box, .transform = transform});
      // Rotation, scale and offset all count towards the extent, so a scroll view can reach a
      // child moved out of its row.
      const Rect reach = bounds_of(box, transform);
      extent = {glm::min(extent.min, reach.min), glm::max(extent.max, reach.max)};
    }
    return children;
  }

  Purpose purpose_;
};

void draw_widgets(DrawList& list, const Placement& placement) {
  if (placement.clip) {
    const Vec2 seen = intersection(*placement.clip, bounds_of(placement.box, placement.transform)).size();
    // Rectangles that do not meet give a negative size on some axis, and there is nothing to draw.
    if (seen.x < 0 || seen.y < 0) return;
    list.push_clip(*placement.clip, {});
  }
  for_widgets(*placement.object, [&](const Widget& widget) { widget.draw(list, placement); });
  if (placement.clip) list.pop_clip();
}

}  // namespace

float canvas_scale() {
  // The lower limit of 1 keeps the scale above zero when the screen has no size. At 2560 by 1080
  // the ratios are 2 and 1.5, and the smaller one leaves the canvas 720 high and wider than 1280.
  const Vec2 scale = glm::max(input().screen_size, 1.0f) / least_canvas_size;
  return std::min(scale.x, scale.y);
}

std::vector<Placement> Canvas::arrange() const { return Arranger(*this, Arranger::Purpose::pointing).placements; }

void Canvas::wake() { world().system<Pointer>(); }

void Canvas::draw(DrawList& list) const {
  const Control* focus = world().system<Pointer>().focus();
  const Placement* focused = nullptr;
  const Arranger arranger(*this, Arranger::Purpose::drawing);
  for (const Placement& placement : arranger.placements) {
    draw_widgets(list, placement);
    if (focus && placement.object == &focus->object()) focused = &placement;
  }
  // Drawn after the loop, the popup lies over the canvas's other widgets and outside their clips.
  // `focused` points into the arranger's list, which must live until here.
  if (focused) focus->draw_popup(list, *focused);
}

}  // namespace lawn
