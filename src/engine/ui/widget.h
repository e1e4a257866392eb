#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace lawn {

class DrawList;

/// The colour of outlines and of text, unless another is authored.
inline constexpr Color ink_color{0.2f, 0.141f, 0.122f};

/// Where an object of a canvas has come to lie.
struct Placement {
  Object* object = nullptr;
  Rect box;                  ///< In the object's own space.
  Affine transform;          ///< From there to screen pixels, or to the world on a world-space canvas.
  std::optional<Rect> clip;  ///< After the transform.
  Color tint;
};

/// A component that a canvas draws in its object's box.
class Widget : public Component {
 public:
  virtual void draw(DrawList&, const Placement&) const {}
  /// Changes how its object and all below it are drawn, though not where they take the pointer.
  virtual void dress(Placement&) const {}
  /// Whether it keeps the pointer from what lies under it.
  virtual bool blocks_pointer() const { return false; }
};

/// A widget that answers the pointer, also where that meets one of its descendants. Points are in its own space.
class Control : public Widget {
 public:
  /// A control that is not interactable is dimmed and does nothing, but still blocks.
  bool FIELD(interactable, true);

  /// Whether the pointer went down on it and still is over it.
  bool pressed() const { return pressed_; }
  /// Whether it has the keyboard: from `take_focus` until a press elsewhere.
  bool focused() const;

  void dress(Placement& placement) const override;
  bool blocks_pointer() const final { return true; }

 protected:
  void take_focus();
  void drop_focus();

 private:
  friend class Canvas;
  friend class Pointer;

  /// Each frame from the press to the release.
  virtual void on_hold(Vec2 /*point*/, const Rect& /*box*/) {}
  /// The pointer went down on it and up on it.
  virtual void on_tap(Vec2 /*point*/, const Placement&) {}
  /// Whether a drag that starts on it stays its own, inside a scroll view too.
  virtual bool keeps_drags() const { return false; }

  /// Each frame while it has the focus.
  virtual void on_focused_frame() {}
  virtual void on_focus_lost() {}
  /// While it has the focus, a pop-up takes every press and is drawn over the rest of its canvas.
  virtual bool is_popup() const { return false; }
  virtual void draw_popup(DrawList&, const Placement&) const {}

  bool pressed_ = false;
};

/// A message to the object of a button, toggle or drop-down that the player has just used.
struct TapListener {
  virtual void on_tapped() = 0;

 protected:
  ~TapListener() = default;
};

}  // namespace lawn
