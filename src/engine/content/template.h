#pragma once

#include "engine/scene/object.h"

namespace lawn {

class Blueprint;
struct ContentEntry;

/// An immutable description of an object and its children, authored by path and loaded on first use. It may be unset.
class Template {
 public:
  static constexpr bool is_asset = true;

  Template() = default;
  explicit Template(ContentEntry* entry) : entry_(entry) {}

  explicit operator bool() const { return entry_ != nullptr; }
  friend bool operator==(Template, Template) = default;

  Name path() const;
  /// Its root as authored, for reading only; null if it is unset.
  const Object* root() const;

  /// The authored values of one of the root's components, with no instance made.
  template <class T>
  const T* get() const {
    return entry_ ? root()->get<T>() : nullptr;
  }

 private:
  friend class World;
  ContentEntry* entry_ = nullptr;
};

void read_field(const Node& node, Template& value, Loader& loader);

/// The authored name of a scene, which must exist.
struct SceneName {
  static constexpr bool is_asset = true;
  Name name;
};

void read_field(const Node& node, SceneName& value, Loader& loader);

/// Takes the faults that a component finds in its own authored data.
class Checker {
 public:
  Checker(Content& content, const Node& authored) : content_(content), authored_(authored) {}

  Content& content() const { return content_; }
  /// Reports at the component's line.
  void fault(std::string_view what) const;
  /// Reports at the line of one of its fields.
  void fault(std::string_view field, std::string_view what) const;

  /// Demands a `T` listed before the component on its object, as a behaviour does of its record.
  template <class T>
  const T* require_before(const Component& self, std::string_view class_name) const {
    const T* needed = self.object().get<T>();
    check_order(self, needed, class_name);
    return needed;
  }

 private:
  void check_order(const Component& self, const Component* needed, std::string_view class_name) const;

  Content& content_;
  const Node& authored_;
};

}  // namespace lawn
