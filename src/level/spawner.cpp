/*
 * Drives the waves of a battle from a per-frame step. 时间 runs down between waves; at zero
 * start_wave raises 波数 and sets 出兵状态, and while that flag stands continue_wave sends volleys until
 * the wave's counts are used up, then clears the flag and loads the next pause. The counts in the
 * wave tables are the remaining stock itself, so sending consumes the plan. The last wave leads to
 * finish_last_wave, which brings the boss or calls for victory.
 */
#include "level/spawner.h"

#include <algorithm>

#include "core/battle.h"
#include "frontend/music_player.h"
#include "level/level_manager.h"
#include "level/optional_widgets.h"

namespace lawn {
namespace {

constexpr float tick_length = 0.2f;
constexpr float warning_time = 3;
constexpr float early_call_time = 1;
constexpr int brains_of_a_wave = 5;

/// The first tracks of the main group, and the boss, stand a little higher in their row than all others.
constexpr std::size_t near_main_tracks = 13;
Vec2 near_offset() { return {static_cast<float>(random_int(0, 2)), -0.8f}; }
Vec2 far_offset() { return {random_float(-1, 1), -1}; }

bool among(const std::vector<int>& waves, int wave) { return std::ranges::find(waves, wave) != waves.end(); }

void mark_boss_fight(bool fighting) {
  if (Data_音乐播放器* player = Data_音乐播放器::Getmannger) player->Boss战 = fighting;
}

/// The ways to win that do not wait for the last wave.
bool won_outright() {
  const Mannger_UI管理器& state = level();
  if (state.无尽3每波分数 == brains_of_a_wave || !(state.时间 > 0)) return true;
  return state.ordinary_level() && state.level_title == "砸罐子" && !Data_刷怪器::敌人存活判定_胜利();
}

}  // namespace

REGISTER(Data_刷怪器);

void Data_刷怪器::start() {
  重置出怪点();
  hush_music(false);
  mark_boss_fight(false);
}

void Data_刷怪器::list_operations(Operations& operations) {
  operations.add("开启刷怪器", [this] { 开启刷怪器(); });
  operations.add("开启刷怪器2", [this] { 开启刷怪器(); });
  operations.add("全部锁定", [this] { 全部锁定(); });
}

void Data_刷怪器::step() {
  if (won_outright()) 胜利();
  // A spawner with no points in its first group removes itself, but the victory test above has
  // already run for this frame.
  if (出怪点配置.empty()) return object().destroy();
  if (最大波数 < 1) return;
  ease_progress_bar();
  if (level().游戏结束) return;

  // When its time is up, the wave is cut off. 时间 is still at or below zero then, so a following
  // wave starts in this same step and the rest of the old one stays unsent.
  if (level().无尽模式2 && 出兵状态) {
    出兵更改时间 -= battle_dt();
    出兵状态 = 出兵更改时间 > 0;
  }
  if (波数 <= 最大波数 && !出兵状态) count_down();
  if (波数 <= 最大波数 && 时间 <= 0) {
    if (出兵状态) {
      continue_wave();
    } else if (波数 < 最大波数) {
      start_wave();
    }
  }
  if (波数 >= 最大波数 && !level().游戏结束) finish_last_wave();
}

void Data_刷怪器::ease_progress_bar() const {
  const float progress = static_cast<float>(波数) / static_cast<float>(std::max(最大波数, 1));
  const float rate = frame_time() * 2;
  if (进度条_进度) 进度条_进度->fill = lerp_clamped(进度条_进度->fill, progress, rate);
  if (进度条_僵尸头部) {
    float& x = 进度条_僵尸头部->local_position.x;
    // The head's target runs from 160 at no progress to -120 at the end; after wave 5 of 10 it is
    // 160 - 140 = 20.
    x = lerp_clamped(x, 160 - 280 * progress, rate);
  }
}

void Data_刷怪器::count_down() {
  时间 -= battle_dt();
  const int coming = 波数 + 1;
  if (coming <= 最大波数 && among(一大波攻势, coming) && 时间 <= warning_time && !提示状态) {
    提示状态 = true;
    字幕_一大波僵尸();
    if (among(最后一波, coming)) after(4 * game_speed(), [this] { 字幕_最后一波(); });
  }
  // With nothing left to send and too few fighters, the wait is cut to one second. This comes
  // after the warning test, so a huge wave not yet announced is announced in the next frame, with
  // about one second left instead of three.
  if (波数 >= 1 && 时间 > early_call_time && !出兵状态判定() && !敌人存活判定()) 时间 = early_call_time;
}

void Data_刷怪器::start_wave() {
  if (波数 == 0) {
    play_random(音效_开始进攻);
    show(UI_进度条);
  }
  ++波数;
  出兵状态 = true;
  // In endless mode reaching the last number is itself the victory: with 最大波数 at 10, the tenth
  // start calls 胜利 and skips the setup below.
  if (level().无尽模式 && 波数 >= 最大波数) return 胜利();

  // 重置出怪点 fills only empty lists, so they are cleared first to give the new wave its full set of
  // points.
  出怪点.clear();
  二路出怪点.clear();
  三路出怪点.clear();
  重置出怪点();
  提示状态 = false;
  if (among(一大波攻势, 波数)) play_random(音效_一大波);
  出兵更改时间 = 每波时间.of(波数);
}

// A volley holds at most one zombie of each track, so a kind with 5 left needs at least five
// volleys, 0.2 seconds or more apart.
void Data_刷怪器::continue_wave() {
  if (!出兵状态判定()) {
    出兵状态 = false;
    if (波数 < 最大波数) 时间 = 每波时间.of(波数);
  } else if (出兵时间 <= 0) {
    出兵();
    出兵时间 = tick_length;
  } else {
    出兵时间 -= battle_dt();
  }
}

void Data_刷怪器::finish_last_wave() {
  // What was made in this frame is not on the lawn before the next, so the wave must have finished coming out.
  const auto cleared = [this] { return !出兵状态 && !出兵状态判定() && !敌人存活判定_胜利(); };
  if (!Boss关 || Boss出现) {
    if (cleared()) 胜利();
    return;
  }
  Boss倒计时 -= battle_dt();
  if (Boss倒计时 <= 0 || cleared()) {
    // Set even if spawn_boss finds no place for a boss, so this branch runs once. From the next
    // step on, a cleared lawn wins.
    Boss出现 = true;
    mark_boss_fight(true);
    spawn_boss();
  }
}

void Data_刷怪器::spawn_boss() const {
  if (!Boss位置) return;
  if (Unit* boss = instantiate<Unit>(Boss, Boss位置->position() + near_offset())) boss->判断_前进方向 = -1;
}

void Data_刷怪器::出兵() {
  send_group(敌人, 出怪点, near_main_tracks);
  send_group(二路敌人, 二路出怪点, 0);
  send_group(三路敌人, 三路出怪点, 0);
}

/// Sends one zombie of each kind that the wave has left, each from another point.
void Data_刷怪器::send_group(WaveTable& table, Points& unused, std::size_t near_tracks) {
  for (std::size_t i = 0; i < table.tracks.size() && !unused.empty(); ++i) {
    WaveTrack& track = table.tracks[i];
    if (track.left_in(波数) < 1) continue;
    const auto chosen = unused.begin() + random_int(0, static_cast<int>(unused.size()));
    if (const Object* point = *chosen) {
      const Vec2 position = point->position() + (i < near_tracks ? near_offset() : far_offset());
      if (Unit* zombie = instantiate<Unit>(track.敌人, position)) zombie->判断_前进方向 = point->local_scale.x;
    }
    // Counted down even if the point is gone or no zombie was made; otherwise the wave could wait
    // forever for it. The index is in range because left_in returned at least 1.
    --track.数量[波数 - 1];
    unused.erase(chosen);
    // Refills as soon as the last point is taken, so a volley of more kinds than points goes on
    // with a new round: with 5 points, the sixth zombie reuses one.
    重置出怪点();
  }
}

void Data_刷怪器::重置出怪点() {
  if (出怪点.empty()) 出怪点 = 出怪点配置;
  if (二路出怪点.empty()) 二路出怪点 = 二路出怪点配置;
  if (三路出怪点.empty()) 三路出怪点 = 三路出怪点配置;
}

bool Data_刷怪器::出兵状态判定() const {
  const auto has_left = [this](const WaveTable& table, const Points& points) {
    // Looks at the configured points, not the unused ones: a group without any can send nothing,
    // so its counts must not hold the wave open.
    return !points.empty() &&
           std::ranges::any_of(table.tracks, [this](const WaveTrack& track) { return track.left_in(波数) > 0; });
  };
  return has_left(敌人, 出怪点配置) || has_left(二路敌人, 二路出怪点配置) || has_left(三路敌人, 三路出怪点配置);
}

bool Data_刷怪器::敌人存活判定() const {
  const auto fighting = std::ranges::count_if(
      battle().Obj总单位集, [](const Unit* unit) { return unit && unit->判断_阵营 == 2 && !unit->特征_无法攻击; });
  // Integer division sets how many fighters are tolerated: none up to wave 9, two in wave 25,
  // where a third holds back the next wave. Endless mode tolerates none.
  return fighting > (level().无尽模式 ? 0 : 波数 / 10);
}

bool Data_刷怪器::敌人存活判定_胜利() {
  const bool jars_count = level().level_title == "砸罐子";
  return std::ranges::any_of(battle().Obj总单位集, [jars_count](const Unit* unit) {
    if (!unit) return false;
    // Unlike in 敌人存活判定, units that cannot attack count here too; only these two tags of camp 2 are
    // let through.
    if (unit->判断_阵营 == 2) return unit->标签 != "墓碑" && unit->标签 != "迷雾";
    return unit->判断_阵营 == 3 && jars_count;
  });
}

void Data_刷怪器::刷怪器存档() const {
  key::存档当前波数.set(波数);
  key::存档最大波数.set(最大波数);
  key::存档初始出兵时间.set(初始出兵时间);
  key::存档时间.set(时间);
  key::存档出兵状态.set(出兵状态 ? 1 : 0);
}

void Data_刷怪器::刷怪器读取() {
  if (key::读档执行2.get() <= 0) return;
  波数 = key::存档当前波数.get();
  最大波数 = key::存档最大波数.get();
  初始出兵时间 = key::存档初始出兵时间.get();
  时间 = key::存档时间.get();
  // Any other stored value leaves the present state as it is.
  if (const int saved = key::存档出兵状态.get(); saved == 0 || saved == 1) 出兵状态 = saved == 1;
  ease_progress_bar();
}

}  // namespace lawn
