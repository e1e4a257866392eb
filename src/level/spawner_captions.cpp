// The spawner's start sequence and its announcements.

#include "core/battle.h"
#include "core/caption.h"
#include "engine/content/required_template.h"
#include "level/card.h"
#include "level/level_manager.h"
#include "level/optional_widgets.h"
#include "level/saved_picks.h"
#include "level/spawner.h"

namespace lawn {
namespace {

const RequiredTemplate eradicator_mech("Obj_根除者_僵尸机甲");
const RequiredTemplate dauntless_mech("Obj_无畏者_僵尸机甲");

struct Caption {
  Sprite picture;
  float scale;
  float life;
  bool warns = false;
};

void announce(const Caption& wanted) {
  Data_字幕* caption = instantiate<Data_字幕>(level().物体_字幕, {-2, 0});
  if (!caption) return;
  caption->object().local_scale = Vec2(wanted.scale);
  caption->图像 = wanted.picture;
  caption->生命周期 = wanted.life;
  // Only ever switched on, so the other captions keep the value of their template.
  if (wanted.warns) caption->警告音 = true;
}

/// The mech that a digit of the seed adds to each huge wave; unset for most.
Template seeded_mech() {
  const int digit = key::Seed(3).get();
  if (digit == 2) return eradicator_mech;
  if (digit == 4) return dauntless_mech;
  return {};
}

void save_picks() {
  const Object* picker = level().UI_选择卡牌框;
  // The two blocks do not exclude each other: an endless battle can also rewrite the level's keys
  // below.
  if (level().无尽模式) {
    endless_picks.clear();
    locked_picks.clear();
    endless_picks.add_picked(picker);
  }
  // States 0 and 1 leave the saved level picks untouched; any other value replaces them and
  // becomes 2.
  if (const int state = key::卡槽存档.get(); state != 0 && state != 1) {
    level_picks.clear();
    key::卡槽存档.set(2);
    level_picks.add_picked(picker);
  }
}

}  // namespace

void Data_刷怪器::开启刷怪器() {
  raise_flags();
  // The order of the delays matters: the third caption, at 1 second, also loads the saved battle,
  // which must be in place before 开始 runs at 1.75 seconds.
  after(0, [this] { 字幕_准备(); });
  after(0.5f, [this] { 字幕_放置(); });
  after(1, [this] { 字幕_植物(); });
  after(1.75f, [this] { 开始(); });
  const bool resumes = key::存档当前波数.get() >= 1 && level().二次执行 > 3;
  // A first value only; 刷怪器读取 may overwrite it a second later, along with the wave numbers, under
  // a condition of its own.
  时间 = resumes ? key::存档时间.get() : 初始出兵时间;
  play_random(音效_准备放置植物);

  show(level().UI_总选卡框, false);
  show(level().无尽_查看按钮, false);
  for (Data_卡槽* card : cards_under<Data_卡槽>(level().UI_卡牌框)) card->模式_被选卡框 = false;
  save_picks();
}

void Data_刷怪器::开始() {
  // While the pause is shown the speed is left alone, so the start does not set a paused game
  // running.
  if (!level().pause_shown()) battle().游戏属性_游戏速度 = 1;
  level().开始战斗 = true;
  show(UI_卡槽);
  for (Data_卡槽* card : cards_under<Data_卡槽>(level().UI_卡牌框)) card->enter_battle();
}

void Data_刷怪器::全部锁定() {
  // The balance must exceed the price: 500 points are refused, 501 leave 1. The cost is then taken
  // from both the running balance and its saved key.
  if (level().真积分 <= price_of_a_lock) return;
  level().真积分 -= price_of_a_lock;
  key::无尽_积分.add(-price_of_a_lock);
  locked_picks.add_picked(level().UI_选择卡牌框);
}

void Data_刷怪器::raise_flags() const {
  // The test of 最大波数 also keeps the division below from having a zero divisor.
  if (!UI_进度条框 || !物体_旗帜 || 最大波数 < 1) return;
  for (const int wave : 一大波攻势) {
    Object& flag = *instantiate(物体_旗帜, *UI_进度条框);
    flag.set_sibling_index(0);
    // Flags run from right to left like the progress: of 20 waves, wave 10 stands at 150 - 150 = 0
    // and wave 20 at -150.
    flag.local_position = {150 - static_cast<float>(wave) / static_cast<float>(最大波数) * 300, 25};
  }
}

void Data_刷怪器::字幕_准备() const { announce({.picture = 图像_字幕_准备, .scale = 2, .life = 3}); }

void Data_刷怪器::字幕_放置() const { announce({.picture = 图像_字幕_安放, .scale = 2, .life = 3}); }

void Data_刷怪器::字幕_植物() {
  announce({.picture = 图像_字幕_植物, .scale = 2, .life = 6});
  刷怪器读取();
}

// Besides the caption, this triggers level rules, so count_down must call it once for each huge
// wave. It comes up to three seconds early, which puts the mech ahead of the wave's own zombies.
void Data_刷怪器::字幕_一大波僵尸() const {
  announce({.picture = 图像_字幕_一大波僵尸正在接近, .scale = 4, .life = 18, .warns = true});
  if (level().挑战关卡标签 == "黄金时间") battle().游戏规则_植物不生产阳光 = true;
  if (level().level_title != "种子关卡") return;
  if (Unit* mech = instantiate<Unit>(seeded_mech(), object().position())) {
    mech->判断_阵营 = 2;
    mech->判断_前进方向 = -1;
  }
}

void Data_刷怪器::字幕_最后一波() const {
  if (!effects_off()) announce({.picture = 图像_字幕_最后一波, .scale = 4, .life = 12});
  // Does not depend on the caption being shown. Boss出现 stays untouched, so on a level with Boss关
  // set finish_last_wave still sends its own.
  if (level().挑战关卡标签 == "西天取经") spawn_boss();
}

}  // namespace lawn
