/*
 * Runs the shared state of a battle, one step per frame: score, currencies, falling sun, versus
 * income, pause and speed. step() fixes the order, so sun gained by the solo rules is capped and
 * then shown in the same step. Solo, sandbox and versus rules branch off there, and most timers go
 * through elapses(). Widgets may be absent from a scene, so many of them are tested before use.
 */
#include "level/level_manager.h"

#include <algorithm>
#include <cmath>

#include "core/battle.h"
#include "core/pickup.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/template.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "level/lawn_census.h"
#include "level/optional_widgets.h"
#include "level/unit_taps.h"

namespace lawn {
namespace {

constexpr int flags_of_a_side = 3;

/// Advances a timer in battle time, and starts it again when it reaches its period.
bool elapses(float& timer, float period) {
  if (timer < period) timer += battle_dt();
  if (timer < period) return false;
  timer = 0;
  return true;
}

/// Shows how many flags a side has lost. False if it has no score to show or the match is not running.
bool show_flags(const FlagIcons& icons, int lost) {
  if (!icons.分数.front() || game_speed() <= 0 || level().游戏结束) return false;
  for (int i = 0; i < flags_of_a_side; ++i) {
    // With two flags lost, icons 0 and 1 show as lost and icon 2 as kept.
    show(icons.分数[i], i >= lost);
    show(icons.失去分数[i], i < lost);
  }
  return true;
}

void enable_when_filled(Button* start, const CardSlots& slots) {
  if (!start) return;
  // Missing slots are ignored; a slot that exists but has no unit keeps the button locked.
  start->interactable = std::ranges::none_of(slots, [](const Data_卡槽* slot) { return slot && !slot->资源_单位; });
}

void collect_under_pointer() {
  if (!input().pointer_hovers()) return;
  for (const Object* found : overlap_point(screen_to_world(input().pointer()))) {
    if (found->tag == "阳光") found->send(&Pickup::拾取阳光);
  }
}

}  // namespace

REGISTER(Mannger_UI管理器);

void Mannger_UI管理器::check(Checker& checker) const {
  // Numbers up to 4 pass without a lookup.
  if (无尽模式数 > 4 && !find_endless_mode(无尽模式数)) checker.fault("无尽模式数", "no endless mode has this number");
}

void Mannger_UI管理器::wake() {
  BattleState::wake();
  GetMannger = this;
}

void Mannger_UI管理器::list_operations(Operations& operations) {
  add_save_operations(operations);
  list_versus_operations(operations);
  operations.add("打开暂停菜单", [this] { 打开暂停菜单(); });
  operations.add("游戏加速", [this] { 游戏加速(); });
  // Resuming goes back to speed 1, whatever the speed was before the pause.
  operations.add("沙盒按钮_暂停", [] { battle().游戏属性_游戏速度 = game_speed() == 0 ? 1 : 0; });
  operations.add("沙盒按钮_初始化", [] { world().load_scene(world().scene_name()); });
  operations.add("无尽查看", [this] { show(UI_总选卡框, !is_shown(UI_总选卡框)); });
  operations.add_int("积分扣除", [this](int points) { 积分扣除(points); });
  operations.add("少槽", [this] { 少槽开关 = true; });
  operations.add("刷怪器保存执行", [] { key::存档执行5.set(1); });
  operations.add("存档执行2", [this] {
    存档执行 = true;
    key::读档执行3.set(1);
    key::读档执行4.set(1);
  });
  operations.add("SetTextureQuality", [this] {
    set_texture_limit(纹理测试);
    log_line(fmt::format("Texture quality set to level {}", 纹理测试));
  });
}

void Mannger_UI管理器::step() {
  store_volumes();
  if (!沙盒模式 && !模式_PVP) run_solo_rules();
  look_for_ice_flowers();
  // A click with a card in hand belongs to the cell, so units are tapped only when no card is
  // selected.
  if (input().pointer_pressed() && !card_selected() && game_speed() > 0 && !无尽模式3) tap_units_under_pointer();
  cap_currencies();

  // Space is left alone in versus matches and while text is being typed; escape works in both
  // cases.
  const bool space_pauses = !模式_PVP && !input().wants_text;
  if (input().key_pressed(Key::escape) || (space_pauses && input().key_pressed(Key::space))) 打开暂停菜单();
  set_brightness(UI_加速按钮图像, game_speed() >= 2 ? 0.4f : 1);

  if (沙盒模式) {
    sandbox.read(*this);
    if (沙盒启用_打雷) thunder();
  }
  drop_sky_sun();
  if (模式_PVP) run_versus();
  gate_buttons();
  show_currencies();
  if (UI_阳光框) collect_under_pointer();
}

bool Mannger_UI管理器::uses_small_pause() const { return key::开关暂停优化.on() && !模式_PVP; }

bool Mannger_UI管理器::pause_shown() const { return is_shown(UI_暂停菜单) || is_shown(暂停优化按钮); }

void Mannger_UI管理器::store_volumes() const {
  // Two pause menus have their own sliders. Reading the one not in use would overwrite the
  // player's setting with a stale value.
  const bool small = uses_small_pause();
  if (const Slider* effects = small ? 暂停菜单_音效2 : 暂停菜单_音效) key::音效量.set(effects->value);
  if (const Slider* music = small ? 暂停菜单_音乐2 : 暂停菜单_音乐) key::音乐量.set(music->value);
}

void Mannger_UI管理器::run_solo_rules() {
  if (作弊开启) show_text(UI_作弊显示, fmt::format("已开启作弊  倍速：{}", key::倍速.get()));
  run_score();
  if (无尽_跳波条) {
    key::无尽_跳波数.set(static_cast<int>(无尽_跳波条->value));
    set_text(无尽_跳波数, fmt::format("打完跳波数 {}", key::无尽_跳波数.get()));
  }
  if (level_title == "闷闷永夜" || level_title == "黑暗雷雨天") thunder();

  if (!开始战斗 || !UI_卡牌框) return;
  for (const Object* child : UI_卡牌框->children()) {
    Data_卡槽* card = child->get<Data_卡槽>();
    if (!card) continue;
    card->模式_被选卡框 = false;
    if (card->unit_tag() == "幽灵向日葵") 阵营1.幽灵向日葵 = true;
  }
}

void Mannger_UI管理器::run_score() {
  const bool timed = 竞赛模式 && !无尽模式;
  if (timed && 开始战斗 && !游戏结束) {
    // The competition clock runs on frame time and not on battle time, which the other timers here
    // use.
    时间 -= frame_time();
    set_text(UI_竞赛时间, fmt::format("剩余时间（s）：{}", std::lrint(时间)));
  }
  // At zero points or below, neither the extra sun nor the score label is updated.
  if (真积分 <= 0) return;
  if (roguelike() && key::肉鸽_拷问.get() >= 1 && game_speed() > 0) ++资源_阳光;
  if (roguelike() || timed) set_text(积分显示, std::to_string(真积分));
}

void Mannger_UI管理器::thunder() {
  打雷间隔 += battle_dt();
  // The limit is drawn anew at each step. Nothing strikes up to an interval of 4, and past 25 a
  // strike is certain; in between, the many draws favour an early one.
  if (打雷间隔 <= static_cast<float>(random_int(4, 25))) return;
  打雷间隔 = 0;
  if (instantiate(物体_光芒, Vec2{0, 0})) play_random(音效_打雷);
}

void Mannger_UI管理器::look_for_ice_flowers() {
  if (clock_time() < 状态判断间隔) return;
  // Searching the row lists at each step is avoided; the answer may be up to about two seconds
  // old.
  状态判断间隔 = clock_time() + 2;
  状态_冰花 = count_tagged("冰花") > 0;
}

/// In the roguelike, sun beyond a cap turns into points.
void Mannger_UI管理器::cap_currencies() {
  const auto cap_sun = [this](int cap) {
    if (资源_阳光 <= cap) return;
    资源_阳光 = cap;
    // The reward is a flat 5 points, however large the excess.
    if (roguelike()) 真积分 += 5;
  };
  cap_sun(currency_cap);
  // A second, tighter cap: 51 sun becomes 50 and adds 5 points. Sun above both caps is rewarded
  // twice.
  if (roguelike() && key::肉鸽_拷问.get() >= 1) cap_sun(50);
  资源_阳光2 = std::min(资源_阳光2, currency_cap);
}

void Mannger_UI管理器::drop_sky_sun() {
  if (!elapses(阳光降落_冷却, 阳光降落_冷却上限)) return;
  drop_pickup(物体_阳光, {.position = {random_float(-10, 8), 14}, .landing_y = random_float(-5, 4), .from_sky = true});
}

void Mannger_UI管理器::run_versus() {
  // If both sides reach three lost flags in one step, this line wins: it ends the match, and
  // show_flags() then returns false for the other side.
  if (show_flags(阵营1旗帜, 分数) && 分数 >= flags_of_a_side) PVP僵尸胜利();
  if (show_flags(阵营2旗帜, 阵营2分数) && 阵营2分数 >= flags_of_a_side) PVP植物胜利();
  if (elapses(PVP僵尸波数_冷却, PVP僵尸波数_冷却上限)) ++PVP僵尸波数;
  if (elapses(PVP植物收入, PVP植物收入_上限)) 资源_阳光 += 25;
  if (elapses(PVP僵尸收入, PVP僵尸收入_上限)) 资源_阳光2 += 25;
}

void Mannger_UI管理器::gate_buttons() const {
  const auto has_no_run = [](const EndlessMode& mode) { return mode.has_run().get() == 0; };
  if (无尽_UI_继续游戏 && std::ranges::any_of(std::span(endless_modes).first<4>(), has_no_run)) {
    无尽_UI_继续游戏->interactable = false;
  }
  enable_when_filled(开始战斗按钮, UI_卡牌框集);
  enable_when_filled(开始战斗按钮2, UI_卡牌框集2);
  enable_when_filled(开始战斗按钮3, UI_卡牌框集3);
}

void Mannger_UI管理器::show_currencies() const {
  set_text(UI_阳光框, std::to_string(资源_阳光));
  set_text(UI_阳光框2, std::to_string(资源_阳光2));
}

void Mannger_UI管理器::打开暂停菜单() {
  if (游戏结束 || !UI_暂停菜单) return;
  constexpr int charged_pauses = 5;
  // Tested before the menu is toggled below, so it sees the old state. At most five charges of 20
  // are made, 100 points in all.
  if (竞赛模式 && 开始战斗 && !is_shown(UI_暂停菜单) && 暂停次数 < charged_pauses) {
    ++暂停次数;
    真积分 -= 20;
  }

  Object* pause = uses_small_pause() ? 暂停优化按钮 : UI_暂停菜单;
  if (!pause) return;
  const bool opens = !is_shown(pause);
  show(pause, opens);
  // Closing the menu before the battle has begun leaves the speed alone, so it cannot start the
  // battle early.
  if (opens || 开始战斗) battle().游戏属性_游戏速度 = opens ? 0 : 1;
}

void Mannger_UI管理器::游戏加速() {
  if (游戏结束 || game_speed() <= 0) return;
  const bool own_speed = (无尽模式 || 无尽模式2 || 无尽模式4) && key::倍速.get() >= 1;
  // A stored speed of 3 toggles between 1 and 3. Outside the listed endless modes, or with a
  // stored value below 1, the fast speed is 2.
  const float fast = own_speed ? static_cast<float>(key::倍速.get()) : 2;
  battle().游戏属性_游戏速度 = game_speed() >= 2 ? 1 : fast;
}

/// While the card is locked, its base price counts the kills.
void Mannger_UI管理器::count_bite_kill(int victim_camp) {
  constexpr int kills_to_unlock = 20;
  // The kill is credited to the camp opposite the victim, so a victim of camp 1 counts for the
  // second bar.
  for (Data_卡槽* card : victim_camp == 1 ? UI_卡牌框集2 : UI_卡牌框集) {
    if (!card || card->unit_tag() != "霸王蕉" || !card->无法使用) continue;
    // A count of 19 becomes 20 and falls through to the unlocking, where the counter turns back
    // into a real price of 300.
    if (++card->资源_初始价格 < kills_to_unlock) continue;
    card->资源_初始价格 = 300;
    card->资源_图像 = card->资源_图像2;
    card->无法使用 = false;
  }
}

Object* Mannger_UI管理器::currency_counter(int camp) const {
  const Text* counter = camp == 1 ? UI_阳光框 : UI_阳光框2;
  // Null when the scene has no such counter, so callers have to check.
  return counter ? &counter->object() : nullptr;
}

}  // namespace lawn
