#pragma once

#include <vector>

#include "core/unit.h"
#include "engine/scene/world.h"

namespace lawn {

/// The units with that tag, oldest first.
inline std::vector<Unit*> units(Name tag) {
  std::vector<Unit*> found = world().find_all<Unit>();
  std::erase_if(found, [tag](const Unit* unit) { return unit->标签 != tag; });
  return found;
}

}  // namespace lawn
