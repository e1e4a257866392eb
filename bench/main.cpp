// The costs that decide whether the longest runs stay playable on a phone. See docs/performance.md.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <stdexcept>

#include "bench/late_wave.h"
#include "core/battle.h"
#include "core/projectile.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/store/store.h"
#include "level/level_manager.h"
#include "level/run_save.h"
#include "tests/support/temp_folder.h"
#include "tools/harness/hands.h"
#include "tools/harness/player.h"

namespace lawn {
namespace {

// Dealt out over five rows, this makes 60 zombies a row; the bigger benchmark takes ten times as
// many.
constexpr int late_crowd = 300;

/// A workload that has fallen apart must not pass for a fast one.
void require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(what);
}

double count_units(bool (*test)(const Unit*)) {
  return static_cast<double>(std::ranges::count_if(world().find_all<Unit>(), test));
}

bool is_plant(const Unit* unit) { return unit->判断_阵营 == 1; }
// Zombies in their death throes are left out, so the counter shows those that still take part.
bool is_zombie(const Unit* unit) { return unit->判断_阵营 == 2 && !unit->dying(); }

void report_battle(benchmark::State& state) {
  // At speed 0 the frames would cost little and the timing would mean nothing.
  require(game_speed() > 0, "the battle has stopped");
  state.counters["plants"] = count_units(is_plant);
  state.counters["zombies"] = count_units(is_zombie);
  state.counters["fighting"] = count_units([](const Unit* unit) { return is_zombie(unit) && unit->判断_当前目标; });
  state.counters["shots"] = static_cast<double>(world().find_all<Data_子弹主属性>().size());
  state.counters["objects"] = static_cast<double>(world().objects().size());
}

void frame(benchmark::State& state, int zombies) {
  Store store;
  // The store is declared first because the wave is built on a reference to it and must be
  // destroyed before it.
  LateWave wave(Content::shipped(), store);
  wave.besiege(zombies);
  // The hash is taken before the timed loop, so it does not depend on how many iterations the
  // library chooses. Runs with different labels did not start from the same battle.
  state.SetLabel(fmt::format("{:016x}", battle_hash()));
  for (auto _ : state) wave.run_frame();
  report_battle(state);
}
BENCHMARK_CAPTURE(frame, late_wave, late_crowd)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, wave_1000, 10 * late_crowd)->Unit(benchmark::kMillisecond);

void draw(benchmark::State& state, int zombies) {
  Store store;
  LateWave wave(Content::shipped(), store);
  wave.besiege(zombies);
  DrawList list;
  // One drawing goes ahead untimed, so that costs borne only by the first stay out of the result.
  draw_world(list);
  for (auto _ : state) {
    // The battle must move on for each picture to differ, but only the drawing is to be measured.
    state.PauseTiming();
    wave.run_frame();
    state.ResumeTiming();
    draw_world(list);
  }
  state.counters["quads"] = static_cast<double>(list.quads().size());
  state.counters["batches"] = static_cast<double>(list.batches().size());
}
BENCHMARK_CAPTURE(draw, late_wave, late_crowd)->Unit(benchmark::kMillisecond);

/// From one wave to the next, up to the first picture of it.
void scene_load(benchmark::State& state) {
  Store store;
  LateWave wave(Content::shipped(), store);
  // The check after the loop relies on this save: the loads must bring its plants back.
  RunSave::of(LateWave::mode).save();
  DrawList list;
  for (auto _ : state) {
    world().load_scene_now(LateWave::mode.battle_scene);
    world().run_frame();
    draw_world(list);
  }
  require(count_units(is_plant) > 0, "the lawn was not restored");
  state.counters["plants"] = count_units(is_plant);
  state.counters["cards"] = static_cast<double>(cards_under<Data_卡槽>(level().UI_选择卡牌框).size());
}
BENCHMARK(scene_load)->Unit(benchmark::kMillisecond);

/// The same for a saved run that is continued when no content has been read yet.
void first_scene_load(benchmark::State& state) {
  Store store;
  {
    // The inner block ends this wave and its world before the timed loop makes others. Only the
    // store carries the saved run across.
    LateWave wave(Content::shipped(), store);
    RunSave::of(LateWave::mode).save();
  }
  ScriptedServices services;
  for (auto _ : state) {
    // Only the folder is taken from the shipped content; reading it anew is part of the cost. The
    // world is declared after the content it refers to, so it goes first at the end of each pass,
    // and that teardown is timed too.
    Content content(Content::shipped().folder());
    World world(content, store, services, 1);
    world.load_scene_now(LateWave::mode.battle_scene);
    world.run_frame();
  }
}
BENCHMARK(first_scene_load)->Unit(benchmark::kMillisecond);

/// Every key is written anew each time, to a file that is synced.
void run_save(benchmark::State& state) {
  const TempFolder folder;
  Store store(folder.path());
  LateWave wave(Content::shipped(), store);
  for (auto _ : state) {
    state.PauseTiming();
    // Erasing and flushing happen off the clock, so the timed flush carries the new save and not
    // the removal of the old one.
    store.erase_all();
    store.flush();
    state.ResumeTiming();
    RunSave::of(LateWave::mode).save();
    // A failed write throws here, since it could otherwise count as a quick save.
    require(store.flush(), "the run was not saved");
  }
  state.counters["keys"] = static_cast<double>(store.keys().size());
}
BENCHMARK(run_save)->Unit(benchmark::kMillisecond);

// Adds the bytes in use in ordinary blocks to those in mapped blocks. Freed memory that the
// allocator keeps is not counted, so a rise means live allocations.
double heap_megabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// Plays the opening of 200 waves, wins each and goes on by the panel's button. The heap must not grow with them.
void endless_run(benchmark::State& state) {
  constexpr int waves = 200;
  Store store;
  LateWave wave(Content::shipped(), store);
  DrawList list;
  const auto win_wave = [&] {
    Data_刷怪器::GetMannger->胜利();
    wait_seconds(1);
    require(tap_button("无尽下一波"), "the run cannot go on");
    Player({}).start_battle();
    wait_seconds(20);
    draw_world(list);
    // Whatever is left of the wave is removed, so that leftovers do not pile up and look like a
    // leak.
    for (Unit* unit : world().find_all<Unit>()) {
      if (!is_plant(unit)) unit->object().destroy();
    }
    wait_frames(1);
  };
  double early_heap = 0;
  // Each pass counts as 200 iterations, so the reported time is that of one wave.
  while (state.KeepRunningBatch(waves)) {
    for (int won = 1; won <= waves; ++won) {
      win_wave();
      // The first reading comes after wave 20, which leaves room for caches to fill. The other 180
      // waves may then add less than 1 MB. If there are several passes, the last one's reading
      // counts.
      if (won == waves / 10) early_heap = heap_megabytes();
    }
  }
  require(heap_megabytes() < early_heap + 1, "the heap grows from wave to wave");
  state.counters["early_MB"] = early_heap;
  state.counters["last_MB"] = heap_megabytes();
  state.counters["plants"] = count_units(is_plant);
  state.counters["wave"] = LateWave::mode.current_wave().get();
}
BENCHMARK(endless_run)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lawn

// A failed requirement in a benchmark is caught below and ends the whole run with exit code 1.
int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  return lawn::Content::shipped().faults().empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "lawnline-bench: {}\n", error.what());
  return 1;
}
