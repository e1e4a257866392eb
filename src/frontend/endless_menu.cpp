/*
 * Starts, resumes and advances the endless modes, and shows their records. Progress lives in each
 * mode's saved keys: an operation changes those, then next_wave works out the wave and play_wave
 * turns it into a stage name and loads the battle scene. The first four modes have operations of
 * their own, told apart by a suffix; the later ones share operations that take the mode's number.
 * The stage table also feeds endless_stages, which lists what play_wave can reach.
 */
#include "engine/base/format.h"
#include "frontend/launchers.h"
#include "frontend/menu.h"
#include "level/level_manager.h"
#include "level/optional_widgets.h"
#include "level/run_save.h"

namespace lawn {
namespace {

constexpr int roguelike_starting_points = 1380;
constexpr int roguelike_slots = 10;

/// The stage that is played from a wave on.
struct Stage {
  int first_wave;
  std::string_view name;
};

constexpr std::string_view first_stage = "一阶段1";
// Rows must stay in ascending order of first_wave, because play_wave keeps the last row that the
// wave has reached. Waves 1 and 2 reach none and stay on first_stage; wave 30 passes the row of 25
// but not that of 40, which gives 六阶段3. Names may repeat, as they do from wave 60 on.
constexpr Stage later_stages[] = {
    {3, "二阶段1"},  {4, "二阶段2"},  {5, "二阶段3"},  {6, "三阶段1"},   {7, "三阶段2"},
    {8, "三阶段3"},  {9, "四阶段1"},  {10, "四阶段2"}, {11, "四阶段3"},  {12, "五阶段1"},
    {13, "五阶段2"}, {14, "五阶段3"}, {15, "六阶段1"}, {20, "六阶段2"},  {25, "六阶段3"},
    {40, "六阶段4"}, {60, "六阶段3"}, {90, "六阶段4"}, {100, "六阶段3"},
};

/// Null unless the number is that of one of the two later modes.
const EndlessMode* find_later_mode(int number) { return number > 4 ? find_endless_mode(number) : nullptr; }

bool in_battle_of(const EndlessMode& mode) { return world().scene_name() == mode.battle_scene; }

// The zombie-placing mode stays on first_stage whatever the wave. The level key is set before the
// scene loads, so that the new scene finds it.
void play_wave(const EndlessMode& mode, int wave) {
  std::string_view stage = first_stage;
  for (const Stage& later : later_stages) {
    if (wave >= later.first_wave && mode.number != zombie_placing_mode) stage = later.name;
  }
  key::关卡.set((mode.stage_prefix + stage).view());
  world().load_scene(mode.battle_scene);
}

void reset_roguelike() {
  for (int slot = 1; slot <= roguelike_slots; ++slot) {
    key::无尽模式_卡槽(slot).set(-1);
    key::卡槽锁定(slot).set(-1);
  }
  key::无尽_积分.set(roguelike_starting_points);
  for (const IntKey* counter : {&key::商店刷新次数, &key::肉鸽_贯通数, &key::肉鸽_冷却, &key::肉鸽_紫卡种植,
                                &key::肉鸽_铁砧, &key::肉鸽_礼物, &key::肉鸽_拷问, &key::肉鸽_优惠, &key::肉鸽_龙之号角,
                                &key::肉鸽_风之号令, &key::肉鸽_社区支持, &key::肉鸽_彼岸不死}) {
    counter->set(0);
  }
}

// Goes straight to play_wave rather than through next_wave, so neither 无尽_跳波数 nor the lead of one
// is added and the game begins at wave 1.
void new_game(const EndlessMode& mode) {
  mode.current_wave().set(1);
  mode.banana_unlocked().set(0);
  mode.has_run().set(0);
  if (mode.number == roguelike_mode) reset_roguelike();
  play_wave(mode, 1);
}

void next_wave(const EndlessMode& mode) {
  // The first four modes play the wave after the current one, the later modes the current one
  // itself. With a current wave of 5 and 无尽_跳波数 at 0, mode 1 plays wave 6 and a later mode wave 5.
  // The result is not written back to current_wave here.
  const int lead = find_later_mode(mode.number) ? 0 : 1;
  const int wave = wave_sum(wave_sum(mode.current_wave().get(), key::无尽_跳波数.get()), lead);
  if (in_battle_of(mode) && Mannger_UI管理器::GetMannger) {
    Text* label = level().wave_label(mode);
    show_text(label, fmt::format("第 {} 波", wave));
    // Only a change of wave from within the battle restores the run, and it does so before the
    // scene is loaded again. Later modes do this even without a label, modes 2 to 4 only with one,
    // and mode 1 not at all.
    if (find_later_mode(mode.number) || (label && mode.number != 1)) RunSave::of(mode).restore();
  }
  play_wave(mode, wave);
}

// Counts from the saved wave, not from the current one, so repeating the call with the same saved
// wave does not add up: saved wave 12 and 5 waves give 17 each time.
void advance(const EndlessMode& mode, int waves) { mode.current_wave().set(wave_sum(mode.saved_wave().get(), waves)); }

// The operations keep a reference to the mode, so it must outlive them, as the elements of
// endless_modes do.
void add_operations_of(const EndlessMode& mode, Operations& operations) {
  const auto resume = [&mode](int waves) {
    advance(mode, waves);
    next_wave(mode);
  };
  operations.add(Name("无尽新游戏") + mode.suffix, [&mode] { new_game(mode); });
  operations.add(Name("无尽继续游戏") + mode.suffix, [resume] { resume(1); });
  operations.add_int(Name("前进波数") + mode.suffix, resume);
  operations.add(Name("无尽") + mode.suffix + "下一波", [&mode] { next_wave(mode); });
}

void show_best_wave(Text* label, int mode) {
  if (label) label->text = fmt::format("历史最高： {} 波", find_endless_mode(mode)->best_wave().get());
}

/// Enables a victory panel's button that skips ahead, once the player's best run has reached its wave.
class Data_前进波数限制 final : public Component {
  void step() override {
    if (!按钮 || !BattleState::current) return;
    const EndlessMode& mode = *find_endless_mode(battle_state().无尽模式2 ? 2 : 1);
    const int current = mode.current_wave().get();
    // For a 波数 of 20, a current wave of 5 and a best of 25 enable the button; a current wave of 1
    // or 20, or a best of 19, does not. Nothing here disables it again.
    if (current > 1 && current < 波数 && mode.best_wave().get() >= 波数) 按钮->interactable = true;
  }

