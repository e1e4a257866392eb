/*
 * Reads a sprite from content by its id: empty text unsets it, and an unknown id is reported.
 */
#include "engine/render/sprite.h"

#include "engine/content/field.h"

namespace lawn {

void read_field(const Node& node, Sprite& value, Loader& loader) {
  if (!loader.expect(node, Node::Kind::scalar)) return;
  value = node.text.empty() ? Sprite() : Sprite::find(node.text);
  if (!value && !node.text.empty()) loader.fault(node, "no sprite \"" + node.text + "\"");
}

}  // namespace lawn
