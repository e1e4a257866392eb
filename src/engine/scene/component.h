#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/content/field.h"
#include "engine/scene/ref.h"

/// Makes a component class known to content under its own name. Put it in the class's source file.
#define REGISTER(Class) const ::lawn::Registration<Class> registration_of_##Class(#Class, {__FILE__, __LINE__})

namespace lawn {

class Checker;
class Component;
class Object;
class Operations;

enum class DestroyCause { death, scene_unload };

/// The recurring callbacks of a component, in the order in which a frame makes them.
enum class Phase : std::uint8_t { physics_step, step, widget_step, animate, late_step, count };

/// A registered component class.
class ComponentType {
 public:
  ComponentType(const ComponentType&) = delete;

  static const ComponentType* find(Name name);
  static std::span<const ComponentType* const> all();

  /// The component as a `T`, which may be its class, a base class or an interface; null if it is none.
  template <class T>
  T* cast(Component& component) const {
    const std::size_t query = query_of<T>();
    if (query >= offsets_.size() || offsets_[query] == unknown) learn(query, component, dynamic_cast<T*>(&component));
    const int offset = offsets_[query];
    return offset == unrelated ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
  }

  const Name name;
  const Source registered_at;
  Component* (*const create)();
  Component* (*const copy)(const Component&);
  const Schema& (*const schema)();

 protected:
  ComponentType(Name class_name, Source at, Component* (*creator)(), Component* (*copier)(const Component&),
                const Schema& (*describer)());

 private:
  static constexpr int unknown = INT32_MIN;
  static constexpr int unrelated = INT32_MIN + 1;

  template <class T>
  static std::size_t query_of() {
    static const std::size_t query = query_count_++;
    return query;
  }
  void learn(std::size_t query, const Component& component, const void* result) const;

  static inline std::size_t query_count_ = 0;
  mutable std::vector<int> offsets_;  ///< What `dynamic_cast` gave, for each type ever asked for.
};

/// A piece of an object's data or behaviour.
/// Instances are copies of a loaded prototype, so a constructor only sets defaults: act in `wake` or `start`.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  const ComponentType& type() const { return *type_; }
  bool started() const { return started_; }

  /// Calls once, `delay` seconds from now on the engine's clock, unless this component is gone by then.
  void after(float delay, std::function<void()> call);
  /// Calls after `delay` seconds and then every `period` seconds, at most once a frame.
  void every(float delay, float period, std::function<void()> call);
  /// Resumes `routine` once a frame for as long as it returns true.
  void run_routine(std::function<bool()> routine);

  /// At instantiation, active or not, with all references set.
  virtual void wake() {}
  /// Before its first step, once its object is active.
  virtual void start() {}
  /// The object, or one of its ancestors, was switched on or off.
  virtual void on_activity(bool /*active*/) {}
  /// At the end of the frame. Everything that dies with it is still there.
  virtual void on_destroy(DestroyCause) {}

  /// Offers the named operations that controls can call.
  virtual void list_operations(Operations&) {}
  /// Reports what is wrong with it as authored. Called on the prototype, once the whole template is read.
  virtual void check(Checker&) const {}

  /// A disabled component neither starts nor steps.
  bool FIELD(enabled, true);

 protected:
  Component() = default;
  Component(const Component&) = default;

 private:
  friend class Blueprint;
  friend class World;

  // A class that does not override one of these leaves that phase's list the first time it is called.
  virtual void physics_step() { leave(Phase::physics_step); }
  virtual void step() { leave(Phase::step); }
  virtual void widget_step() { leave(Phase::widget_step); }
  virtual void animate() { leave(Phase::animate); }
  virtual void late_step() { leave(Phase::late_step); }

  void leave(Phase phase) { idle_phases_ |= 1u << static_cast<int>(phase); }
  bool idle_in(Phase phase) const { return idle_phases_ >> static_cast<int>(phase) & 1u; }

  bool started_ = false;
  std::uint8_t idle_phases_ = 0;
  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
};

template <class T>
class Registration final : public ComponentType {
 public:
  Registration(Name class_name, Source at)
      : ComponentType(
            class_name, at, []() -> Component* { return new T; },
            [](const Component& prototype) -> Component* { return new T(static_cast<const T&>(prototype)); },
            Schema::of<T>) {}
};

}  // namespace lawn
