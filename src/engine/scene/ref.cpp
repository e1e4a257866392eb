#include "engine/scene/ref.h"

#include <vector>

namespace lawn {
namespace {

std::uint32_t first_free = 0;

}  // namespace

// Slot 0 is never taken, so an empty handle resolves to null like any stale one.
constinit Tracked::Slot Tracked::null_slot_;
constinit Tracked::Slot* Tracked::slots_ = &null_slot_;

Tracked::Tracked() {
  // Never freed: prototypes held by statics release their slots at exit.
  static auto& table = *new std::vector<Slot>(1);

  if (first_free == 0) {
    first_free = static_cast<std::uint32_t>(table.size());
    table.emplace_back();
    slots_ = table.data();
  }
  Slot& slot = slots_[first_free];
  handle_ = {first_free, slot.generation};
  slot.owner = this;
  first_free = slot.next_free;
}

Tracked::~Tracked() {
  slots_[handle_.index] = {.generation = handle_.generation + 1, .next_free = first_free};
  first_free = handle_.index;
}

}  // namespace lawn
