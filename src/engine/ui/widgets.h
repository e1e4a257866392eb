#pragma once

#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/sprite.h"
#include "engine/scene/operation.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"

namespace lawn {

/// A text in its object's box. It wraps, and shrinks until it fits.
class Text final : public Widget {
 public:
  std::string FIELD(text);
  float FIELD(size, 24);
  Color FIELD(color, ink_color);
  Anchor FIELD(align, Anchor::centre);
  Padding FIELD(padding);
  bool FIELD(bold, true);
  float FIELD(outline);
  Color FIELD(outline_color, ink_color);
  float FIELD(line_spacing, 1.25f);
  bool FIELD(wrap, true);
  bool FIELD(shrink, true);
  /// The box is as high as the text needs, as in a scroll view.
  bool FIELD(grow);

  /// The text as it is shown in a box of that size.
  const TextLayout& layout_in(Vec2 box_size) const;
  void draw(DrawList& list, const Placement& placement) const override;
  /// Offers `set_text`.
  void list_operations(Operations& operations) override;

 private:
  mutable TextLayout layout_;
  mutable std::string laid_out_text_;
  mutable Vec2 laid_out_room_{-1, -1};
  mutable float laid_out_size_ = 0;
};

/// How a picture takes up a box of another shape. Nine-slices and flat colours always stretch.
enum class Fit { contain, cover, stretch };
ENUM_NAMES(Fit, "contain", "cover", "stretch");

/// The edge from which a partly filled image shows.
enum class Edge { left, right, bottom, top };
ENUM_NAMES(Edge, "left", "right", "bottom", "top");

/// A sprite in its object's box, or with no sprite a flat colour.
class Image final : public Widget {
 public:
  Sprite FIELD(sprite);
  Color FIELD(color);
  Fit FIELD(fit, Fit::contain);
  Anchor FIELD(align, Anchor::centre);
  Padding FIELD(padding);
  float FIELD(fill, 1);  ///< How much of it shows, from 0 to 1.
  Edge FIELD(fill_from, Edge::left);
  bool FIELD(blocks, true);  ///< Even where it is transparent.

  void draw(DrawList& list, const Placement& placement) const override;
  bool blocks_pointer() const override { return blocks; }
};

/// Makes its calls when the pointer is released on it.
class Button final : public Control {
 public:
  std::vector<Call> FIELD(on_click);
  /// Whether it sinks while it is pressed and is dimmed while it is not interactable.
  bool FIELD(feedback, true);

  /// As if it had been tapped.
  void click();
  void dress(Placement& placement) const override;

 private:
  void on_tap(Vec2, const Placement&) override { click(); }
};

/// A knob on a level track. Like the other controls, it makes its calls only for a change that the player made.
class Slider final : public Control {
 public:
  float FIELD(value);
  float FIELD(min, 0);
  float FIELD(max, 1);
  bool FIELD(whole_numbers);
  bool FIELD(passive);  ///< Only shows its value, as a progress bar does.
  std::vector<Call> FIELD(on_change);
  Sprite FIELD(track);
  Sprite FIELD(bar);  ///< Covers the track up to the value.
  Sprite FIELD(knob);

  /// Takes the nearest value that the slider can have.
  void set_value(float wanted);
  void draw(DrawList& list, const Placement& placement) const override;

 private:
  void on_hold(Vec2 point, const Rect& box) override;
  bool keeps_drags() const override { return true; }
  /// The part of the box along which the middle of the knob moves.
  Rect travel(const Rect& box) const;
};

/// A check box, drawn at the left of its object's box.
class Toggle final : public Control {
 public:
  bool FIELD(on);
  std::vector<Call> FIELD(on_change);
  Sprite FIELD(box);
  Sprite FIELD(mark);

  void draw(DrawList& list, const Placement& placement) const override;

 private:
  void on_tap(Vec2, const Placement&) override;
};

/// Shows one of its options, and when tapped a list of them all.
class Dropdown final : public Control {
 public:
  std::vector<std::string> FIELD(options);
  int FIELD(value);  ///< The index of the chosen option.
  std::vector<Call> FIELD(on_change);
  float FIELD(size, 24);
  Sprite FIELD(arrow);
  Sprite FIELD(sheet);  ///< Behind the open list.

  /// The box of one option in the open list, in the object's own space.
  Rect option_box(int index, const Placement& placement) const;
  void draw(DrawList& list, const Placement& placement) const override;
  /// Offers `set_value`.
  void list_operations(Operations& operations) override;

 private:
  void on_tap(Vec2 point, const Placement& placement) override;
  bool is_popup() const override { return true; }
  void draw_popup(DrawList& list, const Placement& placement) const override;
  void draw_option(DrawList& list, const Placement& placement, int index, const Rect& box) const;
};

/// One line of text that the player types, composes with an input method, or pastes.
class InputField final : public Control {
 public:
  std::string FIELD(text);
  std::string FIELD(placeholder);
  int FIELD(max_length, 64);  ///< In characters.
  std::vector<Call> FIELD(on_change);
  float FIELD(size, 24);
  Padding FIELD(padding, 12, 4, 12, 4);

  void draw(DrawList& list, const Placement& placement) const override;
  /// Offers `set_text`.
  void list_operations(Operations& operations) override;

 private:
  void on_tap(Vec2 point, const Placement& placement) override;
  void on_focused_frame() override;
  void on_focus_lost() override;
  void insert(std::string_view typed);
  void press_keys();
  /// Where the text begins: further left once the caret would leave the room.
  float left_edge(const TextLayout& layout, std::size_t caret, const Rect& room) const;
  TextLayout lay_out(std::string_view shown) const;

  std::size_t caret_ = 0;  ///< A byte of `text`.
  bool composing_ = false;
};

/// Clips its children, and moves them by drags and by the wheel as far as they overflow its box.
class ScrollView final : public Widget {
 public:
  bool FIELD(horizontal);
  Color FIELD(bar_color, 0.2f, 0.141f, 0.122f, 0.35f);

  /// From 0 at the top or the left.
  float offset() const { return offset_; }
  bool can_scroll() const { return range_ > 0; }
  /// Also ends a glide.
  void scroll_to(float offset);
  /// How much further the view scrolls when its children are moved so.
  float along(Vec2 movement) const { return horizontal ? -movement.x : movement.y; }
  /// Follows the pointer for one frame.
  void drag(Vec2 movement);
  /// Glides on from the drag.
  void let_go() { gliding_ = true; }
  bool gliding() const { return gliding_; }

  /// Learns how far its children reach, and gives the shift to place them with.
  Vec2 shift_for(const Rect& children, const Rect& box);
  void draw(DrawList& list, const Placement& placement) const override;
  bool blocks_pointer() const override { return true; }

 private:
  void widget_step() override;

  float offset_ = 0;
  float range_ = 0;
  float velocity_ = 0;
  bool gliding_ = false;
};

}  // namespace lawn
