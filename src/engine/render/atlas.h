#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace lawn {

/// A named piece of a drawing, as a rig needs it.
struct ArtPart {
  std::string id;
  std::string carrier;  ///< The part that it rides on, if the drawing says.
  bool hidden = false;
  std::optional<Vec2> pivot;  ///< In world units from the drawing's origin. The sprite is anchored there.
  Sprite sprite;              ///< Without the parts nested in it.
};

/// The parts of a baked drawing, back to front; null if there is no such drawing. Like `Sprite::find`, it reads the
/// drawing's small index on first use, and no pixels.
const std::vector<ArtPart>* find_art(std::string_view stem);

/// From a drawing's coordinates, in which y points down, to world units.
inline Vec2 from_art_units(Vec2 point) { return Vec2{point.x, -point.y} / Sprite::art_units_per_world_unit; }

}  // namespace lawn
