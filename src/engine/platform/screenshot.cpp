/*
 * Paints a draw list into an offscreen renderbuffer and reads the pixels back into memory, from
 * where they can be saved as a PNG. One graphics context is set up for the first picture and
 * reused for later ones. The renderbuffer gets its storage anew for each picture, so sizes may
 * differ.
 */
#include "engine/platform/screenshot.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"

namespace lawn {
namespace {

/// A graphics context that paints into memory.
class Darkroom {
 public:
  Darkroom() {
    GLuint framebuffer = 0;
    GLuint colours = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colours);
    // Both objects stay bound, as develop() sizes, paints and reads whatever is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colours);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colours);
  }

  Screenshot develop(const DrawList& list) {
    Screenshot shot{static_cast<int>(list.screen().x), static_cast<int>(list.screen().y)};
    GLint longest_side = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &longest_side);
    // Checked first, as OpenGL would refuse such storage and leave nothing to paint into.
    if (std::max(shot.width, shot.height) > longest_side) throw std::runtime_error("the picture is too large to paint");
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, shot.width, shot.height);
    renderer_.paint(list);
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
    // Four-byte pixels fit OpenGL's default row alignment, so the rows come without padding.
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    return shot;
  }

 private:
  // Declared before the renderer, so that it is built first.
  Window window_{{.offscreen = true}};
  Renderer renderer_;
};

}  // namespace

void Screenshot::save(const std::string& file) const {
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  for (int y = 0; surface && y < height; ++y) {
    // A surface starts with its top row, so the rows are flipped: of 3, row 2 is copied first.
    std::copy_n(pixels.data() + (height - 1 - y) * width, width, static_cast<Pixel*>(surface->pixels) + y * width);
  }
  // A surface that could not be made skips the loop and is reported here.
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error("cannot write " + file);
}

Screenshot take_screenshot(const DrawList& list) {
  // Never destroyed: at exit the graphics driver has torn itself down before we could.
  static Darkroom& darkroom = *new Darkroom;
  return darkroom.develop(list);
}

Screenshot take_screenshot() {
  DrawList list;
  draw_world(list);
  return take_screenshot(list);
}

}  // namespace lawn
