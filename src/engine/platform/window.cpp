/*
 * Brings up SDL's video subsystem, then a window, then an OpenGL ES 3.0 context on it. Window
 * holds these as members in that order, so they are built in it and released in reverse, also when
 * a later step throws. Hints are set before video starts and context attributes before the window
 * is created, because SDL reads them at those moments.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/base/text.h"
#include "engine/render/texture.h"

namespace lawn {
namespace {

constexpr int least_width = 480;
constexpr int least_height = 270;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

/// With no display SDL falls back on a driver that shows nothing, in which the game would run unseen for ever.
bool fell_back_on_blind_driver() {
  // SDL names a driver only once video has started, so this must follow a successful
  // SDL_InitSubSystem. A driver that a hint asked for is no fallback, which lets offscreen windows
  // through.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

/// Cuts the icon out of its baked sheet. A window does without one that cannot be read.
void set_icon(SDL_Window* window, const SpriteFrame& frame) {
  using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
  const Surface sheet(IMG_Load(frame.texture->file.c_str()), SDL_FreeSurface);
  if (!sheet) return;
  const Vec2 sheet_size(sheet->w, sheet->h);
  // Texture coordinates are fractions of the sheet: 0.25 across a sheet 512 pixels wide is pixel
  // 128. Rounding removes the small error of the division that made them.
  const glm::ivec2 corner = glm::round(frame.uv.min * sheet_size);
  const glm::ivec2 size = glm::round(frame.uv.size() * sheet_size);
  const SDL_Rect area{corner.x, corner.y, size.x, size.y};
  const Surface icon(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  // Without blending the blit copies alpha as it is, instead of mixing the icon into the empty
  // surface.
  SDL_SetSurfaceBlendMode(sheet.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(sheet.get(), &area, icon.get(), nullptr) == 0) SDL_SetWindowIcon(window, icon.get());
}

SDL_Window* open_window(const WindowOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // Quads are painted back to front, so no depth buffer is needed.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  const glm::ivec2 size = options.size;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) fail("cannot open a window with OpenGL ES 3.0");
  // An offscreen window may be smaller than this, down to the default of 1 by 1.
  if (!options.offscreen) SDL_SetWindowMinimumSize(window, least_width, least_height);
  if (options.icon) set_icon(window, *options.icon.frame());
  return window;
}

}  // namespace

Vec2 parse_screen_size(std::string_view text) {
  constexpr int longest_side = 8192;
  // "1280x720" splits at index 4. Without a cross the height counts as 0, and so does a side that
  // is no number, so the range check below rejects them too.
  const std::size_t cross = text.find('x');
  const int width = parse_int(text.substr(0, cross)).value_or(0);
  const int height = cross == text.npos ? 0 : parse_int(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < 1 || std::max(width, height) > longest_side) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a size such as 1280x720");
  }
  return Vec2(width, height);
}

Window::Video::Video(bool offscreen) {
  if (offscreen) {
    // The override priority beats a driver named in the environment, and keeps the plain x11 hint
    // below from replacing this one.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event.
  }
#ifdef __LINUX__
  // Without this folder there is no Wayland, whose library would only complain of it on the console.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
  // Fingers and the mouse are each handled as what they are.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
  if (fell_back_on_blind_driver()) {
    // A constructor that throws gets no destructor call, so the subsystem must be shut down here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to open a window on");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const WindowOptions& options)
    : video_(options.offscreen),
      window_(open_window(options), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) fail("the graphics driver does not offer OpenGL ES 3.0");
  // Makes present() wait for the screen's refresh.
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();  // Or an input method would swallow the players' keys.
}

Vec2 Window::size_in_pixels() const {
  SDL_Point size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return Vec2(size.x, size.y);
}

Vec2 Window::size_in_points() const {
  SDL_Point size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return Vec2(size.x, size.y);
}

void Window::present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace lawn
