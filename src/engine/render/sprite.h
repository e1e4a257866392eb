#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace lawn {

class Loader;
struct Node;
struct Texture;

/// Distances inward from the four edges of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// One baked picture and its place on a texture.
struct SpriteFrame {
  std::string id;
  const Texture* texture = nullptr;
  Rect bounds;   ///< In world units around its anchor.
  Rect uv;       ///< From 0 to 1, with `min` at the texture's top left.
  Insets slice;  ///< The rim that keeps its thickness when the picture is stretched, in world units.
};

/// A picture, authored as "file_stem#group". It may be unset.
class Sprite {
 public:
  static constexpr bool is_asset = true;
  static constexpr float art_units_per_world_unit = 40;

  Sprite() = default;
  explicit Sprite(const SpriteFrame* frame) : frame_(frame) {}

  /// Unset if there is no such picture.
  static Sprite find(std::string_view id);

  explicit operator bool() const { return frame_ != nullptr; }
  friend bool operator==(Sprite, Sprite) = default;

  const SpriteFrame* frame() const { return frame_; }
  std::string_view id() const { return frame_ ? frame_->id : std::string_view(); }
  Rect bounds() const { return frame_ ? frame_->bounds : Rect{}; }

 private:
  const SpriteFrame* frame_ = nullptr;
};

void read_field(const Node& node, Sprite& value, Loader& loader);

}  // namespace lawn
