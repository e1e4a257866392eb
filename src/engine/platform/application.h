#pragma once

#include <chrono>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/input_bridge.h"
#include "engine/platform/notice_banner.h"
#include "engine/platform/system_services.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"

namespace lawn {

struct LaunchOptions {
  std::string data_folder = {};  ///< Empty for the user's own.
  Vec2 size{1280, 720};
};

/// The game in a window, from the first scene that `settings game` names.
class Application {
 public:
  /// Throws, with one line that says why, if the game cannot run here.
  Application(Content& content, const LaunchOptions& options);
  Application(const Application&) = delete;
  ~Application();

  /// Takes the system's events, runs the frames that are due and shows the result. False once the game is to end.
  bool tick();

 private:
  using Clock = std::chrono::steady_clock;

  void handle(const SDL_Event& event);
  void set_in_background(bool in_background);
  void run_frame();
  void show();

  Window window_;
  Renderer renderer_;
  Mixer mixer_;
  Store store_;
  SystemServices services_;
  World world_;
  InputBridge input_bridge_;

  FramePacer pacer_;
  NoticeBanner notices_;
  DrawList picture_;
  Clock::time_point last_tick_ = Clock::now();
  bool in_background_ = false;
  bool shown_once_ = false;
};

}  // namespace lawn
