/*
 * Reads from the physics settings which layers have names and which pairs of layers meet. The
 * constructor takes in the names before the pairs, as read() looks names up. Other code turns a
 * layer's text into its number through read_layer(), which uses the cached Layers.
 */
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/physics/physics.h"

namespace lawn {

Layers::Layers(Content& content) {
  const Node* settings = content.entry("settings", "physics");
  if (!settings) return;
  Loader loader(content);
  if (const Node* names = settings->find("layers")) read_field(*names, names_, loader);

  const Node* meets = settings->find("meets");
  if (!meets || !loader.expect(*meets, Node::Kind::map)) return;
  for (const Node& row : meets->items) {
    int layer = 0;
    read({.kind = Node::Kind::scalar, .text = row.key, .source = row.source}, layer, loader);
    if (!loader.expect(row, Node::Kind::list)) continue;
    for (const Node& item : row.items) {
      int other = 0;
      read(item, other, loader);
      meets_[layer] |= 1u << other;
      // Both bits are set, so listing a pair under one of its layers is enough.
      meets_[other] |= 1u << layer;
    }
  }
}

int Layers::find(Name name) const {
  for (const auto& [candidate, layer] : names_) {
    if (candidate == name) return layer;
  }
  return -1;
}

void Layers::read(const Node& node, int& layer, Loader& loader) const {
  // A number wins over a name, so "3" is layer 3 even if a layer is called that.
  const int found = parse_int(node.text).value_or(find(Name(node.text)));
  if (found < 0 || found >= count) return loader.fault(node, fmt::format("unknown layer \"{}\"", node.text));
  layer = found;
}

void read_layer(const Node& node, int& layer, Loader& loader) {
  loader.content().cache<Layers>().read(node, layer, loader);
}

}  // namespace lawn
