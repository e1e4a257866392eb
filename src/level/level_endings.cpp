// Victory, defeat and the end of a versus match.

#include "core/battle.h"
#include "engine/base/format.h"
#include "engine/platform/services.h"
#include "frontend/music_player.h"
#include "level/level_manager.h"
#include "level/optional_widgets.h"
#include "level/run_save.h"

namespace lawn {
namespace {

struct LevelAchievement {
  Name title;
  const IntKey* key;
};

constexpr LevelAchievement level_achievements[] = {
    {"最终之战", &key::成就_一周目},     {"高手如云", &key::成就_气绝古今}, {"新手教程", &key::成就_初到小镇},
    {"坚果保龄球", &key::成就_坚果医生}, {"西天取经", &key::成就_西游记},
};

void grant_achievements(const BattleState& state) {
  // Walks a fixed table of level titles; a level that is not listed grants nothing here.
  for (const auto& [title, achievement] : level_achievements) {
    if (state.level_title == title) achievement->set(1);
  }
  if (state.level_title == "僵王复仇" && key::开关困难模式.on() && key::成就_一周目.on()) {
    // The old value is read before it is set: the first such win sets 成就_环太平洋, and a second one
    // finds it set and adds 成就_二周目.
    if (key::成就_环太平洋.on()) key::成就_二周目.set(1);
    key::成就_环太平洋.set(1);
  }
  // The wave records are looked at after each victory, in whatever mode it was won. Modes 1 and 3
  // must therefore exist.
  if (find_endless_mode(1)->current_wave().get() >= 1000) key::成就_无尽千波.set(1);
  if (find_endless_mode(3)->current_wave().get() >= 100) key::成就_我是僵王.set(1);
  if (state.资源_阳光 >= Mannger_UI管理器::currency_cap) key::成就_终产者.set(1);
}

/// Stores what the next wave of the run starts from.
void carry_run_over(const Mannger_UI管理器& state, const EndlessMode& mode) {
  if (state.roguelike()) {
    key::无尽_积分.set(state.真积分);
    key::商店刷新次数.set(0);
  }
  for (const Data_卡槽* card : state.UI_卡牌框集) {
    // The unlocked state of this card is what count_bite_kill() reached during the battle.
    if (card && card->unit_tag() == "霸王蕉" && !card->无法使用) mode.banana_unlocked().set(1);
  }
  RunSave::of(mode).save();
}

}  // namespace

void hush_music(bool hushed) {
  if (Data_音乐播放器* player = Data_音乐播放器::Getmannger) player->胜利 = hushed;
}

// Stops the battle and settles the score. A speed of zero means that it is already stopped, so a
// second call returns false and the callers grant nothing twice.
bool Mannger_UI管理器::end_battle() {
  if (game_speed() <= 0) return false;
  battle().游戏属性_游戏速度 = 0;
  游戏结束 = true;
  if (竞赛模式) {
    constexpr int minutes_allowed = 15;
    // With 600 seconds left, 10 minutes remain of 15, and 2 * 5 = 10 points are taken off.
    if (时间 >= 0) 真积分 -= 2 * (minutes_allowed - static_cast<int>(时间) / 60);
    // Only full hundreds of sun count: 250 sun gives 20 points.
    if (资源_阳光 >= 100) 真积分 += 10 * (资源_阳光 / 100);
  }
  return true;
}

void Mannger_UI管理器::show_competition_result() const {
  if (!竞赛模式) return;
  show(UI_竞赛时间, false);
  show(积分显示, false);
  show(结算说明);
  show_text(结算ID显示, fmt::format("UID：{}{}\r\n版本号:{}", key::UID1.get(), key::UID2.get(), services().version()));
  show_text(结算积分显示, fmt::format("积分：{}", 真积分));
}

Object* Data_刷怪器::endless_victory_panel(int widgets) const {
  const std::array panels{UI_胜利面板_无尽, UI_胜利面板_无尽2, UI_胜利面板_无尽3, UI_胜利面板_无尽4};
  // The number is counted from one, so it must lie between 1 and 4.
  return panels[widgets - 1];
}

void Data_刷怪器::胜利() {
  if (!level().end_battle()) return;
  grant_achievements(level());
  const EndlessMode* mode = level().endless_mode();
  if (mode) {
    show(endless_victory_panel(mode->widgets));
    carry_run_over(level(), *mode);
  }
  // Endless mode 1 shows its own panel alone; the other endless modes get the general panel as
  // well.
  if (!mode || mode->number != 1) {
    show(UI_胜利面板);
    level().show_competition_result();
  }
  play_random(level().音效_游戏胜利);
  hush_music(true);
}

void Mannger_UI管理器::游戏失败() {
  if (!end_battle()) return;
  if (无尽模式) {
    lose_endless_run();
  } else {
    show(UI_游戏失败);
    show_competition_result();
  }
  play_random(音效_游戏失败);
}

void Mannger_UI管理器::lose_endless_run() const {
  show(UI_游戏失败_无尽);
  const EndlessMode& mode = *endless_mode();
  // Without a stored run the panel keeps the text it has.
  if (mode.has_run().get() <= 0) return;
  set_text(UI_游戏失败文字_无尽, fmt::format("你坚持了 {} 波", mode.current_wave().get_or(-1)));
  // Cleared after the wave has been read. gate_buttons() looks at this value to lock the continue
  // button.
  mode.has_run().set(0);
}

void Mannger_UI管理器::PVP僵尸胜利() { end_versus(UI_阵营2胜利); }

void Mannger_UI管理器::PVP植物胜利() { end_versus(UI_阵营1胜利); }

// Ends the match without end_battle(), so no competition score is settled.
void Mannger_UI管理器::end_versus(Object* panel) {
  battle().游戏属性_游戏速度 = 0;
  show(panel);
  游戏结束 = true;
}

}  // namespace lawn
