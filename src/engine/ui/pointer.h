#pragma once

#include <optional>

#include "engine/scene/world.h"
#include "engine/ui/widget.h"

namespace lawn {

class ScrollView;

/// Where an active object lies on its canvas.
std::optional<Placement> placement_of(const Object& object);
/// Its box in screen pixels, even where that is scrolled out of view.
std::optional<Rect> screen_box(const Object& object);
/// The topmost object that blocks the pointer at that pixel.
Object* widget_at(Vec2 pixel);
/// The middle of what can be seen of an object, provided that a tap there would reach it.
std::optional<Vec2> tap_point(const Object& object);
/// Moves the scroll views round an object by as little as shows all of it.
void scroll_into_view(const Object& object);

/// Hands the pointer and the keyboard to the controls, after the frame's steps have seen them.
class Pointer final : public System {
 public:
  Control* focus() const { return focus_; }
  void set_focus(Control* control);

  void before(Phase phase) override;

 private:
  void keep_focus();
  void press();
  void hold();
  void release();
  void turn_wheel();
  void follow_drag();
  void forget_control();
  /// The control that a press at the pointer goes to.
  Control* control_under_pointer() const;

  Ref<Control> control_;
  Ref<Control> focus_;
  Ref<ScrollView> view_;
  Vec2 drag_origin_{0, 0};  ///< In pixels: the press, and once the view follows, the last frame's position.
  bool dragging_ = false;
};

}  // namespace lawn
