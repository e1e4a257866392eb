#pragma once

#include "engine/base/math.h"

namespace lawn {

struct Texture;

/// A part of a texture.
struct TextureArea {
  const Texture* texture;
  Rect uv;
};

/// Where to draw that part of a texture from. Small sheets are put side by side on a few shared pages as they are
/// first drawn, so that a crowd of many kinds is painted in a few batches; any other texture stands for itself.
TextureArea on_shared_page(const Texture* texture, const Rect& uv);

/// Starts afresh if the pages have piled up and most of what they hold is no longer shown. Call it between frames.
void trim_picture_pages();

}  // namespace lawn