  int FIELD(波数);
  Ref<Button> FIELD(按钮);
};
REGISTER(Data_前进波数限制);

/// Makes its object's button interactable exactly while another is: there is no skipping ahead without a run.
class UsableWith final : public Component {
  void step() override {
    if (Button* own = object().get<Button>(); own && button) own->interactable = button->interactable;
  }

  Ref<Button> FIELD(button);
};
REGISTER(UsableWith);

}  // namespace

void Data_主界面UI::add_endless_operations(Operations& operations) {
  for (const EndlessMode& mode : std::span(endless_modes).first(4)) add_operations_of(mode, operations);

  operations.add_int("更多无尽新游戏", [](int 无尽数) {
    if (const EndlessMode* mode = find_later_mode(无尽数)) new_game(*mode);
  });
  // The argument is a mode's number, not a count of waves, and both operations below advance that
  // mode by one. A number that is not a later mode's skips the advance, but 更多无尽下一波 still runs.
  const auto resume = [this](int 无尽数) {
    if (const EndlessMode* mode = find_later_mode(无尽数)) advance(*mode, 1);
    更多无尽下一波();
  };
  operations.add_int("更多无尽继续游戏", resume);
  operations.add_int("更多前进波数", resume);
  operations.add_text("更多无尽下一波", [this](const std::string&) { 更多无尽下一波(); });
}

void Data_主界面UI::更多无尽下一波() const {
  // Leaves out the same four modes that find_later_mode rejects. A mode moves on if its battle is
  // the present scene or if 更多无尽开关 selects it.
  for (const EndlessMode& mode : std::span(endless_modes).subspan(4)) {
    if (in_battle_of(mode) || 更多无尽开关 == mode.number) next_wave(mode);
  }
}

void Data_主界面UI::show_endless_records() const {
  for (const EndlessMode& mode : endless_modes) {
    const bool on_its_menu = world().scene_name() == mode.menu_scene;
    if (无尽_UI_继续游戏 && on_its_menu && mode.has_run().get() == 0) 无尽_UI_继续游戏->interactable = false;
  }
  // The first label serves mode 1 as well as the selected later mode. The check also makes sure
  // that the number exists, since show_best_wave uses the found mode unchecked.
  const bool later_mode = find_later_mode(更多无尽开关);
  show_best_wave(无尽最高波数, later_mode ? 更多无尽开关 : 1);
  show_best_wave(无尽最高波数2, 2);
  show_best_wave(无尽最高波数3, 3);
  show_best_wave(无尽最高波数4, 4);
  if (无尽最高波数 && later_mode && 积分) 积分->text = fmt::format("积分： {}", key::无尽_积分.get());
}

std::vector<Launch> endless_stages() {
  std::vector<Launch> stages;
  for (const EndlessMode& mode : endless_modes) {
    const auto add = [&](std::string_view stage) {
      const Launch launch{mode.battle_scene, (mode.stage_prefix + stage).str()};
      // Table names repeat and modes could share a scene and prefix, so a pair already listed is
      // skipped. One ordinary mode adds 20 names, of which 17 differ.
      if (!std::ranges::count(stages, launch)) stages.push_back(launch);
    };
    add(first_stage);
    if (mode.number == zombie_placing_mode) continue;
    for (const Stage& later : later_stages) add(later.name);
  }
  return stages;
}

}  // namespace lawn
