/*
 * Builds a tree of prototype objects from an authored entry, stamps out copies of it, and finds
 * objects by search or by path. load() numbers objects and components in one sequence as it
 * creates them. copy_into() makes its copies in that same order, so a number leads from an
 * original to its copy when parents and references are set. Checker reports the mistakes that
 * components find once all fields are read.
 */
#include "engine/content/blueprint.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/physics/physics.h"

namespace lawn {
namespace {

/// Where the component's class begins, which its fields are measured from.
void* holder_of(Component& component) { return dynamic_cast<void*>(&component); }

// Goes level by level, so a match nearer the root wins. The skipped object is left out with
// everything below it.
Object* find_in_tree(Object& root, const Object* skipped, const std::function<bool(Object&)>& test) {
  std::vector<Object*> queue{&root};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    Object* object = queue[next];
    if (object == skipped) continue;
    if (test(*object)) return object;
    queue.insert(queue.end(), object->children().begin(), object->children().end());
  }
  return nullptr;
}

}  // namespace

// Searches the start and all below it first, then the same from its parent, and so on up to the
// root. Each step up skips the branch just searched, so no object is tested twice.
Object* find_nearest(Object& from, const std::function<bool(Object&)>& test) {
  const Object* searched = nullptr;
  for (Object* scope = &from; scope; searched = std::exchange(scope, scope->parent())) {
    if (Object* found = find_in_tree(*scope, searched, test)) return found;
  }
  return nullptr;
}

Object* find_by_path(Object& from, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  const auto follow = [rest](Object& start) { return rest.empty() ? &start : start.child(rest); };

  if (head == "." || head == "..") {
    Object* start = head == "." ? &from : from.parent();
    // "../../a" goes up once here and hands "../a" to the next call; going above the root gives
    // null.
    return start && rest.starts_with("..") ? find_by_path(*start, rest) : start ? follow(*start) : nullptr;
  }
  const Name name(head);
  // A namesake is passed over unless the rest of the path can be followed from it, so "body/arm"
  // skips a nearer body without an arm.
  Object* start = find_nearest(from, [&](Object& candidate) { return candidate.name == name && follow(candidate); });
  return start ? follow(*start) : nullptr;
}

void Blueprint::load(Content& content, Name path, const Node& entry) {
  // Every object exists before a field is read, and every field is read before a check.
  std::vector<Authored> authored;
  add_object(entry, path, nullptr, content, authored);
  objects_.front()->template_path_ = path;

  for (const auto& [component, fields] : authored) {
    Loader loader(content, &component->object());
    component->type().schema().read(*fields, holder_of(*component), loader);
  }
  for (const auto& [component, fields] : authored) {
    Checker checker(content, *fields);
    component->check(checker);
  }
}

void Blueprint::add_object(const Node& node, Name name, Object* parent, Content& content,
                           std::vector<Authored>& authored) {
  Object& object = *objects_.emplace_back(new Object);
  object.name = name;
  // A root with two components gets 0, they get 1 and 2, and its first child gets 3.
  object.ordinal_ = member_count_++;
  object.attach(parent);

  Loader loader(content, &object);
  if (node.is_null() || !loader.expect(node, Node::Kind::map)) return;
  for (const Node& member : node.items) {
    if (member.key == "children" || read_property(member, object, loader)) continue;
    const ComponentType* type = ComponentType::find(Name(member.key));
    // An unknown component takes no number, and the rest of the object is still read.
    if (!type) {
      report_breakage(content, member.source, fmt::format("unknown component \"{}\"", member.key));
      continue;
    }
    Component* component = type->create();
    component->ordinal_ = member_count_++;
    adopt(object, component, *type);
    authored.push_back({component, &member});
  }
  // Worked out after all members, as "active" may be listed anywhere, and before the children,
  // which read it from their parent.
  object.active_ = object.active_self_ && (!parent || parent->active_);

  if (const Node* children = node.find("children")) {
    for (const Node& child : children->items) add_object(child, Name(child.key), &object, content, authored);
  }
}

bool Blueprint::read_property(const Node& member, Object& object, Loader& loader) {
  // The ids of literal names are compile-time constants, which lets a string key drive a switch.
  switch (Name(member.key).id()) {
    case Name("tag").id(): read_field(member, object.tag, loader); return true;
    case Name("layer").id(): read_layer(member, object.layer, loader); return true;
    case Name("active").id(): read_field(member, object.active_self_, loader); return true;
    case Name("position").id(): read_field(member, object.local_position, loader); return true;
    case Name("scale").id(): read_field(member, object.local_scale, loader); return true;
    case Name("rotation").id(): read_field(member, object.local_rotation, loader); return true;
    default: return false;
  }
}

void Blueprint::adopt(Object& object, Component* component, const ComponentType& type) {
  component->object_ = &object;
  component->type_ = &type;
  object.components_.emplace_back(component);
}

void Blueprint::copy_into(std::vector<std::unique_ptr<Object>>& objects, Object* parent) const {
  // The vector may already hold other objects; only those from here on are relinked.
  const std::size_t first = objects.size();
  std::vector<Tracked*> copies;
  copies.reserve(member_count_);

  for (const auto& original : objects_) {
    Object& copy = *objects.emplace_back(new Object);
    copies.push_back(&copy);
    copy.name = original->name;
    copy.tag = original->tag;
    copy.layer = original->layer;
    copy.local_position = original->local_position;
    copy.local_scale = original->local_scale;
    copy.local_rotation = original->local_rotation;
    copy.template_path_ = original->template_path_;
    // A parent precedes its children in objects_, so its copy is already in the table. The
    // blueprint's root has no parent and goes under the one given.
    copy.attach(original->parent_ ? static_cast<Object*>(copies[original->parent_->ordinal_]) : parent);
    copy.active_self_ = original->active_self_;
    // Computed anew, since the given parent may be inactive where the blueprint's root had none.
    copy.active_ = copy.active_self_ && (!copy.parent_ || copy.parent_->active_);

    copy.components_.reserve(original->components_.size());
    for (const auto& prototype : original->components_) {
      adopt(copy, prototype->type().copy(*prototype), prototype->type());
      copies.push_back(copy.components_.back().get());
    }
  }

  // Needs the full table, as a reference may point to something copied later.
  const Relinker relinker(copies.data());
  for (const auto& object : std::span(objects).subspan(first)) {
    for (const auto& component : object->components_)
      component->type().schema().relink(holder_of(*component), relinker);
  }
}

Name Template::path() const { return entry_ ? entry_->name : Name(); }

const Object* Template::root() const { return entry_ ? &entry_->blueprint().root() : nullptr; }

void Checker::fault(std::string_view what) const { report_breakage(content_, authored_.source, what); }

void Checker::fault(std::string_view field, std::string_view what) const {
  // Points at the field if it was authored, or else at the whole entry.
  const Node* member = authored_.find(field);
  report_breakage(content_, (member ? *member : authored_).source, what);
}

void Checker::check_order(const Component& self, const Component* needed, std::string_view class_name) const {
  if (!needed) return fault(fmt::format("{} needs a {} on its object", self.type().name, class_name));
  const auto components = self.object().components();
  const auto place = [&](const Component* wanted) {
    return std::ranges::find(components, wanted, &std::unique_ptr<Component>::get);
  };
  // A component that is not on this object is placed at the end, so it is reported as well.
  if (place(needed) > place(&self)) fault(fmt::format("{} must be listed before {}", class_name, self.type().name));
}

}  // namespace lawn
