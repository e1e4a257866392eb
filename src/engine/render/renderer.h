#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"

namespace lawn {

class DrawList;
struct Texture;

/// Paints draw lists with OpenGL ES 3.0. It belongs to the context that was current when it was made, and what it
/// allocates there goes with that context.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Paints over the whole of the bound framebuffer.
  void paint(const DrawList& list);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color tint;
  };

  /// A texture's copy on the graphics device.
  struct Upload {
    unsigned id = 0;
    int revision = -1;
    std::size_t sheets_pasted = 0;
    std::int64_t last_painted = 0;
  };

  void upload_quads(const DrawList& list);
  void bind(const Texture* texture);
  void release_idle_textures();

  unsigned program_ = 0;
  std::vector<Vertex> vertices_;
  std::size_t indexed_quads_ = 0;
  std::unordered_map<const Texture*, Upload> uploads_;
  std::int64_t paintings_ = 0;
};

}  // namespace lawn
