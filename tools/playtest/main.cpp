// Plays a level with no window, through taps only.

#include <CLI/CLI.hpp>

#include "core/keys.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/services.h"
#include "engine/platform/window.h"
#include "engine/store/store.h"
#include "frontend/launchers.h"
#include "level/level_manager.h"
#include "tools/harness/player.h"
#include "tools/harness/setup.h"

namespace lawn {
namespace {

// The values here are the defaults: CLI11 writes a field only when its option is given.
struct Options {
  bool list = false;
  std::string scene;
  std::string level;
  std::uint64_t seed = 1;
  std::vector<std::string> keys;
  std::string player = "auto";
  float seconds = 1800;
  std::string size = "1280x720";
  std::string screenshot;
};

void list_levels() {
  // Tabs part the two columns, so a script can cut each line without guessing at spaces.
  for (const auto& [scene, level] : launchable_levels(Content::shipped())) fmt::print("{}\t{}\n", scene, level);
}

/// The level that was asked for, or else the first that a button starts in that scene, or else its first stage.
std::string level_to_play(const Options& options) {
  if (!options.level.empty()) return options.level;
  // The order decides: an endless stage is taken only if no launchable level belongs to the scene.
  for (const std::vector<Launch>& launches : {launchable_levels(Content::shipped()), endless_stages()}) {
    for (const auto& [scene, level] : launches) {
      if (scene.view() == options.scene) return level;
    }
  }
  // An empty text tells play() to leave the level key as it is.
  return {};
}

void play(const Options& options) {
  Store store;
  ScriptedServices services;
  // Locals are destroyed in reverse order, so the world goes before the store and the services
  // that it was given.
  World world(Content::shipped(), store, services, options.seed);
  input().screen_size = parse_screen_size(options.size);

  const Name scene(options.scene);
  const std::string level = level_to_play(options);
  // The level and the extra keys are set before the scene loads, so that whatever it reads while
  // starting is already there.
  if (!level.empty()) key::关卡.set(level);
  for (const std::string& assignment : options.keys) assign_key(store, assignment);
  if (!world.load_scene_now(scene)) throw std::invalid_argument("there is no scene " + options.scene);

  Player player(plan_for(scene, Name(level)));
  // With --seconds 0 no cards are picked and start is not pressed, but play() still gets one
  // frame's time, so a screenshot can show the scene before the battle.
  if (options.seconds > 0) player.start_battle();
  const Outcome outcome = player.play(std::max(options.seconds, frame_time()), options.player == "idle");
  if (!options.screenshot.empty()) take_screenshot().save(options.screenshot);

  // There may be no spawner, and the wave is then printed as 0.
  const Data_刷怪器* spawner = Data_刷怪器::GetMannger;
  // Doubled braces print as single ones, which makes the line one JSON object. The hash is padded
  // to 16 hex digits: 255 would print as 00000000000000ff.
  fmt::print("{{\"outcome\": \"{}\", \"seconds\": {:.1f}, \"wave\": {}, \"hash\": \"{:016x}\"}}\n", name_of(outcome),
             player.seconds_played(), spawner ? spawner->波数 : 0, battle_hash());
}

}  // namespace
}  // namespace lawn

int main(int argc, char** argv) try {
  lawn::Options options;
  CLI::App command("Plays a level with no window, through taps only, on an empty store");
  // Exactly one of --list and --scene must be given; with neither or both, parsing fails.
  auto* task = command.add_option_group("task")->require_option(1);
  task->add_flag("--list", options.list, "List the levels that the menus start: scene, tab, level");
  task->add_option("--scene", options.scene, "The scene to play");
  command.add_option("--level", options.level, "The level to play in it");
  command.add_option("--seed", options.seed, "The seed of the random source")->capture_default_str();
  command.add_option("--key", options.keys, "Store this value first")->type_name("K=V");
  command.add_option("--player", options.player, "Both pick cards and start; idle then does nothing")
      ->check(CLI::IsMember({"idle", "auto"}))
      ->capture_default_str();
  command.add_option("--seconds", options.seconds, "Stop after this long")->capture_default_str();
  command.add_option("--size", options.size, "The screen's size")->type_name("WxH")->capture_default_str();
  command.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG");
  // The macro returns from main by itself after --help or a bad option, so nothing below it runs
  // then.
  CLI11_PARSE(command, argc, argv);

  options.list ? lawn::list_levels() : lawn::play(options);
  // The exit code tells of faults in the content, not of the battle: a lost battle is only
  // printed.
  return lawn::Content::shipped().faults().empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "lawnline-playtest: {}\n", error.what());
  return 1;
}
