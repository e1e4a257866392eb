#pragma once

#include <optional>
#include <vector>

#include "engine/base/name.h"
#include "engine/content/node.h"

namespace lawn {

class Content;
struct ContentEntry;

/// Turns an entry as written into plain data: merges what it extends, repeats its children and puts in its values.
class Expander {
 public:
  static Node expand(const ContentEntry& entry);

 private:
  /// Named values, inside those of an outer scope.
  struct Scope {
    const Scope* outer = nullptr;
    const Node* values = nullptr;
  };
  /// A child as written, with the values of its turn in a repetition.
  struct Child {
    Node node;
    Node row;
  };

  explicit Expander(const ContentEntry& entry);

  Node expand_object(Node node, const Node& row, const Scope& outer);
  Node expand_children(Node children, const Scope& scope);
  Node merge_bases(Node node, const Node& row, const Scope& scope);
  const ContentEntry* find_base(Name name) const;
  bool holds_itself(Source extension);
  void place_children(Node& children);

  std::vector<Node> rows_of(const Node& repeat);
  std::vector<Node> values_of(const Node& range);

  void substitute(Node& node, const Scope& scope);
  /// The result counts as written where its last named value was, since that is what differs from use to use.
  Node substitute_text(std::string_view text, Source at, const Scope& scope);
  std::string work_out(std::string_view sum, Source at, const Scope& scope);
  std::optional<Node> value_of(std::string_view name, const Scope& scope);

  const ContentEntry& entry_;
  Content& content_;
  std::vector<const ContentEntry*> extending_;
  std::vector<const Node*> evaluating_;
  std::vector<Source> enclosing_;  ///< The `extends` of each object round the one being expanded.
  std::vector<Source> cycles_;
};

}  // namespace lawn
