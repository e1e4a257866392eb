/*
 * Keeps one folder's content as an index of entries over YAML files that are parsed late. Adding a
 * text only scans its lines for keys at column 0; an entry's file is parsed when its written node
 * is first needed, and the entry is then expanded or loaded as a blueprint, with the results kept.
 * Lookups try this content before its base. Faults gather in the shared state, while a separate
 * count of breakages tells whether a load went wrong. check_classes_are_used looks only at
 * blueprints already loaded, so check_all must come first.
 */
#include "engine/content/content.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/asset_folders.h"
#include "engine/content/blueprint.h"
#include "engine/content/expander.h"
#include "engine/content/yaml.h"

namespace lawn {

namespace fs = std::filesystem;

struct ContentFile {
  Name path;
  std::string text;
  std::optional<Node> parsed;

  // The first call moves the text into the parser and leaves it empty, so nothing may keep a view
  // of it; entries hold their own copy of their key.
  const Node& root(Content& content) {
    if (!parsed) parsed = parse_yaml(std::exchange(text, {}), path.c_str(), content);
    return *parsed;
  }
};

struct Content::State {
  std::string folder;
  Content* base;
  // A deque keeps its elements in place as it grows, which the file pointers in the entries rely
  // on, as do the entry pointers in by_kind.
  std::deque<ContentFile> files;
  // A std::map keeps references to its slots valid while others are added, so building one cached
  // object may ask for another although cache() still holds a reference to its own slot.
  std::map<std::type_index, std::shared_ptr<void>> caches;
  std::deque<ContentEntry> entries;
  std::unordered_map<Name, std::unordered_map<Name, ContentEntry*>> by_kind;
  std::vector<Fault> faults;
  std::unordered_set<std::string> reported;
  bool log = true;
};

namespace {

constexpr Name entry_kinds[] = {"template", "scene", "base", "list", "rig", "motion", "settings"};

/// Counts repeats too, which the list of faults does not: a broken base breaks all that extend it.
struct Breakages {
  explicit Breakages(Content&) {}
  int count = 0;
};

// The static is built on the first call, so a ContentCheck at file scope can register itself
// whatever order the translation units are initialised in.
std::vector<void (*)(Content&)>& content_checks() {
  static std::vector<void (*)(Content&)> checks;
  return checks;
}

/// The key that a line begins with at column 0, if any. This finds the entries of a file without parsing it.
std::string_view top_level_key(std::string_view line) {
  if (line.empty() || std::string_view(" \t#-[]{}\r").find(line.front()) != std::string_view::npos) return {};
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return {};
  const std::string_view key = line.substr(0, colon);
  return key.size() > 2 && key.starts_with('"') ? key.substr(1, key.size() - 2) : key;
}

// Only the first space splits: "rig pea" gives rig and pea, while "pea" alone gives template and
// pea.
std::pair<Name, Name> kind_and_name(std::string_view key) {
  const std::size_t space = key.find(' ');
  if (space == std::string_view::npos) return {Name("template"), Name(key)};
  return {Name(key.substr(0, space)), Name(key.substr(space + 1))};
}

std::vector<fs::path> yaml_files_in(const std::string& folder) {
  std::vector<fs::path> paths;
  std::error_code error;
  for (const auto& file : fs::recursive_directory_iterator(folder, error)) {
    if (file.path().extension() == ".yaml") paths.push_back(file.path());
  }
  // The order of a directory walk is unspecified. Sorting makes names() repeatable and settles
  // which of two definitions comes first and is kept.
  std::ranges::sort(paths);
  return paths;
}

void collect_classes(const Object& object, std::unordered_set<Name>& used) {
  for (const auto& component : object.components()) used.insert(component->type().name);
  for (const Object* child : object.children()) collect_classes(*child, used);
}

}  // namespace

const std::string& share_folder() {
  // Linux names the running program through this link, so a program at /opt/lawn/bin/game gets
  // /opt/lawn/share/lawnline.
  static const std::string folder = fs::canonical("/proc/self/exe").parent_path().parent_path() / "share/lawnline";
  return folder;
}

AssetFolders& asset_folders() {
  static AssetFolders folders{.baked_art = share_folder() + "/baked", .sound = share_folder() + "/content/sound"};
  return folders;
}

void note_breakage(Content& content) { ++content.cache<Breakages>().count; }

void report_breakage(Content& content, Source at, std::string_view what) {
  content.fault(at, what);
  note_breakage(content);
}

std::string Fault::message() const { return fmt::format("{}:{}: {}", file, line, what); }

ContentCheck::ContentCheck(void (*check)(Content&)) { content_checks().push_back(check); }

const Node* ContentEntry::written() const { return file->root(*content).find(key); }

const Blueprint& ContentEntry::blueprint() {
  if (!loaded) {
    // Set first: a check made while loading may come back to this template.
    loaded = std::make_unique<Blueprint>();
    const Breakages& breakages = content->cache<Breakages>();
    // The count is shared by the whole content, so a breakage in another of its entries that is
    // first loaded on the way marks this one as broken too.
    const int before = breakages.count;
    loaded->load(*content, name, Expander::expand(*this));
    broken = breakages.count != before;
  }
  return *loaded;
}

Content::Content(std::string folder, Content* base) : state_(new State{.folder = std::move(folder), .base = base}) {
  if (state_->folder.empty()) return;
  std::error_code error;
  const fs::path real = fs::weakly_canonical(state_->folder, error);
  for (const fs::path& path : yaml_files_in(real)) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    add_text(path.string(), std::move(text).str());
  }
}

