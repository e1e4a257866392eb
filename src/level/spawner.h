#pragma once

#include <array>
#include <vector>

#include "core/combat.h"
#include "engine/ui/widgets.h"
#include "level/wave_plan.h"

namespace lawn {

/// Runs a battle from the start button to victory: captions, waves, the progress bar and the boss.
/// On a level's "刷怪器_" template it only carries the plan, which the scene's own spawner takes over.
class Data_刷怪器 final : public Component, public WavePlan {
 public:
  using Points = std::vector<Ref<Object>>;

  static inline Ref<Data_刷怪器> GetMannger;

  // A zombie heads the way of its spawn point's horizontal scale.
  Points FIELD(出怪点配置);
  Points FIELD(二路出怪点配置);
  Points FIELD(三路出怪点配置);

  bool FIELD(Boss关);
  Template FIELD(Boss);
  Ref<Object> FIELD(Boss位置);
  float FIELD(Boss倒计时, 60);  ///< From the start of the last wave.
  bool Boss出现 = false;

  int 波数 = 0;            ///< Waves started so far.
  bool 出兵状态 = false;   ///< The current wave is still coming out.
  float 出兵时间 = 0;      ///< Until it sends its next zombies.
  float 出兵更改时间 = 0;  ///< In endless mode 2, until the rest of it is dropped.
  bool 提示状态 = false;   ///< The coming huge wave has been announced.

  Template FIELD(物体_旗帜);
  Ref<Image> FIELD(进度条_进度);
  Ref<Object> FIELD(进度条_僵尸头部);
  Ref<Object> FIELD(UI_进度条);
  Ref<Object> FIELD(UI_进度条框);
  Ref<Object> FIELD(UI_卡槽);
  Ref<Object> FIELD(UI_胜利面板);
  Ref<Object> FIELD(UI_胜利面板_无尽);
  Ref<Object> FIELD(UI_胜利面板_无尽2);
  Ref<Object> FIELD(UI_胜利面板_无尽3);
  Ref<Object> FIELD(UI_胜利面板_无尽4);

  Sprite FIELD(图像_字幕_准备);
  Sprite FIELD(图像_字幕_安放);
  Sprite FIELD(图像_字幕_植物);
  Sprite FIELD(图像_字幕_一大波僵尸正在接近);
  Sprite FIELD(图像_字幕_最后一波);
  Clips FIELD(音效_开始进攻);
  Clips FIELD(音效_一大波);
  Clips FIELD(音效_准备放置植物);

  /// The start button: closes the picker, remembers the picks, and after three captions starts the battle.
  void 开启刷怪器();
  void 开始();
  /// Wins the level, unless the game stands still.
  void 胜利();
  /// The roguelike's button that keeps all picked cards for the next wave, for points.
  void 全部锁定();
  void 刷怪器存档() const;
  void 刷怪器读取();

  /// Whether the current wave has zombies left to send.
  bool 出兵状态判定() const;
  /// Whether enough zombies are fighting to hold back the next wave.
  bool 敌人存活判定() const;
  /// Whether anything on the lawn stands in the way of victory.
  static bool 敌人存活判定_胜利();

  void wake() override { GetMannger = this; }
  void start() override;
  void step() override;
  void list_operations(Operations& operations) override;
  void check(Checker& checker) const override { check_lengths(checker); }

 private:
  void raise_flags() const;
  void 字幕_准备() const;
  void 字幕_放置() const;
  void 字幕_植物();
  void 字幕_一大波僵尸() const;
  void 字幕_最后一波() const;

  void ease_progress_bar() const;
  void count_down();
  void start_wave();
  void continue_wave();
  void finish_last_wave();
  void 出兵();
  void send_group(WaveTable& table, Points& unused, std::size_t near_tracks);
  void 重置出怪点();
  void spawn_boss() const;
  Object* endless_victory_panel(int widgets) const;

  // The points that are not yet used in this round.
  Points 出怪点;
  Points 二路出怪点;
  Points 三路出怪点;
};

}  // namespace lawn
