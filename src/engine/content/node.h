#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lawn {

/// Where a value was written.
struct Source {
  const char* file = "";
  int line = 0;
};

/// A value of a content file. The members of a map keep their order and carry their keys.
struct Node {
  enum class Kind { null, scalar, list, map };

  Kind kind = Kind::null;
  std::string key;
  std::string text;
  std::vector<Node> items;
  Source source;

  bool is_null() const { return kind == Kind::null; }
  bool is_scalar() const { return kind == Kind::scalar; }
  bool is_list() const { return kind == Kind::list; }
  bool is_map() const { return kind == Kind::map; }

  const Node* find(std::string_view member) const;
  Node* find(std::string_view member);

  /// Lays `over` on this value: maps merge member by member, and anything else replaces.
  void merge(Node over);
};

}  // namespace lawn
