/*
 * Keeps the object tree consistent: the links between parents and children, and the activity that
 * flows down from an ancestor. A change of switch or parent ends in refresh_activity, which tells
 * the components and, on switching on, queues the object with the world to be started. Destruction
 * is merely queued here; the world ends and frees objects later.
 */
#include "engine/scene/object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/format.h"
#include "engine/content/blueprint.h"
#include "engine/scene/world.h"

namespace lawn {

void Object::set_active(bool active) {
  active_self_ = active;
  refresh_activity();
}

void Object::refresh_activity() {
  const bool active = active_self_ && (!parent_ || parent_->active_);
  // Children derive their activity from this one's, so an unchanged result means that the subtree
  // is settled too.
  if (active == active_) return;
  active_ = active;
  if (active) world().unstarted_.emplace_back(this);
  for (const auto& component : components_) component->on_activity(active);
  // By index: a callback may add children.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refresh_activity();
}

Object* Object::child(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Object* candidate : children_) {
    if (candidate->name.view() != head) continue;
    // The first child of that name decides: for "a/b", a second child "a" is not tried if the
    // first has no "b".
    return slash == std::string_view::npos ? candidate : candidate->child(path.substr(slash + 1));
  }
  return nullptr;
}

void Object::attach(Object* parent) {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
}

void Object::set_parent(Object* parent) {
  for (const Object* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == this) return;
  }
  attach(parent);
  refresh_activity();
}

int Object::sibling_index() const {
  return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Object::set_sibling_index(int index) {
  if (!parent_) return;
  std::vector<Object*>& siblings = parent_->children_;
  std::erase(siblings, this);
  // The object is already out of the list, so the upper bound is the end: with three siblings in
  // all, index 9 becomes 2.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::destroy() {
  if (!std::exchange(doomed_, true)) world().doomed_.emplace_back(this);
}

void Object::destroy_after(float seconds) { world().expiring_.emplace_back(world().time_ + seconds, this); }

void Object::keep_across_scenes() {
  // World::unload looks at kept_ on roots alone, hence the detaching.
  set_parent(nullptr);
  kept_ = true;
}

void report_missing_component(const Node& path, const std::type_info& type, Loader& loader) {
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  const std::string_view name = demangled ? demangled.get() : type.name();
  report_breakage(loader.content(), path.source,
                  fmt::format("object \"{}\" has no {}", path.text, name.substr(name.rfind(':') + 1)));
}

}  // namespace lawn
