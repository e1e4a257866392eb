#pragma once

#include <vector>

#include "core/unit.h"
#include "engine/content/field.h"

namespace lawn {

/// What is authored of a cell of the lawn. Units find it with `object.get<CellData>()`.
struct CellData {
  bool FIELD(格子类型_地面可放置);
  bool FIELD(格子类型_水中可放置);
  bool FIELD(格子类型_空中可放置);
  bool FIELD(底线格子);  ///< Takes the cards that otherwise need a gravestone.
  int FIELD(方向, 1);    ///< The facing of what is planted here.
  int FIELD(阵营, 1);
};

/// Where a plant stands, from the middle of its cell.
inline constexpr Vec2 cell_to_feet{0, -0.5f};

/// The cell that a point lies in, or null.
const Object* cell_at(Vec2 point);
/// Where a plant of that cell has its feet.
Vec2 planting_spot(const Object& cell);
/// The units whose boxes cover a point, those that only pass by included.
std::vector<Unit*> units_at(Vec2 point);

}  // namespace lawn
