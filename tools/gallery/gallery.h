#pragma once

#include <span>
#include <string>

#include "engine/animation/armature.h"
#include "engine/content/template.h"
#include "engine/render/draw_list.h"

namespace lawn {

/// Something to be shown under a name: a rig, or else a still picture.
struct Exhibit {
  std::string name;
  const Rig* rig = nullptr;
  Sprite picture{};
  float scale = 1;
};

/// Lays exhibits out on pages.
class Gallery {
 public:
  static constexpr std::size_t exhibits_a_sheet = 40;

  /// `model` is the armature that poses for every rig in turn.
  explicit Gallery(Template model) : model_(model) {}

  /// The exhibits side by side, all at one scale unless too large for it.
  const DrawList& contact_sheet(std::span<const Exhibit> exhibits);
  /// A row of frames for each animation, with its events, and then the rig's other displays.
  const DrawList& strips(const Exhibit& exhibit);

 private:
  /// A box on the page, counted from the top left, with a line of text beneath its picture.
  Rect draw_cell(Vec2 size, std::size_t column, std::size_t row, const std::string& caption);
  Armature& stand(const Exhibit& exhibit, const Rect& cell, float share);
  void draw_strip(const Exhibit& exhibit, const Animation& animation, std::size_t row);

  Template model_;
  DrawList page_;
};

}  // namespace lawn
