/*
 * Answers what lies at a point by filtering a physics overlap query by tag. Results keep the
 * query's order, so where cells overlap, cell_at returns the first one found.
 */
#include "core/cell_data.h"

#include <algorithm>

#include "core/battle.h"
#include "engine/physics/collider.h"

namespace lawn {

const Object* cell_at(Vec2 point) {
  const std::vector<Object*> found = overlap_point(point);
  const auto cell = std::ranges::find(found, tag::cell, &Object::tag);
  return cell == found.end() ? nullptr : *cell;
}

Vec2 planting_spot(const Object& cell) { return cell.position() + cell_to_feet; }

std::vector<Unit*> units_at(Vec2 point) {
  std::vector<Unit*> units;
  for (const Object* found : overlap_point(point)) {
    if (Unit* unit = found->tag == tag::unit ? found->get<Unit>() : nullptr) units.push_back(unit);
  }
  return units;
}

}  // namespace lawn
