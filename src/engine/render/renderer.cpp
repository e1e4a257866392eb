/*
 * Paints a draw list by turning its quads into one vertex buffer and drawing them batch by batch,
 * each with its own texture and clip. Textures reach the device lazily: binding one compares its
 * revision with that of the device's copy, rebuilds the copy if they differ, and pastes sheets
 * added since. Copies that go unpainted for long are deleted and rebuilt on their next use. The
 * constructor binds the program and buffers once, and painting relies on those bindings staying in
 * place. Colours are premultiplied by alpha throughout.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace lawn {
namespace {

constexpr int last_mip_level = 3;         // Beyond it, neighbours on an atlas page would run into each other.
constexpr int idle_paintings = 60 * 300;  // A page that was not shown for some minutes gives its memory back.
constexpr int indices_per_quad = 6;

constexpr const char* vertex_shader = R"(#version 300 es
uniform vec2 screen;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 corner_uv;
layout(location = 2) in vec4 corner_tint;
out vec2 uv;
flat out vec4 tint;
void main() {
  uv = corner_uv;
  tint = corner_tint;
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// Texels are premultiplied, so a bright tint saturates at the texel's alpha, not at 1. The bias favours the sharper
// of two mip levels, which suits ink lines.
constexpr const char* fragment_shader = R"(#version 300 es
precision highp float;
uniform sampler2D page;
in vec2 uv;
flat in vec4 tint;
out vec4 pixel;
void main() {
  vec4 texel = texture(page, uv, -0.5);
  pixel = vec4(clamp(texel.rgb * tint.rgb, 0.0, texel.a), texel.a) * clamp(tint.a, 0.0, 1.0);
})";

GLuint link_program() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair{GL_VERTEX_SHADER, vertex_shader}, {GL_FRAGMENT_SHADER, fragment_shader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // Compile errors are not asked for one by one, since a shader that failed to compile also makes
  // the link fail.
  if (!linked) throw std::runtime_error("the graphics driver cannot compile the sprite shader");
  return program;
}

/// OpenGL takes an offset into a buffer in the guise of a pointer.
const void* buffer_offset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }

// The buffer's name is not kept. It is reached through its binding alone, so nothing else may be
// bound to this target later.
void bind_new_buffer(GLenum target) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(target, buffer);
}

template <class T>
void fill_buffer(GLenum target, const std::vector<T>& items, GLenum usage) {
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

void upload_coverage(int side, const std::uint8_t* coverage) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
  // Reading red in every channel turns coverage into premultiplied white, so glyphs and pictures
  // can share one shader.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  // The default filter expects mip levels, and without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface load_premultiplied(const std::string& file) {
  Surface picture(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32) {
    picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!picture) throw std::runtime_error("cannot read the picture " + file);

  auto* pixel = static_cast<std::uint8_t*>(picture->pixels);
  for (int left = picture->w * picture->h; left > 0; --left, pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel) {
      // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
  }
  return picture;
}

int mip_levels(int width, int height) {
  // The bit width is the number of levels down to a side of 1. A shorter side of 4 gives 3 levels
  // (4, 2, 1), while 8 or more gives the full 4.
  return std::min<int>(last_mip_level + 1, std::bit_width<unsigned>(std::min(width, height)));
}

void allocate_picture(int width, int height) {
  glTexStorage2D(GL_TEXTURE_2D, mip_levels(width, height), GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

/// Shrinks RGBA pixels to half their width and height, in place.
void halve(std::uint8_t* pixels, int width, int height) {
  const std::ptrdiff_t row = std::ptrdiff_t{4} * width;
  // Writing in place works because `out` never gets ahead of the pixels still to be read. An odd
  // last row or column is dropped.
  std::uint8_t* out = pixels;
  for (int y = 0; y + 1 < height; y += 2) {
    const std::uint8_t* in = pixels + y * row;
    for (int x = 0; x + 1 < width; x += 2, in += 8) {
      for (int c = 0; c < 4; ++c) *out++ = (in[c] + in[c + 4] + in[c + row] + in[c + row + 4] + 2) / 4;
    }
  }
}

/// Its mip levels are made here, which is far less work than having the driver make the whole texture's.
void paste(const Surface& picture, int x, int y) {
  for (int level = 0; level < mip_levels(picture->w, picture->h); ++level) {
    const int width = picture->w >> level;
    const int height = picture->h >> level;
    // Baked sheets have sides that are multiples of 8, so their corners on a page stay exact down
    // to level 3: an x of 24 becomes 12, 6 and 3.
    glTexSubImage2D(GL_TEXTURE_2D, level, x >> level, y >> level, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture->pixels);
    // This consumes the picture, whose pixels now hold the next level.
    halve(static_cast<std::uint8_t*>(picture->pixels), width, height);
  }
}

void upload(const Texture* texture) {
  constexpr std::uint8_t solid = 255;
  // Without a texture, one solid texel lets the tint through unchanged. Shared pages must be told
  // apart before the test for an empty file, because they have no file either.
  if (!texture) {
    upload_coverage(1, &solid);
  } else if (!texture->sheets.empty()) {
    allocate_picture(texture->side, texture->side);
  } else if (texture->file.empty()) {
    upload_coverage(texture->side, texture->coverage.data());
  } else {
    const Surface picture = load_premultiplied(texture->file);
    allocate_picture(picture->w, picture->h);
    paste(picture, 0, 0);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GLint whole(float pixels) { return static_cast<GLint>(std::lround(pixels)); }

void clip_to(const Rect& area) {
  const GLint x = whole(area.min.x);
  const GLint y = whole(area.min.y);
  // The size comes from the rounded edges, so that adjoining areas meet without a gap: 10.4 to
  // 20.6 starts at 10 and is 11 wide. Negative sizes, which OpenGL rejects, become 0.
  glScissor(x, y, std::max(whole(area.max.x) - x, 0), std::max(whole(area.max.y) - y, 0));
}

}  // namespace

Renderer::Renderer() : program_(link_program()) {
  glUseProgram(program_);
  bind_new_buffer(GL_ARRAY_BUFFER);
  bind_new_buffer(GL_ELEMENT_ARRAY_BUFFER);
  const auto declare = [](GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), buffer_offset(offset));
  };
  declare(0, 2, offsetof(Vertex, position));
  declare(1, 2, offsetof(Vertex, uv));
  declare(2, 4, offsetof(Vertex, tint));
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
}

void Renderer::paint(const DrawList& list) {
  const Vec2 screen = list.screen();
  const Color background = list.background();
  glViewport(0, 0, whole(screen.x), whole(screen.y));
  glUniform2f(glGetUniformLocation(program_, "screen"), screen.x, screen.y);
  // The scissor also limits clearing, and it still holds the last clip of the previous painting.
  clip_to({{0, 0}, screen});
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  upload_quads(list);
  std::size_t first_index = 0;
  for (const DrawList::Batch& batch : list.batches()) {
    const int indices = batch.quads * indices_per_quad;
    bind(batch.texture);
    clip_to(batch.clip);
    glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, buffer_offset(first_index * sizeof(GLuint)));
    // Batches use up the quads in list order, so each one starts where the one before it ended.
    first_index += indices;
  }
  ++paintings_;
  release_idle_textures();
}

void Renderer::upload_quads(const DrawList& list) {
  vertices_.clear();
  for (const auto& [corner, across, up, uv, tint] : list.quads()) {
    // Positions grow upwards but texture coordinates downwards, so the lower corners take
    // `uv.max.y`.
    vertices_.push_back({corner, {uv.min.x, uv.max.y}, tint});
    vertices_.push_back({corner + across, uv.max, tint});
    vertices_.push_back({corner + across + up, {uv.max.x, uv.min.y}, tint});
    vertices_.push_back({corner + up, uv.min, tint});
  }
  fill_buffer(GL_ARRAY_BUFFER, vertices_, GL_STREAM_DRAW);

  if (list.quads().size() <= indexed_quads_) return;
  // The indices depend only on the number of quads, so the buffer is kept and grows in powers of
  // two: 300 quads make room for 512. Quad 2 gets 8, 9, 10, 8, 10, 11.
  indexed_quads_ = std::bit_ceil(list.quads().size());
  std::vector<GLuint> indices;
  for (GLuint first = 0; first < indexed_quads_ * 4; first += 4) {
    for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
  }
  fill_buffer(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}

void Renderer::bind(const Texture* texture) {
  Upload& copy = uploads_[texture];
  const int revision = texture ? texture->revision : 0;
  const bool stale = copy.revision != revision;
  if (stale) {
    glDeleteTextures(1, &copy.id);  // A picture's storage can be allocated only once.
    // The count of pasted sheets returns to 0 as well, so the loop below fills the new storage
    // from the first sheet on.
    copy = {.revision = revision};
    glGenTextures(1, &copy.id);
  }
  glBindTexture(GL_TEXTURE_2D, copy.id);
  if (stale) upload(texture);
  while (texture && copy.sheets_pasted < texture->sheets.size()) {
    const auto& [sheet, x, y] = texture->sheets[copy.sheets_pasted++];
    paste(load_premultiplied(sheet->file), x, y);
  }
  copy.last_painted = paintings_;
  if (texture && texture->coverage.empty()) {
    // Set at every bind, because the limit can change after the upload. Limits 0 and 1 give level
    // 0, and 4 gives level 3. Glyph pages are left out because they have no level but 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::clamp(texture_limit() - 1, 0, last_mip_level));
  }
}

void Renderer::release_idle_textures() {
  std::erase_if(uploads_, [this](const auto& entry) {
    const bool idle = paintings_ - entry.second.last_painted > idle_paintings;
    // Erasing the entry along with the texture matters: the next bind then finds revision -1,
    // which forces a fresh upload.
    if (idle) glDeleteTextures(1, &entry.second.id);
    return idle;
  });
}

}  // namespace lawn
