/*
 * Finds members of map nodes by key and lays one tree of content over another.
 */
#include "engine/content/node.h"

#include <algorithm>
#include <utility>

namespace lawn {

const Node* Node::find(std::string_view member) const {
  if (!is_map()) return nullptr;
  const auto found = std::ranges::find(items, member, &Node::key);
  return found == items.end() ? nullptr : &*found;
}

Node* Node::find(std::string_view member) { return const_cast<Node*>(std::as_const(*this).find(member)); }

void Node::merge(Node over) {
  // A null replaces as well, so laying `~` over a map drops all its members.
  if (!is_map() || !over.is_map()) {
    *this = std::move(over);
    return;
  }
  key = std::move(over.key);
  source = over.source;
  // {a: 1, b: 2} under {b: 3, c: 4} gives {a: 1, b: 3, c: 4}: own members keep their places and
  // new ones go last.
  for (Node& member : over.items) {
    if (Node* own = find(member.key)) {
      own->merge(std::move(member));
    } else {
      items.push_back(std::move(member));
    }
  }
}

}  // namespace lawn
