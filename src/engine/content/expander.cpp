/*
 * Expands one entry recursively. An object's bases are merged first and the object after them, its
 * "with" is taken out as a scope, the values are put into its other members, and its children are
 * expanded the same way inside that scope. Scopes form a chain from the innermost object outwards,
 * and values stay as written until a name is looked up along it. Recursion is kept finite by
 * stacks of the bases being merged, the values being worked out and the objects round the current
 * one.
 */
#include "engine/content/expander.h"

#include <algorithm>
#include <charconv>

#include "engine/base/format.h"
#include "engine/content/blueprint.h"
#include "engine/content/content.h"
#include "engine/content/expression.h"

namespace lawn {
namespace {

/// One line may nest a few extensions, but only an object that holds itself comes back to it this often.
constexpr int most_extensions_of_a_line = 8;
constexpr int longest_range = 10000;

Node scalar(std::string text, Source at) { return {.kind = Node::Kind::scalar, .text = std::move(text), .source = at}; }

Node empty_map(std::string key = {}) { return {.kind = Node::Kind::map, .key = std::move(key)}; }

void set_member(Node& map, std::string key, Node value) {
  value.key = std::move(key);
  map.items.push_back(std::move(value));
}

/// Removes a member and gives it; a null node if there is none.
Node take(Node& map, std::string_view key) {
  Node* member = map.find(key);
  if (!member) return {};
  Node taken = std::move(*member);
  map.items.erase(map.items.begin() + (member - map.items.data()));
  return taken;
}

/// Merges the members of a map whose keys have turned out to be the same, each into the first of them.
void merge_twins(Node& map) {
  // The items are moved out and put back one by one, so find sees only those already kept and the
  // first of each key holds its place.
  for (Node& member : std::exchange(map.items, {})) {
    if (Node* first = map.find(member.key)) {
      first->merge(std::move(member));
    } else {
      map.items.push_back(std::move(member));
    }
  }
}

/// A list's items, a lone value as a list of one, and null as an empty list.
std::span<const Node> as_list(const Node& node) {
  return node.is_list() ? std::span(node.items) : std::span(&node, node.is_null() ? 0 : 1);
}

/// The place of the bracket that closes the "$(" at `start`.
std::size_t closing_bracket(std::string_view text, std::size_t start) {
  int depth = 0;
  // Begins at the "(" itself, so depth is 1 at once. In "$(a*(b+1))" the inner ")" brings it from
  // 2 back to 1, and the last one, at place 9, to 0.
  for (std::size_t i = start + 1; i < text.size(); ++i) {
    depth += text[i] == '(';
    if (text[i] == ')' && --depth == 0) return i;
  }
  return std::string_view::npos;
}

}  // namespace

// The entry is on the chain from the start, so extending itself, directly or through others,
// counts as a cycle.
Expander::Expander(const ContentEntry& entry) : entry_(entry), content_(*entry.content), extending_{&entry} {}

Node Expander::expand(const ContentEntry& entry) {
  const Node* written = entry.written();
  if (written) return Expander(entry).expand_object(*written, {}, {});
  note_breakage(*entry.content);
  return {};
}

Node Expander::expand_object(Node node, const Node& row, const Scope& outer) {
  // A name is sought in the object's own "with", then in its row, then in the outer scopes.
  const Scope turn{&outer, &row};
  if (!node.is_map()) {
    substitute(node, turn);
    return node;
  }

  node = merge_bases(std::move(node), row, turn);
  const Node values = take(node, "with");
  const Scope scope{&turn, &values};
  // Children are set aside before the values go in, because each may have a row and values of its
  // own that come before this object's. In other kinds of entry "children" is a plain member.
  Node children = entry_.is_object() ? take(node, "children") : Node{};
  substitute(node, scope);
  if (!children.is_null()) node.items.push_back(expand_children(std::move(children), scope));
  return node;
}

Node Expander::merge_bases(Node node, const Node& row, const Scope& outer) {
  // This comes out first because erasing it shifts the other members, and the scope below points
  // at "with" among them.
  Node bases = take(node, "extends");
  if (bases.is_null()) return node;
  const Scope scope{&outer, node.find("with")};
  substitute(bases, scope);

  Node merged = empty_map();
  for (const Node& name : as_list(bases)) {
    const ContentEntry* base = find_base(Name(name.text));
    if (!base) {
      report_breakage(content_, name.source, fmt::format("cannot extend unknown \"{}\"", name.text));
    } else if (std::ranges::count(extending_, base) > 0) {
      report_breakage(content_, name.source, fmt::format("extension cycle through \"{}\"", name.text));
    } else if (const Node* written = base->written(); !written) {
      note_breakage(content_);
    } else if (written->is_map()) {
      // On the chain only while it is being merged, so two bases may share a third without a false
      // cycle.
      extending_.push_back(base);
      merged.merge(merge_bases(*written, {}, scope));
      extending_.pop_back();
    }
  }
  // The values of a repetition hold over a base's defaults.
  if (Node* defaults = merged.find("with")) {
    // If the row gives hp 7 and a base's "with" gives hp 5, the 5 is removed here and $(hp) falls
    // through to 7. An hp in the object's own "with" is merged afterwards, so it is found before
    // the row's.
    for (const Node& value : row.items) take(*defaults, value.key);
  }
  merged.merge(std::move(node));
  return merged;
}

const ContentEntry* Expander::find_base(Name name) const {
  if (!entry_.is_object()) return content_.find(entry_.kind, name);
  // For an object, a "base" entry hides a template or scene of the same name.
  for (const Name kind : {Name("base"), Name("template"), Name("scene")}) {
    if (const ContentEntry* found = content_.find(kind, name)) return found;
  }
  return nullptr;
}

Node Expander::expand_children(Node children, const Scope& scope) {
  Node result = empty_map("children");
  if (children.is_scalar()) substitute(children, scope);
  if (children.is_null() || !Loader(content_).expect(children, Node::Kind::map)) return result;

  std::vector<Child> listed;
  for (Node& child : children.items) {
    if (Node repeat = take(child, "repeat"); !repeat.is_null()) {
      substitute(repeat, scope);
      for (Node& row : rows_of(repeat)) {
        Child& copy = listed.emplace_back(Child{child, std::move(row)});
        // With the key "pea$(index)" and two rows, this lists pea0 and pea1. Each copy keeps its
        // row, since its other members are expanded only later.
        copy.node.key = substitute_text(child.key, child.source, {&scope, &copy.row}).text;
      }
      continue;
    }
    // A child may amend one that a repetition made.
    child.key = substitute_text(child.key, child.source, scope).text;
    const auto made = std::ranges::find(listed, child.key, [](const Child& other) { return other.node.key; });
    if (made == listed.end()) {
      listed.push_back({std::move(child)});
    } else {
      made->node.merge(std::move(child));
    }
  }

  // A child starts a chain of extension of its own.
  const auto chain = std::exchange(extending_, {});
  for (auto& [node, row] : listed) {
    if (node.is_scalar()) substitute(node, scope);
    const Node* bases = node.find("extends");
    if (node.is_null() || (bases && holds_itself(bases->source))) continue;
    // The source is copied before expand_object takes the node, as bases points into it. A child
    // without "extends" pushes an empty source, so that the pop below always has its match.
    enclosing_.push_back(bases ? bases->source : Source{});
    result.items.push_back(expand_object(std::move(node), row, scope));
    enclosing_.pop_back();
  }
  extending_ = chain;
  place_children(result);
  return result;
}

// Counts the enclosing objects that came from the same "extends" line. If a template has a child
// that extends that template, the ninth visit to the line is cut off. From then on cycles_ cuts it
// wherever it recurs, which gives one report and stops every level from branching out again.
bool Expander::holds_itself(Source extension) {
  const auto same_line = [extension](Source other) {
    return other.file == extension.file && other.line == extension.line;
  };
  if (std::ranges::any_of(cycles_, same_line)) return true;
  if (std::ranges::count_if(enclosing_, same_line) < most_extensions_of_a_line) return false;
  report_breakage(content_, extension, "extension cycle: an object holds itself");
  cycles_.push_back(extension);
  return true;
}

void Expander::place_children(Node& children) {
  const auto begin = children.items.begin();
  for (auto child = begin; child != children.items.end(); ++child) {
    const Node before = take(*child, "before");
    if (before.is_null()) continue;
    if (const Node* sibling = children.find(before.text)) {
      // For a, b, c with c before a, the rotation gives c, a, b. A child already ahead of its
      // sibling stays put, since the range then holds only the child.
      std::rotate(std::min(child, begin + (sibling - &*begin)), child, child + 1);
    } else {
      content_.fault(before.source, fmt::format("unknown sibling \"{}\"", before.text));
    }
  }
}

std::vector<Node> Expander::rows_of(const Node& repeat) {
  std::vector<Node> rows;
  if (!repeat.is_map() || repeat.find("list")) {
    rows = values_of(repeat);
    std::erase_if(rows, [this](const Node& row) { return !Loader(content_).expect(row, Node::Kind::map); });
  } else {
    // One empty row is multiplied by each range in turn: {x: [1, 2], y: [3, 4]} gives (1,3),
    // (1,4), (2,3) and (2,4). A range without values leaves no rows at all.
    rows = {empty_map()};
    for (const Node& range : repeat.items) {
      const std::vector<Node> values = values_of(range);
      for (const Node& row : std::exchange(rows, {})) {
        for (const Node& value : values) set_member(rows.emplace_back(row), range.key, value);
      }
    }
  }
  for (int index = 0; Node & row : rows) set_member(row, "index", scalar(std::to_string(index++), repeat.source));
  return rows;
}

std::vector<Node> Expander::values_of(const Node& range) {
  if (!range.is_map()) return {as_list(range).begin(), as_list(range).end()};

  std::vector<Node> values;
  const Node* from = range.find("from");
  const Node* to = range.find("to");
  if (const Node* name = range.find("list")) {
    const Node* list = content_.entry("list", Name(name->text));
    if (!list) content_.fault(name->source, fmt::format("unknown list \"{}\"", name->text));
    if (list) values.assign(as_list(*list).begin(), as_list(*list).end());
  } else if (const Node* prefix = range.find("templates")) {
    for (const Name path : content_.names("template")) {
      if (path.view().starts_with(prefix->text)) values.push_back(scalar(path.str(), range.source));
    }
  } else if (from && to) {
    Loader loader(content_);
    int first = 0;
    int last = 0;
    read_field(*from, first, loader);
    read_field(*to, last, loader);
    // Counted in 64 bits because the difference of two ints can overflow an int. From 2 to 4 gives
    // 3 values; from 4 to 2 gives -1, so none.
    const std::int64_t count = std::min<std::int64_t>(std::int64_t{last} - first + 1, longest_range);
    for (int i = 0; i < count; ++i) values.push_back(scalar(std::to_string(first + i), range.source));
  } else {
    content_.fault(range.source, "expected a list, {from, to}, {list} or {templates}");
  }
  return values;
}

void Expander::substitute(Node& node, const Scope& scope) {
  if (!node.is_scalar()) {
    bool renamed = false;
    for (Node& item : node.items) {
      if (item.key.find("$(") == std::string::npos) continue;
      Node key = substitute_text(item.key, item.source, scope);
      item.key = std::move(key.text);
      item.source = key.source;
      renamed = true;
    }
    if (renamed) merge_twins(node);
    for (Node& item : node.items) substitute(item, scope);
    // Null members vanish from a map but stay in a list, where removing one would shift the items
    // after it.
    if (node.is_map()) std::erase_if(node.items, std::mem_fn(&Node::is_null));
    return;
  }

  const std::string_view text = node.text;
  if (text.find("$(") == std::string_view::npos) return;
  // A text that is just one $(name) takes on the whole value, even a map or a list. "$(a)$(b)"
  // passes this test too, but "a)$(b" names no value, so it goes on to be put together as text.
  if (text.starts_with("$(") && text.ends_with(')')) {
    if (std::optional<Node> value = value_of(text.substr(2, text.size() - 3), scope)) {
      value->key = std::move(node.key);
      node = std::move(*value);
      return;
    }
  }
  Node whole = substitute_text(text, node.source, scope);
  node.text = std::move(whole.text);
  node.source = whole.source;
}

Node Expander::substitute_text(std::string_view text, Source at, const Scope& scope) {
  Node result = scalar("", at);
  for (std::size_t start; (start = text.find("$(")) != std::string_view::npos;) {
    const std::size_t close = closing_bracket(text, start);
    if (close == std::string_view::npos) {
      content_.fault(at, "\"$(\" is never closed");
      break;
    }
    result.text += text.substr(0, start);
    const std::string_view inner = text.substr(start + 2, close - start - 2);
    if (const std::optional<Node> value = value_of(inner, scope); value && value->items.empty()) {
      result.text += value->text;
      result.source = value->source;
    } else {
      result.text += work_out(inner, at, scope);
    }
    text.remove_prefix(close + 1);
  }
  result.text += text;
  return result;
}

std::string Expander::work_out(std::string_view sum, Source at, const Scope& scope) {
  const auto number_of = [&](std::string_view name) -> std::optional<double> {
    const std::optional<Node> value = value_of(name, scope);
    if (!value) return {};
    double number = 0;
    const char* end = value->text.data() + value->text.size();
    // The whole text must be a number: "3" is one, "3px" is not. On failure the place moves to the
    // value, so the fault points there and not at the sum.
    if (!value->text.empty() && std::from_chars(value->text.data(), end, number).ptr == end) return number;
    at = value->source;
    return {};
  };
  // Adding 0.0 turns -0 into 0, which would otherwise print as "-0". Nine digits drop rounding
  // noise, so a result of 0.1 + 0.2 prints as 0.3.
  if (const std::optional<double> number = evaluate(sum, number_of)) return fmt::format("{:.9g}", *number + 0.0);
  content_.fault(at, fmt::format("cannot work out \"$({})\" for \"{}\"", sum, entry_.name));
  return {};
}

std::optional<Node> Expander::value_of(std::string_view name, const Scope& scope) {
  for (const Scope* holder = &scope; holder; holder = holder->outer) {
    const Node* written = holder->values ? holder->values->find(name) : nullptr;
    // A value that names itself means the outer one.
    if (!written || std::ranges::count(evaluating_, written) > 0) continue;
    // The copy leaves the value as written for its next use. It is filled in from the scope that
    // holds it, not the one that asks, so names further in cannot change its meaning. With an
    // outer size of 3, an inner size of "$(size)" is passed over while it is being worked out, and
    // the answer is 3.
    Node value = *written;
    evaluating_.push_back(written);
    substitute(value, *holder);
    evaluating_.pop_back();
    return value;
  }
  return {};
}

}  // namespace lawn
