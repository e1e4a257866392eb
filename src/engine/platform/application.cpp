/*
 * Owns the game's window, sound, saves and world, and drives them from tick(): system events
 * first, then as many fixed frames as the real time calls for, then one picture. In the background
 * no frames run, the sound is suspended, and ticks only poll for events between naps. A request to
 * quit stops further frames and makes tick() return false.
 */
#include "engine/platform/application.h"

#include <SDL.h>

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/render/drawable.h"

namespace lawn {
namespace {

constexpr int background_nap_ms = 50;

struct GameSettings {
  std::string FIELD(title);
  Sprite FIELD(icon);
  SceneName FIELD(first_scene);
};

GameSettings game_settings(Content& content) { return content.read<GameSettings>("settings", "game"); }

// Reading the settings is the whole check, so the result is dropped.
const ContentCheck settings_are_sound([](Content& content) { game_settings(content); });

bool scene_is_yet_to_start(const World& world) {
  return std::ranges::any_of(world.objects(), [&](const auto& object) {
    return object->template_path() == world.scene_name() && object->active() && !object->started();
  });
}

/// The seconds since a moment, which is then moved to now.
float lap(std::chrono::steady_clock::time_point& moment) {
  const auto now = std::chrono::steady_clock::now();
  // One reading of the clock ends this lap and starts the next, so no time is lost between them.
  return std::chrono::duration<float>(now - std::exchange(moment, now)).count();
}

/// With LAWNLINE_FIRST_FRAME set, tells when the first picture was shown, so that the start can be timed from outside.
void report_first_frame() {
  if (!SDL_getenv("LAWNLINE_FIRST_FRAME")) return;
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const double processor = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
  log_line(fmt::format("first frame shown at {:.3f} s since the epoch, after {:.3f} s of processor time",
                       std::chrono::duration<double>(since_epoch).count(), processor));
}

}  // namespace

Application::Application(Content& content, const LaunchOptions& options)
    : window_({.title = game_settings(content).title, .icon = game_settings(content).icon, .size = options.size}),
      store_(options.data_folder.empty() ? user_data_folder() : options.data_folder),
      world_(content, store_, services_, services_.entropy()),
      input_bridge_(world_.input()) {
  // Set before the first scene loads, so that the input already holds the real screen size.
  input_bridge_.resize(window_.size_in_points(), window_.size_in_pixels());
  if (!world_.load_scene_now(game_settings(content).first_scene.name)) {
    throw std::runtime_error("there is no first scene in " + content.folder());
  }
}

Application::~Application() {
  // No flush is asked for here while an exception unwinds.
  if (std::uncaught_exceptions() == 0 && !store_.flush()) log_line("the latest progress could not be saved");
}

bool Application::tick() {
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);

  // Measured in the background too, so that time spent there is dropped rather than caught up on
  // return.
  const float elapsed = lap(last_tick_);
  const int frames = in_background_ ? 0 : pacer_.frames_due(elapsed / world_.frame_length);
  for (int i = 0; i < frames && !services_.quit_requested(); ++i) run_frame();
  if (frames > 0) {
    input_bridge_.update_text_entry();
    show();
  } else {
    SDL_Delay(in_background_ ? background_nap_ms : 1);
  }
  return !services_.quit_requested();
}

void Application::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return services_.quit();
    case SDL_APP_WILLENTERBACKGROUND: return set_in_background(true);
    case SDL_APP_DIDENTERFOREGROUND: return set_in_background(false);
    case SDL_WINDOWEVENT: break;
    default: return input_bridge_.feed(event);
  }
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return set_in_background(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: return set_in_background(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED: return input_bridge_.resize(window_.size_in_points(), window_.size_in_pixels());
    // Losing the focus ends up here, so the game plays on behind other windows.
    default: return;
  }
}

void Application::set_in_background(bool in_background) {
  in_background_ = in_background;
  mixer_.set_suspended(in_background);
  // A mobile system may end a background app without further notice, so progress is written now.
  if (in_background) store_.flush();
}

void Application::run_frame() {
  world_.run_frame();
  // Counted in game time, so a notice stays longer when the game runs slow.
  notices_.advance(world_.frame_length);
  for (std::string& notice : store_.take_notices()) {
    // Logged first, as the move below gives the text away.
    log_line(notice);
    notices_.post(std::move(notice));
  }
}

void Application::show() {
  if (scene_is_yet_to_start(world_)) return;  // The old picture stays, rather than a flash of bare background.
  draw_world(picture_);
  // Drawn after the world, so that it lies on top.
  notices_.draw(picture_);
  renderer_.paint(picture_);
  window_.present();
  if (!std::exchange(shown_once_, true)) report_first_frame();
}

}  // namespace lawn
