#pragma once

#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace lawn {

/// A node of a scene: a transform, components in template order, and children in order.
class Object final : public Tracked {
 public:
  Name name;
  Name tag;  ///< As authored: the world files an object under its tag when it is made.
  int layer = 0;

  Vec2 local_position{0, 0};
  Vec2 local_scale{1, 1};
  float local_rotation = 0;  ///< Degrees, counter-clockwise.

  Vec2 position() const { return parent_ ? parent_->transform().point(local_position) : local_position; }
  void set_position(Vec2 position) {
    local_position = parent_ ? parent_->transform().inverse().point(position) : position;
  }
  /// Moves by an offset in world units.
  void translate(Vec2 offset) { set_position(position() + offset); }
  /// From this object's space to the world's.
  Affine transform() const {
    const Affine local = Affine::from(local_position, local_rotation, local_scale);
    return parent_ ? parent_->transform() * local : local;
  }

  /// Whether it and all its ancestors are switched on.
  bool active() const { return active_; }
  bool active_self() const { return active_self_; }
  void set_active(bool active);

  Object* parent() const { return parent_; }
  std::span<Object* const> children() const { return children_; }
  /// The child with that name, or the descendant with that path ("a/b").
  Object* child(std::string_view path) const;
  /// Becomes the last child of `parent`, or a root, and keeps its local transform.
  void set_parent(Object* parent);
  int sibling_index() const;
  void set_sibling_index(int index);

  /// Asks for its end, and its children's, when the frame ends. Until then it lives on as usual.
  void destroy();
  void destroy_after(float seconds);
  bool doomed() const { return doomed_; }
  /// Makes it a root that outlives scene changes.
  void keep_across_scenes();

  /// Rises with each object made, so it gives a stable order.
  std::uint64_t serial() const { return serial_; }
  /// Whether it has had its first start phase, and so is drawn.
  bool started() const { return started_; }
  /// The path of the template that it was made from, if it is the root of an instance.
  Name template_path() const { return template_path_; }

  std::span<const std::unique_ptr<Component>> components() const { return components_; }

  /// Its first component of that class, base class or interface.
  template <class T>
  T* get() const {
    for (const auto& component : components_) {
      if (T* match = component->type().cast<T>(*component)) return match;
    }
    return nullptr;
  }

  /// The same, here or in a descendant, depth first, active or not.
  template <class T>
  T* get_below() const {
    if (T* match = get<T>()) return match;
    for (const Object* child : children_) {
      if (T* match = child->get_below<T>()) return match;
    }
    return nullptr;
  }

  /// The same, here or in the nearest ancestor that has one.
  template <class T>
  T* get_above() const {
    T* match = get<T>();
    return match || !parent_ ? match : parent_->get_above<T>();
  }

  /// Calls a method on every component that has it, in template order: `send(&Listener::on_hit, hit)`.
  template <class Receiver, class... Parameters, class... Arguments>
  void send(void (Receiver::*method)(Parameters...), Arguments&&... arguments) const {
    for (const auto& component : components_) {
      if (Receiver* receiver = component->type().cast<Receiver>(*component)) (receiver->*method)(arguments...);
    }
  }

 private:
  friend class Blueprint;
  friend class World;

  Object() = default;
  void attach(Object* parent);
  void refresh_activity();

  bool active_self_ = true;
  bool active_ = true;
  bool started_ = false;
  bool doomed_ = false;
  bool ended_ = false;
  bool kept_ = false;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Object*> children_;
  std::uint64_t serial_ = 0;
  Name template_path_;
};

void report_missing_component(const Node& path, const std::type_info& type, Loader& loader);

/// A reference to a component is authored as the name of its object.
template <class T>
requires std::is_base_of_v<Component, T>
void read_field(const Node& node, Ref<T>& value, Loader& loader) {
  const Object* holder = loader.resolve(node);
  if (!holder) return;
  value = holder->get<T>();
  if (!value) report_missing_component(node, typeid(T), loader);
}

}  // namespace lawn
