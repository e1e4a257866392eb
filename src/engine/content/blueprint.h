#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/content/template.h"

namespace lawn {

/// The loaded form of a template or a scene: objects that never wake, and are copied to make an instance.
class Blueprint {
 public:
  /// Builds the objects of an expanded entry and reads their fields.
  void load(Content& content, Name path, const Node& entry);

  const Object& root() const { return *objects_.front(); }

  /// Appends copies of the objects, parents before children, with their inner references remapped.
  void copy_into(std::vector<std::unique_ptr<Object>>& objects, Object* parent) const;

 private:
  struct Authored {
    Component* component;
    const Node* fields;
  };

  void add_object(const Node& node, Name name, Object* parent, Content& content, std::vector<Authored>& authored);
  static bool read_property(const Node& member, Object& object, Loader& loader);
  static void adopt(Object& object, Component* component, const ComponentType& type);

  std::vector<std::unique_ptr<Object>> objects_;
  std::uint32_t member_count_ = 0;
};

struct ContentFile;

/// One entry of a content file.
struct ContentEntry {
  Content* content;
  ContentFile* file;
  Name kind;
  Name name;
  std::string key;
  int line;
  std::optional<Node> expanded;
  std::unique_ptr<Blueprint> loaded;
  bool broken = false;  ///< It met a breakage while it was loaded.

  bool is_object() const { return kind == "template" || kind == "scene"; }
  /// As written; null if its file is malformed.
  const Node* written() const;
  const Blueprint& blueprint();
};

/// Reports a fault that cannot just be skipped, such as a missing component or a dangling reference.
/// The template or scene that is being loaded can still be read and checked, but is never instantiated.
void report_breakage(Content& content, Source at, std::string_view what);
/// The same for a fault that has been reported already.
void note_breakage(Content& content);

/// The nearest object that passes a test: `from`, its descendants level by level, then the same for each ancestor.
Object* find_nearest(Object& from, const std::function<bool(Object&)>& test);
/// The nearest object with that name or path. "." is `from` itself and ".." its parent.
Object* find_by_path(Object& from, std::string_view path);

}  // namespace lawn
