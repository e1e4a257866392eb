// Takes a picture of any scene or template, with no display.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/services.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "tools/harness/hands.h"
#include "tools/harness/setup.h"

namespace lawn {
namespace {

// Run before every tap, the first included, so that the scene can start up or react to the tap
// before.
constexpr int frames_before_a_tap = 20;

struct Options {
  std::string subject;
  std::string file;
  std::string size = "1280x720";
  int frames = 30;
  std::vector<std::string> keys;
  std::vector<std::string> taps;
};

void shoot(const Options& options) {
  Store store;
  for (const std::string& assignment : options.keys) assign_key(store, assignment);
  ScriptedServices services;
  // The seed is fixed, so the random source starts alike in each run.
  World world(Content::shipped(), store, services, 1);
  input().screen_size = parse_screen_size(options.size);

  const Name subject(options.subject);
  // A scene wins over a template of the same name. The template is looked up only when there is no
  // such scene.
  const bool found = world.content().has("scene", subject) ? world.load_scene_now(subject)
                                                           : instantiate(find_template(subject)) != nullptr;
  if (!found) throw std::invalid_argument("there is no scene or template " + options.subject);

  for (const std::string& tap : options.taps) {
    wait_frames(frames_before_a_tap);
    const auto [x, y] = split_at(tap, ',');
    // The option counts y from the top but the input counts it from the bottom: on a 720 high
    // screen "100,50" is fed as (100, 670). A number that cannot be read counts as 0, while a
    // missing comma throws in split_at.
    input().feed_tap({parse_float(x).value_or(0), input().screen_size.y - parse_float(y).value_or(0)});
  }
  // These come on top of the waits before the taps: two taps and the default 30 make 20 + 20 + 30
  // = 70 frames.
  wait_frames(options.frames);
  take_screenshot().save(options.file);
}

}  // namespace
}  // namespace lawn

int main(int argc, char** argv) try {
  lawn::Options options;
  CLI::App command("Takes a picture of a scene or a template");
  command.add_option("subject", options.subject, "A scene or a template")->required();
  command.add_option("file", options.file, "The PNG to write")->required();
  command.add_option("--size", options.size, "The picture's size")->type_name("WxH")->capture_default_str();
  command.add_option("--key", options.keys, "Store this value first")->type_name("K=V");
  command.add_option("--tap", options.taps, "Tap this pixel, counted from the top left")->type_name("X,Y");
  command.add_option("--frames", options.frames, "Frames to run after the last tap")->capture_default_str();
  // Returns from main at once after --help or a bad option, before any world is made.
  CLI11_PARSE(command, argc, argv);
  lawn::shoot(options);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "lawnline-shot: %s\n", error.what());
  return 1;
}
