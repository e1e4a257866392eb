#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/template.h"

namespace lawn {

/// The folder beside the running program that holds `content/`, `baked/` and `fonts/`.
const std::string& share_folder();

struct Fault {
  std::string file;
  int line = 0;
  std::string what;

  /// "file:line: what"
  std::string message() const;
};

/// Everything authored in the YAML files of one folder.
/// A file holds entries keyed "kind name" (a template has only a name), and is parsed when one is first needed.
/// A fault is logged once and kept, and what has it is skipped.
class Content {
 public:
  /// `base` is consulted for the entries that the folder lacks, which lets a test add to the shipped content.
  explicit Content(std::string folder, Content* base = nullptr);
  Content(const Content&) = delete;
  ~Content();

  /// The content that ships with the game.
  static Content& shipped();

  const std::string& folder() const;
  /// Adds the entries of a text, as if it were a file of that name.
  void add_text(std::string_view file_name, std::string yaml);

  /// Unset if there is no such template.
  Template find_template(Name path);
  Template find_scene(Name name);

  /// The names of all entries of one kind ("template", "scene", "rig"...), by file and then by line. Parses nothing.
  std::vector<Name> names(Name kind) const;
  bool has(Name kind, Name name) const;
  /// An entry with its `extends` merged and its `with` values put in; null if there is none.
  const Node* entry(Name kind, Name name);

  /// An entry read as a struct of fields. The default value if there is none.
  template <class T>
  T read(Name kind, Name name) {
    T value{};
    Loader loader(*this);
    if (const Node* node = entry(kind, name)) read_field(*node, value, loader);
    return value;
  }

  /// The `T` that the engine or the game keeps for this content, made from it on first use: a cache of rigs, say.
  template <class T>
  T& cache() {
    std::shared_ptr<void>& held = cache_slot(typeid(T));
    if (!held) held = std::make_shared<T>(*this);
    return *static_cast<T*>(held.get());
  }

  /// Loads every entry and runs every `ContentCheck`.
  void check_all();
  /// After `check_all`: a registered class that no entry uses is a fault.
  void check_classes_are_used();

  void fault(Source at, std::string_view what);
  const std::vector<Fault>& faults() const;
  /// Whether new faults also go to the log, as they do at first.
  void log_faults(bool log);

 private:
  friend class Blueprint;
  friend class Expander;
  friend struct ContentEntry;
  struct State;

  ContentEntry* find(Name kind, Name name) const;
  std::shared_ptr<void>& cache_slot(const std::type_info& type);

  std::unique_ptr<State> state_;
};

/// A check of the content as a whole, such as of every entry of some kind. Define one as a constant at file scope.
struct ContentCheck {
  explicit ContentCheck(void (*check)(Content&));
};

/// A check of each text that is read into a `std::string` field. Define one as a constant at file scope.
struct TextCheck {
  explicit TextCheck(void (*check)(const Node& text, Loader&));
};

}  // namespace lawn
