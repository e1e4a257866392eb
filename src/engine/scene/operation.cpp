/*
 * Turns authored calls into runnable functions. Components list named operations, each stored with
 * a binder that takes the argument text and gives a function ready to run, or an empty one if the
 * text does not suit. Reading a call picks its target and tests the binding without running it;
 * running the call lists and binds afresh, against the target as it is then.
 */
#include "engine/scene/operation.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/blueprint.h"
#include "engine/content/content.h"

namespace lawn {

void Operations::add(Name name, std::function<void()> operation) {
  binders_.emplace_back(name, [operation = std::move(operation)](const std::string& argument) {
    return argument.empty() ? operation : nullptr;
  });
}

void Operations::add_int(Name name, std::function<void(int)> operation) {
  binders_.emplace_back(name, [operation = std::move(operation)](const std::string& argument) -> std::function<void()> {
    const std::optional<int> value = parse_int(argument);
    // "2" binds a function that passes 2 to the operation; text that parse_int refuses gives an
    // empty function, which read_field reports as an unsuitable argument.
    if (!value) return {};
    return [operation, value] { operation(*value); };
  });
}

void Operations::add_text(Name name, std::function<void(const std::string&)> operation) {
  binders_.emplace_back(name, [operation = std::move(operation)](const std::string& argument) {
    return [operation, argument] { operation(argument); };
  });
}

void Operations::add_scene(Name name, std::function<void(Name)> operation) {
  add_text(name, [operation = std::move(operation)](const std::string& scene) { operation(Name(scene)); });
  scene_takers_.push_back(name);
}

Operations Operations::of(Object& object) {
  Operations operations;
  // Components go first because bind takes the first match, so a component's own "show" wins over
  // the object's. The object's functions below hold it by reference and must not outlive it.
  for (const auto& component : object.components()) component->list_operations(operations);
  operations.add("show", [&object] { object.set_active(true); });
  operations.add("hide", [&object] { object.set_active(false); });
  operations.add("destroy", [&object] { object.destroy(); });
  return operations;
}

bool Operations::has(Name name) const {
  return std::ranges::any_of(binders_, [name](const auto& entry) { return entry.first == name; });
}

bool Operations::takes_scene(Name name) const { return std::ranges::find(scene_takers_, name) != scene_takers_.end(); }

std::function<void()> Operations::bind(Name name, const std::string& argument) const {
  for (const auto& [candidate, bind_argument] : binders_) {
    if (candidate == name) return bind_argument(argument);
  }
  return {};
}

void Call::operator()() const {
  if (!target) return;
  if (const auto operation = Operations::of(*target).bind(call, argument.str())) operation();
}

void read_field(const Node& node, Call& value, Loader& loader) {
  if (node.is_scalar()) {
    value.call = Name(node.text);
  } else {
    Schema::of<Call>().read(node, &value, loader);
    // A target that was written but did not resolve stops here, rather than letting the search
    // below pick some other object.
    if (!node.is_map() || (node.find("target") && !value.target)) return;
  }

  if (!value.target && loader.owner()) {
    value.target = find_nearest(*loader.owner(), [&](Object& candidate) {
      // Every object offers "hide", so without the component test an object with no components
      // could capture the call; the owner itself is exempt.
      return (&candidate == loader.owner() || !candidate.components().empty()) &&
             Operations::of(candidate).has(value.call);
    });
  }
  const Operations offered = value.target ? Operations::of(*value.target) : Operations();
  if (!offered.has(value.call)) {
    loader.fault(node, fmt::format("unknown operation \"{}\"", value.call));
  } else if (!offered.bind(value.call, value.argument.str())) {
    loader.fault(node, fmt::format("operation \"{}\" does not take the argument \"{}\"", value.call, value.argument));
  } else if (offered.takes_scene(value.call) && !loader.content().has("scene", value.argument)) {
    loader.fault(node, fmt::format("unknown scene \"{}\"", value.argument));
  }
}

void run_calls(const std::vector<Call>& calls) {
  // A copy, as an operation may rewrite the list.
  for (const Call& call : std::vector(calls)) call();
}

}  // namespace lawn
