// Kills the real program while it saves a run.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "core/battle.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/platform/services.h"
#include "level/cell.h"
#include "level/level_manager.h"
#include "level/run_save.h"
#include "tests/support/temp_folder.h"
#include "tools/abuse/abuse.h"
#include "tools/harness/hands.h"

namespace lawn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int full_rounds = 200;
// Every number here must be known to find_endless_mode, since mode_of uses its result without a
// check.
constexpr int modes_that_keep_a_lawn[] = {1, 2, 4, 5, 6};
constexpr Name lawn_plants[] = {"Obj_向日葵", "Obj_豌豆射手", "Obj_坚果墙", "Obj_双重豌豆", "Obj_西瓜投手"};
constexpr int plants_of_a_cell = 3;

/// SQLite's index of the journal is a file this long, which must fit under the limit on file sizes.
constexpr int shortest_limit = 33'000;
/// Somewhat more than the journal of a save takes.
constexpr int longest_limit = 260'000;

/// A mode's battle that is won in its first frame. The newcomer moves every saved unit to the next slot.
constexpr std::string_view instant_victory = R"(
scene instant_victory_{0}:
  extends: {1}
  children:
    游戏管理器: {{Mannger_游戏管理器: {{游戏属性_游戏速度: 1}}}}
    管理器: {{Mannger_UI管理器: {{时间: 0}}}}
    newcomer: {{extends: Obj_坚果墙, position: [4, 3.5]}}
)";

using Values = std::map<std::string, std::string>;

/// The keys of the endless runs.
Values run_in(const Store& store) {
  // A key does not tell the type of its value, so all three readings go into one string. Two runs
  // are then equal exactly when these maps are.
  Values values;
  for (const Name key : store.keys()) {
    if (!key.view().starts_with("无尽")) continue;
    values[key.str()] = fmt::format("{} {} {}", store.get_int(key), store.get_float(key), store.get_string(key));
  }
  return values;
}

/// An installed game whose first scene can be chosen, since nobody is there to tap through its menus.
class Installation {
 public:
  // The content is copied because scenes and settings are written into it, while the baked files
  // and fonts are merely linked. The original share folder stays as it was.
  Installation() {
    const fs::path built = share_folder();
    fs::create_directories(share_);
    fs::create_directory(folder_ / "bin");
    fs::copy_file(built / "../../bin/lawnline", program_);
    fs::copy(built / "content", share_ / "content", fs::copy_options::recursive);
    for (const char* part : {"baked", "fonts"}) fs::create_directory_symlink(built / part, share_ / part);

    std::ofstream scenes(share_ / "content/instant_victories.yaml");
    for (const EndlessMode& mode : endless_modes)
      scenes << fmt::format(instant_victory, mode.number, mode.battle_scene);
  }

  std::string content_folder() const { return share_ / "content"; }

  /// The system kills it with SIGXFSZ in the write that would take a file beyond `file_limit` bytes.
  pid_t launch(Name scene, const std::string& data_folder, rlim_t file_limit) const {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the child starts. Each launch overwrites the scene of the one before.
    std::ofstream(share_ / "content/game.yaml") << fmt::format("settings game: {{first_scene: {}}}\n", scene);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child > 0) return child;

    // Set between fork and exec, the limits bind the child alone and outlast the exec. The one on
    // core files is there because SIGXFSZ would otherwise dump core.
    const rlimit size{file_limit, file_limit};
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_FSIZE, &size);
    setrlimit(RLIMIT_CORE, &no_core);
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", true);
    execl(program_.c_str(), "lawnline", "--data-dir", data_folder.c_str(), "--size", "320x180", nullptr);
    // Reached only if execl fails. It leaves without running the exit handlers or flushing the
    // buffers copied from the parent, and kill_during_save then reports the status as a program
    // that did not save.
    _exit(1);
  }

 private:
  // The two paths below are built from this folder, so it must stay declared before them.
  TempFolder folder_;
  fs::path share_ = folder_ / "share/lawnline";
  std::string program_ = folder_ / "bin/lawnline";
};

/// Kills the program `grace` after its save has begun, unless the limit on its files does so first.
void kill_during_save(pid_t program, const fs::path& journal, std::chrono::microseconds grace) {
  // For a missing file, file_size gives the largest possible number, which would pass as a size
  // above zero. Hence the test of the error as well.
  const auto saving = [&] {
    std::error_code absent;
    return fs::file_size(journal, absent) > 0 && !absent;
  };
  // Ends the wait for a program that hangs. It is then killed like any other, but the missing
  // journal makes the last check throw.
  const auto deadline = std::chrono::steady_clock::now() + 5min;
  int status = 0;
  // A result of 0 means that the program still runs. If it ends by itself, through the file limit
  // for instance, this call fills in the status and the loop stops without a kill.
  while (waitpid(program, &status, WNOHANG) == 0) {
    if (saving() || std::chrono::steady_clock::now() > deadline) {
      // Should the program die during this sleep, it remains unreaped, so the kill has no effect
      // and waitpid still gives the true cause.
      std::this_thread::sleep_for(grace);
      kill(program, SIGKILL);
      waitpid(program, &status, 0);
      break;
    }
    std::this_thread::sleep_for(200us);
  }
  // A normal exit or any other signal is a fault. So is a journal that is missing or empty, since
  // then nothing shows that a save was under way.
  const bool killed = WIFSIGNALED(status) && (WTERMSIG(status) == SIGKILL || WTERMSIG(status) == SIGXFSZ);
  if (!killed || !saving()) throw std::runtime_error(fmt::format("the program did not get to save: status {}", status));
}

