// What the in-level manager does once, when a battle scene starts.

#include "core/display.h"
#include "engine/base/format.h"
#include "level/level_manager.h"
#include "level/optional_widgets.h"
#include "level/run_save.h"
#include "level/saved_picks.h"

namespace lawn {
namespace {

/// What endless mode 3 adds over a stretch of waves.
struct WaveBand {
  int first;
  int last;
  int sunflowers;
  int seeds;
  int slots;
};

// The bands do not overlap, so at most one applies, and waves 31 to 45, like those below 11 or
// above 100, get nothing extra. The seeds may not exceed 4, the size of 种子新.
constexpr WaveBand wave_bands[] = {{11, 30, 6, 1, 1}, {46, 60, 6, 2, 2}, {61, 80, 7, 3, 3}, {81, 100, 8, 4, 3}};

constexpr Name levels_with_borrowed_preview[] = {"我是僵尸", "冰天雪地", "种子关卡"};
constexpr Name levels_with_graves[] = {"阴气森森", "午夜动乱"};
constexpr Name levels_with_fog[] = {"迷雾漫漫", "幽幽深处", "闷闷永夜"};

// The name given here is joined to a prefix to find the template, and a missing stage simply means
// no preview. The copy becomes a child of the stage, so its position and scale are relative to it.
void add_preview(Object* stage, std::string_view level_name) {
  if (!stage) return;
  if (Object* preview = instantiate(find_template(Name("僵尸预览_") + level_name), *stage)) {
    preview->local_position = {0, 0};
    preview->local_scale = Vec2(0.8f);
  }
}

/// Shows a group of the scene, and with it the layout that is named after the level.
void show_layout(Object* group, Name title) {
  show(group);
  if (group) show(group->child(title.view()));
}

}  // namespace

bool borrows_preview(Name title) { return std::ranges::count(levels_with_borrowed_preview, title) > 0; }

// The order matters. The default of 7 sunflowers comes before the resumed run, which may replace
// it, and so does the sun added for difficulty, which a restored save overwrites. The run is
// resumed before the bars are filled because its wave can raise 卡牌框数, and saved picks are repeated
// only when the bars have their slots.
void Mannger_UI管理器::start() {
  hush_music(false);
  if (游戏时间管理器::调用) 纹理测试 = 游戏时间管理器::调用->level;
  if (ordinary_level() && key::开关存档.on()) show(设置存档);
  向日葵数 = 7;
  apply_difficulty();
  if (无尽模式) show(无尽_跳波条);
  resume_endless_run();
  load_volumes();

  if (卡牌框数 >= 1) {
    fill_bar(UI_卡牌框, UI_卡牌框集);
    if (UI_卡牌框 && !模式_PVP) load_level();
    fill_bar(UI_卡牌框2, UI_卡牌框集2);
    fill_bar(UI_卡牌框3, UI_卡牌框集3);
  }
  repeat_saved_picks();
}

void Mannger_UI管理器::apply_difficulty() {
  const int difficulty = key::难度值.get();
  if (difficulty >= 2) 更高难度开启 = true;
  if (更高难度开启) show_text(UI_难度, fmt::format("难度值:{}", difficulty));
  // Difficulty 1 adds nothing and each step above it adds 50 sun, so difficulty 3 adds 100.
  if (竞赛模式 && !无尽模式 && difficulty >= 1) 资源_阳光 += 50 * (difficulty - 1);
}

Text* Mannger_UI管理器::wave_label(const EndlessMode& mode) const {
  const std::array labels{UI_无尽波数, UI_无尽波数2, UI_无尽波数3, UI_无尽波数4};
  // The widget number counts from 1, so a mode must have one from 1 to 4 to stay inside the array.
  return labels[mode.widgets - 1];
}

void Mannger_UI管理器::resume_endless_run() {
  const EndlessMode* mode = endless_mode();
  if (!mode || !(无尽模式 || 无尽模式3)) return;
  const int wave = mode->current_wave().get();
  // A run still in its first wave has no lawn to bring back and keeps the scene's own values.
  if (wave < 2) return;

  RunSave::of(*mode).restore();
  if (无尽模式数 > 4) restock_shop();
  show_text(wave_label(*mode), fmt::format("第 {} 波", wave));
  if (无尽模式3 && UI_无尽波数3) grow_with_wave(wave);
}

/// Each new wave counts as a refresh of the shop, and is charged as one.
void Mannger_UI管理器::restock_shop() {
  商店上限 = 10;
  紫卡上限 = 1;
  道具上限 = 1;
  key::开关暂停优化.set(0);
  if (!刷新) return;
  // The price uses the count before this refresh is added: with 3 refreshes so far it is 103, and
  // the count then becomes 4. 真积分 is read again after the charge, so that later price checks see
  // the reduced points.
  const int cost = key::商店刷新次数.get() + 100;
  show_refresh_cost(cost);
  key::无尽_积分.add(-cost);
  key::商店刷新次数.add(1);
  真积分 = key::无尽_积分.get();
}

// The comparison is strict: a cost equal to the points leaves the old label in place. Nothing is
// charged here.
void Mannger_UI管理器::积分扣除(int 积分) {
  const int cost = 积分 + key::商店刷新次数.get();
  if (cost < 真积分) show_refresh_cost(cost);
}

void Mannger_UI管理器::show_refresh_cost(int cost) const { set_text(刷新, fmt::format("刷 新（积分-{})", cost)); }

// Wave 50, for example, falls in the second band: 6 sunflowers, two more slots and the first two
// extra seeds. The slots are added to the present number, so this may run only once in a scene.
void Mannger_UI管理器::grow_with_wave(int wave) {
  for (const WaveBand& band : wave_bands) {
    if (wave < band.first || wave > band.last) continue;
    向日葵数 = band.sunflowers;
    卡牌框数 += band.slots;
    for (int i = 0; i < band.seeds; ++i) show(种子新[i]);
  }
}

void Mannger_UI管理器::load_volumes() const {
  for (Slider* slider : {暂停菜单_音效, 暂停菜单_音效2}) {
    if (slider) slider->set_value(key::音效量.get_or(1));
  }
  for (Slider* slider : {暂停菜单_音乐, 暂停菜单_音乐2}) {
    if (slider) slider->set_value(key::音乐量.get_or(1));
  }
}

// Slots are appended, so the list must be empty beforehand if it is to match the bar.
void Mannger_UI管理器::fill_bar(Object* bar, CardSlots& slots) const {
  if (!bar || !物体_卡牌框.get<Data_卡槽>()) return;
  for (int i = 0; i < 卡牌框数; ++i) {
    Data_卡槽* slot = instantiate(物体_卡牌框, *bar)->get<Data_卡槽>();
    slot->模式_被选卡框 = true;
    slots.push_back(slot);
  }
}

void Mannger_UI管理器::load_level() {
  if (无尽模式) show(无尽_查看按钮);
  const std::string name = key::关卡.get();
  if (name.empty()) return;
  // All levels of 无尽模式 share one title, while the preview and the spawner's plan are still looked
  // up by the stored name.
  level_title = 无尽模式 ? Name("无尽模式") : Name(name);
  set_text(UI_关卡名称, level_title.str());
  dress_level(name);

  if (!UI_刷怪器) return;
  // The plan is adopted first, so that the scaling below works on its numbers. Without a plan of
  // that name the spawner keeps what the scene gave it, and that is scaled instead.
  if (const Data_刷怪器* plan = find_template(Name("刷怪器_") + name).get<Data_刷怪器>()) UI_刷怪器->adopt(*plan);
  UI_刷怪器->UI_胜利面板_无尽 = UI_游戏胜利_无尽;
  无尽关卡数量(count_factor(), *UI_刷怪器);
}

void Mannger_UI管理器::dress_level(const std::string& name) const {
  const auto among = [this](std::span<const Name> titles) { return std::ranges::count(titles, level_title) > 0; };
  const bool borrowed = borrows_preview(level_title);
  if (!borrowed) add_preview(UI_僵尸预览, name);
  // 无尽模式2 stops here, with neither the final battle's preview nor graves or fog. 无尽模式3 goes on and
  // can show two previews, its own and the final battle's.
  if (无尽模式2) return;
  if (borrowed || 无尽模式3) add_preview(UI_僵尸预览, "最终之战");
  if (among(levels_with_graves)) show_layout(墓碑区, level_title);
  if (among(levels_with_fog)) show_layout(迷雾, level_title);
}

/// The factor on the number of zombies of the main group.
float Mannger_UI管理器::count_factor() const {
  if (无尽模式) {
    const EndlessMode& mode = *endless_mode();
    const int wave = mode.current_wave().get_or(0);
    // With the switch on, the factor stays at 101 from wave 1000. Otherwise it grows in a straight
    // line: a growth of 0.1 gives 3 at wave 20.
    if (key::开关无尽调整.on() && wave >= 1000) return 101;
    return static_cast<float>(wave) * mode.growth + 1;
  }
  if (level_title == "西天取经") return 0.6f;
  if (level_title == "赛季关卡") return 1.5f;
  // The stored seed multiplies the group, and the lower limit of 1 keeps an unset or zero seed
  // from emptying it.
  if (level_title == "种子关卡") return static_cast<float>(std::max(key::Seed(1).get(), 1));
  return 1;
}

void Mannger_UI管理器::repeat_saved_picks() const {
  if (!UI_选择卡牌框) return;
  const auto repeat = [this](const SavedPicks& picks) {
    // Picks are stored from slot 1 on, so an empty first slot means that there is nothing to
    // repeat.
    if (picks.slot(1).get() == SavedPicks::none) return;
    for (Data_卡槽* card : picks.cards_of(UI_选择卡牌框)) card->点击();
  };
  if (roguelike()) {
    repeat_locked_picks();
  } else if (无尽模式 && !无尽模式3) {
    repeat(endless_picks);
  }
  if (key::卡槽存档.get() >= 1) repeat(level_picks);
}

void Mannger_UI管理器::repeat_locked_picks() const {
  // The locked picks replace the run's own before any card is looked up, even when no lock is
  // complete. A lock counts only if its last slot, picks_of_a_lock, is filled.
  for (int number = 1; number <= locked_picks.size; ++number) {
    endless_picks.slot(number).set(locked_picks.slot(number).get());
  }
  if (locked_picks.slot(picks_of_a_lock).get() == SavedPicks::none) return;
  for (Data_卡槽* card : endless_picks.cards_of(UI_选择卡牌框)) {
    card->点击();
    card->锁定 = false;
    show(card);
  }
}

}  // namespace lawn
