/*
 * Sifts a row's list for units outside the asker's camp and keeps the result for each pair of row
 * and camp until the frame changes.
 */
#include "core/rivals.h"

#include <map>

#include "core/battle.h"

namespace lawn {
namespace {

struct SiftedRows final : System {
  struct Row {
    std::uint64_t frame = 0;
    std::vector<Unit*> rivals;
  };
  std::map<std::pair<int, int>, Row> by_row_and_camp;
};

}  // namespace

std::span<Unit* const> rivals_in_row(const Unit& unit) {
  auto& [frame, rivals] = world().system<SiftedRows>().by_row_and_camp[{unit.判断_行, unit.判断_阵营}];
  // The exchange stamps the entry and yields its old stamp; if that is this frame, the list is
  // already sifted.
  if (std::exchange(frame, world().frame()) == world().frame()) return rivals;
  rivals.clear();
  for (Unit* other : row_units(unit.判断_行)) {
    if (other && other->判断_阵营 != unit.判断_阵营) rivals.push_back(other);
  }
  return rivals;
}

}  // namespace lawn
