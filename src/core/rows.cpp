#include "core/rows.h"

#include <utility>
#include <vector>

#include "core/battle.h"

namespace lawn {
namespace {

/// Empty lists that kept their capacity: as many as gatherings were ever nested.
std::vector<UnitList>& spare_lists() {
  static std::vector<UnitList> lists;
  return lists;
}

}  // namespace

Gathering::Gathering(int row, std::initializer_list<int> offsets) {
  if (auto& spare = spare_lists(); !spare.empty()) {
    entries_ = std::move(spare.back());
    spare.pop_back();
  }
  for (const int offset : offsets) {
    if (const UnitList* list = battle().单位集_获取(row + offset)) {
      entries_.insert(entries_.end(), list->begin(), list->end());
    }
  }
}

Gathering::~Gathering() {
  entries_.clear();
  spare_lists().push_back(std::move(entries_));
}

}  // namespace lawn
