/*
 * Reads SVG drawings from a folder and turns chosen shapes of them into documents that stand
 * alone. Files are listed by stem at the start, but each is read on first demand and then kept.
 * Reading expands the shorthand, separates definitions and styles from the shapes, and merges the
 * drawing into its base if it names one. Callers then pick shapes as a part or a portrait and pass
 * them on with the drawing they came from, because references are looked up from there. A linker
 * copies in whatever those shapes refer to.
 */
#include "drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace lawn {
namespace {

/// The drawing that holds the house style and the stamps that every other may use.
const std::string shared_stem = "shared";

bool is_definition(const Element& element) {
  static const std::set<std::string> tags = {"defs", "linearGradient", "radialGradient", "clipPath",
                                             "mask", "pattern",        "filter"};
  return tags.contains(element.tag);
}

// Takes in elements with an id at any depth, each with all its children. If an id comes twice, the
// later one wins.
void index_definitions(const Element& element, Drawing& drawing) {
  if (element.has("id")) drawing.definitions[element.get("id")] = element;
  for (const Element& child : element.children) index_definitions(child, drawing);
}

/// Moves definitions and style sheets out of the tree of shapes.
void hoist(Element& element, Drawing& drawing) {
  // The children of a child are handled first, so definitions inside a defs element are already
  // indexed and gone when it is indexed itself. What is left in it, such as a plain group with an
  // id, becomes a definition too. Removal waits until after the loop, which still walks the list.
  for (Element& child : element.children) {
    hoist(child, drawing);
    if (is_definition(child)) index_definitions(child, drawing);
    if (child.tag == "style" && !child.children.empty()) drawing.style_sheet += child.children.front().text;
  }
  std::erase_if(element.children, [](const Element& child) { return is_definition(child) || child.tag == "style"; });
}

template <class Predicate>
void prune(Element& element, const Predicate& unwanted) {
  // Unwanted children go first, so nothing inside them is visited.
  std::erase_if(element.children, unwanted);
  for (Element& child : element.children) prune(child, unwanted);
}

bool is_part(const Element& element) { return element.has("id"); }

bool is_hidden_at_rest(const Element& element) {
  return element.has("data-hidden") || element.get("id").find('.') != std::string::npos;
}

// The ancestors are passed by value, outermost first, so each branch has its own list. The
// starting element heads that list but is not collected itself. The parts point into the tree,
// which must outlive them and stay unchanged.
void collect_parts(const Element& element, std::vector<const Element*> ancestors, std::vector<Part>& parts) {
  ancestors.push_back(&element);
  for (const Element& child : element.children) {
    if (is_part(child)) parts.push_back({&child, ancestors});
    collect_parts(child, ancestors, parts);
  }
}

std::optional<Part> find_part(const Drawing& drawing, const std::string& id) {
  for (const Part& part : parts_of(drawing)) {
    if (part.id() == id) return part;
  }
  return std::nullopt;
}

/// Puts `part` in the place of the part `id` under `parent`, or just before it.
bool graft(Element& parent, const std::string& id, const Element& part, bool replace) {
  for (auto child = parent.children.begin(); child != parent.children.end(); ++child) {
    if (child->get("id") == id) {
      if (replace) {
        *child = part;
      } else {
        parent.children.insert(child, part);
      }
      // Returns at once, because the insertion has made the iterator invalid.
      return true;
    }
    if (graft(*child, id, part, replace)) return true;
  }
  return false;
}

// Clears the old parts out of the way before the new one goes in, so that ids stay unique. If a
// new "head" contains an "eye", an old "eye" is dropped wherever it was, and "head" then takes the
// place of the old "head". A part that moves drops its old self as well and goes just before the
// part it names, which paints it underneath. One that matches nothing is added last, on top.
void add_variant_part(Element& root, const Element& part) {
  std::vector<Part> nested;
  collect_parts(part, {}, nested);
  const bool moves = part.has("data-under");
  prune(root, [&](const Element& old) {
    const auto same = [&](const Part& other) { return other.id() == old.get("id"); };
    return is_part(old) && ((moves && old.get("id") == part.get("id")) || std::ranges::any_of(nested, same));
  });
  if (moves) {
    if (!graft(root, part.get("data-under"), part, false)) throw DrawingFault(part.where, "data-under names no part");
  } else if (!is_part(part) || !graft(root, part.get("id"), part, true)) {
    root.children.push_back(part);
  }
}

// The base comes by value, so the kept drawing is not altered. Merging adds only keys that are
// absent, so the variant's attributes and definitions win. Its styles follow those of the base,
// and so win between rules of equal weight.
Drawing merged(Drawing base, Drawing variant) {
  for (const Element& part : variant.root.children) add_variant_part(base.root, part);
  variant.root.children = std::move(base.root.children);
  variant.root.attributes.merge(base.root.attributes);
  variant.definitions.merge(base.definitions);
  variant.style_sheet = base.style_sheet + variant.style_sheet;
  return variant;
}

void check_parts(const Drawing& drawing) {
  std::set<std::string> ids;
  for (const Part& part : parts_of(drawing)) {
    if (part.id().empty() || part.id().find_first_of(" #@!") != std::string::npos) {
      throw DrawingFault(part.element->where, "an id is one word, without #, @ or !");
    }
    if (!ids.insert(part.id()).second) throw DrawingFault(part.element->where, "a second part '" + part.id() + "'");
  }
}

// Wraps the shapes in a group for each ancestor, from the innermost outwards, so that inherited
// transforms and styles still apply. The ancestors' other children are left out.
Element placed(const Part& part, Element shapes) {
  for (auto ancestor = part.ancestors.rbegin(); ancestor != part.ancestors.rend(); ++ancestor) {
    shapes = Element{.tag = "g", .attributes = (*ancestor)->attributes, .children = {std::move(shapes)}};
  }
  return shapes;
}

/// Copies whatever some shapes refer to into one list of definitions, under ids that cannot clash.
class Linker {
 public:
  explicit Linker(Drawings& drawings) : drawings_(drawings) {}

