#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/object.h"

namespace lawn {

/// The named operations that a component offers to controls.
class Operations {
 public:
  void add(Name name, std::function<void()> operation);
  void add_int(Name name, std::function<void(int)> operation);
  void add_text(Name name, std::function<void(const std::string&)> operation);
  /// One whose argument names a scene, which content must have.
  void add_scene(Name name, std::function<void(Name)> operation);

  /// All that an object's components offer, and the object's own `show`, `hide` and `destroy`.
  static Operations of(Object& object);
  bool has(Name name) const;
  /// The operation ready to run; empty if there is none of that name or the argument does not suit it.
  std::function<void()> bind(Name name, const std::string& argument) const;
  bool takes_scene(Name name) const;

 private:
  using Binder = std::function<std::function<void()>(const std::string&)>;
  std::vector<std::pair<Name, Binder>> binders_;
  std::vector<Name> scene_takers_;
};

/// One authored call: `暂停`, or `{call: 加速, argument: 2, target: 管理器}`.
/// With no target it goes to the nearest object that offers the operation.
struct Call {
  Ref<Object> FIELD(target);
  Name FIELD(call);
  Name FIELD(argument);

  /// Does nothing if the target is gone.
  void operator()() const;
};

void read_field(const Node& node, Call& value, Loader& loader);

/// Runs the calls in order.
void run_calls(const std::vector<Call>& calls);

}  // namespace lawn
