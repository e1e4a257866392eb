/*
 * Sets up a late battle as a steady load to measure. The constructor loads the scene at a fixed
 * wave, turns the spawner off and lists a post for each plant; besiege lists more posts for
 * zombies. From then on man_posts creates whoever is missing and refills health, so the numbers
 * hold while frames run. Units come only from posts here, so the scene must be loaded before the
 * first post is manned.
 */
#include "bench/late_wave.h"

#include "core/battle.h"
#include "engine/input/input.h"
#include "level/level_manager.h"
#include "tools/harness/hands.h"
#include "tools/harness/player.h"

namespace lawn {
namespace {

constexpr int rows = 5;
constexpr int columns = 9;
constexpr float cell_size = 2.5f;
constexpr Vec2 first_cell{-11, 4};

constexpr Name garden[rows][columns] = {
    {"西瓜投手", "玉米投手", "机枪豌豆", "寒冰豌豆", "双重豌豆", "火炬树桩", "荆棘射手", "大喷菇", "高坚果"},
    {"冰西瓜投手", "狙击豌豆", "机枪豌豆", "竹笋炮", "豌豆射手", "毒蝎草", "裂荚豌豆", "忧郁菇", "高坚果"},
    {"双子向日葵", "榴莲投手", "西瓜投手", "机枪豌豆", "双重豌豆", "火炬树桩", "魔法柠檬", "菜问", "坚果墙"},
    {"星瓜投手", "豌豆迫击炮", "机枪豌豆", "魔法玫瑰", "寒冰豌豆", "荆棘刺王蓟", "冰花", "大喷菇", "高坚果"},
    {"火龙果炮", "恶魔西瓜投手", "玉米投手", "机枪豌豆", "双重豌豆", "火炬树桩", "荆棘剑龙", "忧郁菇", "高坚果"},
};

/// Their number shares no factor with that of the rows, so every row gets every kind.
constexpr Name crowd[] = {"普通僵尸",   "路障僵尸",     "铁桶僵尸",   "读报僵尸",     "撑杆僵尸",   "铁栅门僵尸",
                          "橄榄球僵尸", "防爆警察僵尸", "普通小鬼",   "黑暗骑士僵尸", "搏击手僵尸", "黑橄榄球僵尸",
                          "周刊僵尸",   "玻璃门僵尸",   "垃圾桶僵尸", "元帅僵尸",     "火龙小鬼",   "普通巨尸"};

constexpr float endless_health = 1e7f;
constexpr int frames_between_repairs = 10;
constexpr int frames_to_close_in = 600;

// Rows count downwards, so y falls as the row grows: row 1, column 2 lies at (-6, 1.5).
Vec2 cell_at(int row, int column) { return first_cell + Vec2(column, -row) * cell_size; }

}  // namespace

LateWave::LateWave(Content& content, Store& store) : world_(content, store, services_, 1) {
  input().screen_size = {1920, 1080};
  key::关卡.set("无尽_六阶段3");
  mode.current_wave().set(100);
  world_.load_scene_now(mode.battle_scene);
  Player({}).start_battle();
  Data_刷怪器::GetMannger->enabled = false;
  wait_seconds(5);

  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      posts_.push_back({unit_template(garden[row][column]), cell_at(row, column) - Vec2{0, 0.5f}});
    }
  }
  man_posts();
  run_frame();
}

void LateWave::besiege(int zombies) {
  for (int i = 0; i < zombies; ++i) {
    // Column 9 is one past the last, at x 11.5, so zombies start between 10.5 and 14.5.
    const Vec2 position = cell_at(i % rows, columns) + Vec2{random_float(-1, 3), -0.8f};
    posts_.push_back({unit_template(crowd[i % std::size(crowd)]), position});
  }
  // The zombies appear on the first frame here whose number divides by 10, when man_posts fills
  // their posts.
  for (int i = 0; i < frames_to_close_in; ++i) run_frame();
}

void LateWave::run_frame() {
  if (world_.frame() % frames_between_repairs == 0) man_posts();
  world_.run_frame();
}

void LateWave::man_posts() {
  for (auto& [kind, position, holder] : posts_) {
    if (!holder) {
      holder = instantiate<Unit>(kind, position);
      holder->特性_使用咖啡豆 = holder->种族_蘑菇;
      holder->特性_免疫碾压秒杀 = true;
    }
    // A dying unit is not healed, so it can finish dying and leave its post empty for a successor.
    if (holder->alive()) holder->set_full_health(endless_health);
    // Armour that is already lost stays lost until the unit itself is replaced.
    if (holder->防具_当前值 > 0) holder->防具_上限值 = holder->防具_当前值 = endless_health;
  }
}

}  // namespace lawn