  void link(Element& element, const Drawing& home) {
    // Ids are dropped from everything that is linked. Only import gives new ones, to the elements
    // that are referred to.
    element.attributes.erase("id");
    for (auto& [name, value] : element.attributes) {
      value = name == "href" ? "#" + import(value, home, element.where) : link_urls(value, home, element.where);
    }
    for (Element& child : element.children) link(child, home);
  }

  std::string link_urls(std::string text, const Drawing& home, const std::string& where) {
    const std::string opening = "url(";
    // Turns "url(#glow)" into "url(#d0)", for example. The search goes on from the replaced text,
    // which does not contain the opening again.
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
      at += opening.size();
      const size_t length = text.find(')', at) - at;
      text.replace(at, length, "#" + import(text.substr(at, length), home, where));
    }
    return text;
  }

  Element definitions{.tag = "defs"};
  std::string borrowed_styles;

 private:
  std::string import(const std::string& reference, const Drawing& home, const std::string& where) {
    // The key includes the drawing's stem, so "#glow" in two drawings gets two ids. The entry is
    // made before the target is followed, so a definition that leads back to itself finds its id
    // here and does not recurse for ever.
    const auto [entry, is_new] = ids_.emplace(home.stem + " " + reference, fmt::format("d{}", ids_.size()));
    if (is_new) {
      auto [target, owner] = resolve(reference, home, where);
      link(target, *owner);
      target.attributes["id"] = entry->second;
      // Added after its own references are linked, so what it depends on normally stands before
      // it.
      definitions.children.push_back(std::move(target));
      if (owner != &home && owner->stem != shared_stem) borrowed_styles += link_urls(owner->style_sheet, *owner, where);
    }
    return entry->second;
  }

  /// A plain "#id" is the file's own definition, else a shared stamp, else one of the file's parts.
  std::pair<Element, const Drawing*> resolve(const std::string& reference, const Drawing& home,
                                             const std::string& where) {
    // Takes "#id", "stem#id" or a bare "stem", which stands for the portrait. With a stem, a part
    // of that name comes before a definition. Without one, the part is the last resort, and its
    // nested parts are left out. The shapes are copies, so link can rewrite them without touching
    // the kept drawings.
    const size_t hash = reference.find('#');
    const Drawing& owner = hash == 0 ? home : drawings_.get(reference.substr(0, hash), where);
    if (hash == std::string::npos) return {portrait_of(owner), &owner};
    const std::string id = reference.substr(hash + 1);
    const std::optional<Part> part = find_part(owner, id);
    if (part && hash != 0) return {part->whole(), &owner};
    for (const Drawing* drawing : {&owner, &drawings_.get(shared_stem, where)}) {
      if (drawing->definitions.contains(id)) return {drawing->definitions.at(id), drawing};
    }
    if (!part) throw DrawingFault(where, "'" + reference + "' names nothing");
    Element shapes = *part->element;
    prune(shapes, is_part);
    return {shapes, &owner};
  }

