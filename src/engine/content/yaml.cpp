/*
 * Builds a tree of nodes from the events of the YAML parser. A list or map that begins is put on a
 * stack; when it ends, it is taken off and added to the one that is now on top, or becomes the
 * root if none is left. Scalars, nulls and aliases are added at once by the same path. Faults of
 * structure throw and discard the tree, while a bad key only loses its own member.
 */
#include "engine/content/yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <sstream>

#include "engine/base/format.h"
#include "engine/content/content.h"

namespace lawn {
namespace {

class TreeBuilder final : public YAML::EventHandler {
 public:
  TreeBuilder(const char* file, Content& content) : file_(file), content_(content) {}

  Node take_root() { return std::move(root_); }

  void OnDocumentStart(const YAML::Mark& mark) override {
    if (std::exchange(begun_, true)) throw YAML::ParserException(mark, "a second document begins here");
  }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add({.source = at(mark)}, anchor); }
  // An alias adds a full copy of the anchored node, so a later change to one does not reach the
  // other.
  void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { add(anchors_[anchor], YAML::NullAnchor); }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    add({.kind = Node::Kind::scalar, .text = text, .source = at(mark)}, anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back({{.kind = Node::Kind::list, .source = at(mark)}, anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back({{.kind = Node::Kind::map, .source = at(mark)}, anchor});
  }
  void OnSequenceEnd() override { close(); }
  void OnMapEnd() override { close(); }

 private:
  struct Open {
    Node node;
    YAML::anchor_t anchor;
    std::optional<Node> key;
  };

  // The parser counts lines from 0, and reports count from 1.
  Source at(const YAML::Mark& mark) const { return {file_, mark.line + 1}; }

  void close() {
    Open finished = std::move(open_.back());
    // The finished node must leave the stack before it is added, or add would take it for its own
    // holder.
    open_.pop_back();
    add(std::move(finished.node), finished.anchor);
  }

  void add(Node node, YAML::anchor_t anchor) {
    // The copy is taken before add_member gives the node a key, so an alias can stand under
    // another key.
    if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
    if (open_.empty()) {
      root_ = std::move(node);
    } else if (Open& holder = open_.back(); holder.node.is_list()) {
      holder.node.items.push_back(std::move(node));
    } else if (!holder.key) {
      // In a map the nodes come in turn as key and value. For "a: 1" the scalar "a" waits here,
      // and "1" then takes it away, so that the next node is a key again.
      holder.key = std::move(node);
    } else {
      add_member(holder.node, *std::exchange(holder.key, {}), std::move(node));
    }
  }

  void add_member(Node& map, Node key, Node value) {
    if (!key.is_scalar()) return content_.fault(key.source, "a key must be a plain value");
    // The first value of a repeated key stays, and the later one is dropped.
    if (map.find(key.text)) return content_.fault(key.source, fmt::format("\"{}\" is written twice", key.text));
    value.key = std::move(key.text);
    // A member is reported at the line of its key, even if its value begins further down or comes
    // from an alias.
    value.source = key.source;
    map.items.push_back(std::move(value));
  }

  const char* file_;
  Content& content_;
  std::vector<Open> open_;
  std::map<YAML::anchor_t, Node> anchors_;
  Node root_;
  bool begun_ = false;
};

}  // namespace

Node parse_yaml(const std::string& text, const char* file, Content& content) {
  std::istringstream stream(text);
  TreeBuilder builder(file, content);
  try {
    YAML::Parser parser(stream);
    // The second call is there to find a second document, whose start throws in OnDocumentStart; a
    // single call would pass over it in silence. An empty text has no document, and its root stays
    // null.
    if (parser.HandleNextDocument(builder)) parser.HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    content.fault({file, error.mark.line + 1}, "malformed YAML: " + error.msg);
    return {};
  }
  return builder.take_root();
}

}  // namespace lawn