Content::~Content() = default;

Content& Content::shipped() {
  static Content content(share_folder() + "/content");
  return content;
}

const std::string& Content::folder() const {
  return state_->folder.empty() && state_->base ? state_->base->folder() : state_->folder;
}

void Content::add_text(std::string_view file_name, std::string yaml) {
  if (constexpr std::string_view byte_order_mark = "\xef\xbb\xbf"; yaml.starts_with(byte_order_mark)) {
    yaml.erase(0, byte_order_mark.size());
  }
  ContentFile& file = state_->files.emplace_back(ContentFile{Name(file_name), std::move(yaml)});
  std::string_view rest = file.text;
  for (int line = 1; !rest.empty(); ++line) {
    // The rest is not empty here, so size() - 1 cannot wrap. The length takes in the newline, or
    // runs to the end if there is none: "a: 1\nb" is cut into 5 characters and then 1.
    const std::size_t length = std::min(rest.find('\n'), rest.size() - 1) + 1;
    const std::string_view key = top_level_key(rest.substr(0, length - rest.substr(0, length).ends_with('\n')));
    rest.remove_prefix(length);
    if (key.empty()) continue;

    const auto [kind, name] = kind_and_name(key);
    ContentEntry*& indexed = state_->by_kind[kind][name];
    // The first definition stays and a later one is only reported. An entry that the base also has
    // is no duplicate: it hides the base's.
    if (indexed) {
      fault({file.path.c_str(), line},
            fmt::format("\"{}\" is already defined at {}:{}", key, indexed->file->path, indexed->line));
    } else {
      indexed = &state_->entries.emplace_back(ContentEntry{this, &file, kind, name, std::string(key), line});
    }
  }
}

ContentEntry* Content::find(Name kind, Name name) const {
  if (const auto entries = state_->by_kind.find(kind); entries != state_->by_kind.end()) {
    if (const auto found = entries->second.find(name); found != entries->second.end()) return found->second;
  }
  return state_->base ? state_->base->find(kind, name) : nullptr;
}

Template Content::find_template(Name path) { return Template(find("template", path)); }

Template Content::find_scene(Name name) { return Template(find("scene", name)); }

bool Content::has(Name kind, Name name) const { return find(kind, name) != nullptr; }

std::vector<Name> Content::names(Name kind) const {
  // The base's names come first, and an entry that hides one of them is not listed a second time.
  std::vector<Name> found = state_->base ? state_->base->names(kind) : std::vector<Name>();
  for (const ContentEntry& entry : state_->entries) {
    if (entry.kind == kind && !(state_->base && state_->base->has(kind, entry.name))) found.push_back(entry.name);
  }
  return found;
}

const Node* Content::entry(Name kind, Name name) {
  ContentEntry* found = find(kind, name);
  if (!found) return nullptr;
  // Expanded once and kept in the entry, so the pointer stays good as long as the content that
  // owns the entry. An entry found in the base is expanded against the base, which also gets its
  // faults.
  if (!found->expanded) found->expanded = Expander::expand(*found);
  return &*found->expanded;
}

std::shared_ptr<void>& Content::cache_slot(const std::type_info& type) { return state_->caches[type]; }

void Content::check_all() {
  for (ContentFile& file : state_->files) {
    const Node& root = file.root(*this);
    if (root.is_null() || !Loader(*this).expect(root, Node::Kind::map)) continue;
    for (const Node& written : root.items) {
      const auto [kind, name] = kind_and_name(written.key);
      if (std::ranges::count(entry_kinds, kind) == 0) {
        fault(written.source, fmt::format("unknown kind of entry \"{}\"", kind));
      } else if (!has(kind, name)) {
        fault(written.source, fmt::format("\"{}\" must begin its line, with no quotes", written.key));
      }
    }
  }
  for (ContentEntry& entry : state_->entries) {
    if (entry.is_object()) entry.blueprint();
  }
  for (const auto check : content_checks()) check(*this);
}

void Content::check_classes_are_used() {
  std::unordered_set<Name> used;
  for (const ContentEntry& entry : state_->entries) {
    if (entry.loaded) collect_classes(entry.loaded->root(), used);
  }
  for (const ComponentType* type : ComponentType::all()) {
    if (!used.contains(type->name)) fault(type->registered_at, "no content uses the class " + type->name.str());
  }
}

void Content::fault(Source at, std::string_view what) {
  Fault fault{at.file, at.line, std::string(what)};
  // A repeat ends here, before the log and the list. Two different messages about one line are
  // both kept.
  if (!state_->reported.insert(fault.message()).second) return;
  if (state_->log) log_line(fault.message());
  state_->faults.push_back(std::move(fault));
}

const std::vector<Fault>& Content::faults() const { return state_->faults; }

void Content::log_faults(bool log) { state_->log = log; }

}  // namespace lawn