  Drawings& drawings_;
  std::map<std::string, std::string> ids_;
};

}  // namespace

std::string Part::carrier() const {
  if (element->has("data-on")) return element->get("data-on");
  // Searched from the back, because the ancestors run from the outermost inwards and the nearest
  // enclosing part is wanted. With none, the carrier is empty.
  const auto outer = std::find_if(ancestors.rbegin(), ancestors.rend(), [](auto* other) { return is_part(*other); });
  return outer == ancestors.rend() ? "" : (*outer)->get("id");
}

bool Part::has_nested_parts() const {
  std::vector<Part> nested;
  collect_parts(*element, {}, nested);
  return !nested.empty();
}

Element Part::bare() const {
  Element shapes = *element;
  prune(shapes, is_part);
  return placed(*this, std::move(shapes));
}

Element Part::whole() const {
  Element shapes = *element;
  // Pruning looks at children only, so a part that is itself hidden at rest still yields its
  // shapes.
  prune(shapes, is_hidden_at_rest);
  return placed(*this, std::move(shapes));
}

std::vector<Part> parts_of(const Drawing& drawing) {
  std::vector<Part> parts;
  collect_parts(drawing.root, {}, parts);
  return parts;
}

Element portrait_of(const Drawing& drawing) {
  Element shapes = drawing.root;
  prune(shapes, [](const Element& element) { return is_hidden_at_rest(element) || element.get("id") == "shadow"; });
  return shapes;
}

Drawings::Drawings(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".svg") continue;
    // Drawings are referred to by stem alone, so two files of the same name clash even in
    // different subfolders.
    const auto [other, is_new] = files_.emplace(entry.path().stem(), entry.path());
    if (!is_new) throw DrawingFault(entry.path().string() + ":1", "has the same name as " + other->second.string());
  }
  if (!files_.contains(shared_stem)) throw DrawingFault(folder.string(), "holds no " + shared_stem + ".svg");
  house_style_ = read_house_style(read_xml(files_.at(shared_stem)));
}

std::vector<std::string> Drawings::stems() const {
  std::vector<std::string> stems;
  for (const auto& [stem, file] : files_) {
    if (stem != shared_stem) stems.push_back(stem);
  }
  return stems;
}

const Drawing& Drawings::get(const std::string& stem, const std::string& where) {
  if (const auto found = drawings_.find(stem); found != drawings_.end()) return found->second;
  if (!files_.contains(stem)) throw DrawingFault(where, "there is no drawing '" + stem + "'");
  // Stems are not taken out of this set again. Meeting one that is not among the finished drawings
  // means that it is still being read, as when two drawings are each based on the other, or that
  // an earlier attempt threw.
  if (!being_read_.insert(stem).second) throw DrawingFault(where, "'" + stem + "' is faulty or based on itself");
  // Linker holds on to these references while it fetches further drawings, so kept drawings must
  // stay where they are.
  return drawings_[stem] = read(stem);
}

// The root loses its id so that it does not count as a part. The merge needs both sides already
// hoisted, and the check on parts comes last because only the merged drawing shows whether ids
// collide.
Drawing Drawings::read(const std::string& stem) {
  Drawing drawing{.stem = stem, .root = read_xml(files_.at(stem))};
  drawing.root.tag = "g";
  drawing.root.attributes.erase("id");
  expand_shorthand(drawing.root, house_style_, stem);
  hoist(drawing.root, drawing);
  if (const std::string base = drawing.root.take("data-base"); !base.empty()) {
    drawing = merged(get(base, drawing.root.where), drawing);
  }
  check_parts(drawing);
  return drawing;
}

std::string Drawings::document(const Drawing& drawing, Element shapes) {
  Linker linker(*this);
  linker.link(shapes, drawing);
  // Linking the styles may itself add definitions and borrowed styles. Both link calls must
  // therefore be done before the elements below copy what the linker has gathered.
  const std::string own_styles = linker.link_urls(drawing.style_sheet, drawing, drawing.root.where);
  const Element style{.tag = "style", .children = {{.text = linker.borrowed_styles + own_styles}}};
  Element svg{.tag = "svg", .attributes = house_style_.at("ink"), .children = {style, linker.definitions, shapes}};
  svg.attributes["xmlns"] = "http://www.w3.org/2000/svg";
  return svg.to_xml();
}

}  // namespace lawn