class KillsWhileSaving final : public Abuse {
 public:
  int rounds() const override { return full_rounds; }
  std::string title(int round) const override { return mode_of(round).battle_scene.str(); }
  std::string summary() const override { return fmt::format("{} old saves and {} new ones", old_saves_, new_saves_); }

  // Works out both permitted outcomes first, in a store that nobody interrupts: the run before the
  // first frame and the run after it. Then it saves the same lawn to disk, kills the program
  // during its first save there, and demands that the reopened store holds one of the two. This
  // rests on save_a_full_lawn giving the same run for the same seed.
  void play(int round) override {
    const EndlessMode& mode = mode_of(round);
    const Name scene = Name("instant_victory_") + std::to_string(mode.number);
    const TempFolder data;
    Store spared;
    save_a_full_lawn(spared, mode, round);
    const Values old_save = run_in(spared);
    run_first_frame(spared, scene);
    const Values new_save = run_in(spared);
    {
      // The block closes this store before the program opens the same folder.
      Store store(data.path());
      save_a_full_lawn(store, mode, round);
    }

    Dice dice(round);
    const pid_t program = installation_.launch(scene, data.path(), dice.integer(shortest_limit, longest_limit));
    // One round in three is killed within 3 milliseconds of the journal's first bytes. The others
    // get 300, which leaves time for the file limit to strike, or for the save to finish.
    kill_during_save(program, data / "save.db-wal", dice.one_in(3) ? dice.integer(0, 3000) * 1us : 300ms);

    Store store(data.path());
    // Any notice from opening the store fails the round, before its contents are compared.
    for (const std::string& notice : store.take_notices()) throw std::runtime_error(notice);
    const Values found = run_in(store);
    if (found != old_save && found != new_save) throw std::runtime_error("the store holds neither save");
    ++(found == old_save ? old_saves_ : new_saves_);
    // Equal values are not enough: the run must also load through the menu.
    require_continue(store, mode);
  }

 private:
  // Round 7 leaves a remainder of 2 out of 5, which is mode 4.
  static const EndlessMode& mode_of(int round) {
    return *find_endless_mode(modes_that_keep_a_lawn[round % std::size(modes_that_keep_a_lawn)]);
  }

  void save_a_full_lawn(Store& store, const EndlessMode& mode, int seed) {
    World world(content_, store, services_, seed);
    world.load_scene_now(mode.battle_scene);
    wait_frames(1);
    for (const Object* cell : world.find_tagged(tag::cell)) {
      if (!cell->get<Data_地图格子>()->格子类型_地面可放置) continue;
      for (int i = 0; i < plants_of_a_cell; ++i)
        instantiate(find_template(*random_item(lawn_plants)), cell->position());
    }
    key::无尽_积分.set(level().真积分);
    RunSave::of(mode).save();
  }

  // Without a finished game the frame would have saved nothing new, and comparing old with new
  // would prove nothing, so this throws.
  void run_first_frame(Store& store, Name scene) {
    World world(content_, store, services_, 1);
    world.load_scene_now(scene);
    wait_frames(1);
    if (!level().游戏结束) throw std::runtime_error("the first frame saves nothing");
  }

  void require_continue(Store& store, const EndlessMode& mode) {
    // Read before the world is made, since the world is given the same store and may write to it.
    const std::size_t saved_units = store.get_int(mode.save_prefix() + "_单位数");
    World world(content_, store, services_, 1);
    world.load_scene_now(mode.menu_scene);
    wait_frames(1);
    tap(*world.find("继续游戏"));
    wait_frames(1);
    const std::size_t units = world.find_all<Unit>().size();
    if (world.scene_name() == mode.battle_scene && units == saved_units) return;
    throw std::runtime_error(
        fmt::format("continue gives {} of {} units in {}", units, saved_units, world.scene_name()));
  }

  // Must be built before the content below, which is read from its folder and needs the added
  // scenes.
  Installation installation_;
  Content content_{installation_.content_folder()};
  ScriptedServices services_;
  int old_saves_ = 0;
  int new_saves_ = 0;
};

}  // namespace

std::unique_ptr<Abuse> kills_while_saving() { return std::make_unique<KillsWhileSaving>(); }

}  // namespace lawn
