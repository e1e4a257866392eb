/*
 * Keeps the list of component classes that content looks up by name, and turns the delayed calls
 * of a component into timers of its world. A timer's callback returns whether it wants to run
 * again.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace lawn {
namespace {

std::vector<const ComponentType*>& registry() {
  // Local to the function so that it exists by the time the first global registration, from
  // whichever source file, adds itself.
  static std::vector<const ComponentType*> types;
  return types;
}

}  // namespace

ComponentType::ComponentType(Name class_name, Source at, Component* (*creator)(),
                             Component* (*copier)(const Component&), const Schema& (*describer)())
    : name(class_name), registered_at(at), create(creator), copy(copier), schema(describer) {
  registry().push_back(this);
}

const ComponentType* ComponentType::find(Name name) {
  const auto found = std::ranges::find(registry(), name, &ComponentType::name);
  return found == registry().end() ? nullptr : *found;
}

std::span<const ComponentType* const> ComponentType::all() { return registry(); }

void ComponentType::learn(std::size_t query, const Component& component, const void* result) const {
  if (query >= offsets_.size()) offsets_.resize(query + 1, unknown);
  const auto* base = reinterpret_cast<const char*>(&component);
  // The offset found on one instance serves all others, since a registered type creates and copies
  // objects of exactly one class.
  offsets_[query] = result ? static_cast<int>(static_cast<const char*>(result) - base) : unrelated;
}

void Component::after(float delay, std::function<void()> call) {
  world().add_timer(*this, delay, 0, [call = std::move(call)] {
    call();
    return false;
  });
}

void Component::every(float delay, float period, std::function<void()> call) {
  world().add_timer(*this, delay, period, [call = std::move(call)] {
    call();
    return true;
  });
}

void Component::run_routine(std::function<bool()> routine) { world().add_timer(*this, 0, 0, std::move(routine)); }

}  // namespace lawn
