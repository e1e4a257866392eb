#pragma once

#include <array>

#include "engine/ui/widgets.h"

namespace lawn {

struct EndlessMode;

/// The controller of every menu, and of the panels by which a battle is left. Each copy uses the widgets that its
/// scene gives it, and all of them are optional. It keeps nothing itself: settings and progress live in the store.
class Data_主界面UI final : public Component {
 public:
  // The endless menus.
  Ref<Text> FIELD(无尽最高波数);  ///< Of mode 1, or of the mode that `更多无尽开关` names.
  Ref<Text> FIELD(无尽最高波数2);
  Ref<Text> FIELD(无尽最高波数3);
  Ref<Text> FIELD(无尽最高波数4);
  Ref<Text> FIELD(积分);
  Ref<Button> FIELD(无尽_UI_继续游戏);
  int FIELD(更多无尽开关);  ///< 5 or 6 on the menus of those modes.

  // Entries that stay hidden until they are unlocked.
  Ref<Object> FIELD(困难_僵王复仇);
  Ref<Object> FIELD(困难_主要关卡);
  Ref<Object> FIELD(特殊_我是僵尸);
  Ref<Object> FIELD(种子模式);
  Ref<Object> FIELD(子弹开关);  ///< The sandbox.
  Ref<Object> FIELD(存档显示开关);
  Ref<Object> FIELD(修改器);  ///< Opens the cheat panel.

  // The settings panel and the labels of its switches.
  Ref<Object> FIELD(设置);
  Ref<Text> FIELD(特效);
  Ref<Text> FIELD(存档读档);
  Ref<Text> FIELD(实验模式);
  Ref<Text> FIELD(困难模式);
  Ref<Text> FIELD(BUFF保存);
  Ref<Text> FIELD(无尽调整);
  Ref<Text> FIELD(效果开关);
  Ref<Text> FIELD(奇特服饰);
  Ref<Text> FIELD(暂停优化);
  Ref<Text> FIELD(调试模式);
  Ref<Object> FIELD(难度更正开关);
  Ref<Text> FIELD(难度);

  // The cheat panel.
  Ref<InputField> FIELD(无尽庭院波数修改);
  Ref<InputField> FIELD(无尽泳池波数修改);
  Ref<InputField> FIELD(无尽郊外波数修改);
  Ref<Slider> FIELD(倍速修改);
  Ref<Toggle> FIELD(作弊_蘑菇秒醒);
  Ref<Toggle> FIELD(作弊_无冷却);
  Ref<Toggle> FIELD(作弊_无价格);
  Ref<Toggle> FIELD(作弊_紫卡可种);

  Ref<Text> FIELD(改版字);  ///< Keeps changing colour.
  Ref<Text> FIELD(版本信息);
  Ref<Text> FIELD(UID显示);

  // The achievement page.
  std::array<Ref<Text>, 21> FIELD(成就);  ///< The status labels of achievements 1 to 21.
  Ref<InputField> FIELD(兑换码);

  Ref<Object> FIELD(开始加载);  ///< Switched on a few seconds into the loading screen.

  void start() override;
  void list_operations(Operations& operations) override;

 private:
  void step() override;
  /// Whether the scene's timer has passed a fresh draw from that range, which also restarts it.
  bool refresh_due(float least, float most);
  void refresh_main_menu();
  void show_unlocked_entries() const;
  void show_hard_mode_entry() const;
  void cycle_revision_colour();
  void SetTextureQuality() const;

  // settings.cpp
  void add_setting_operations(Operations& operations);
  void start_settings() const;
  void store_typed_waves() const;
  void show_settings() const;
  void 重置作弊显示() const;
  void 开关作弊_倍速修改() const;

  // endless_menu.cpp
  void add_endless_operations(Operations& operations);
  void show_endless_records() const;
  void 更多无尽下一波() const;

  // achievements.cpp
  void refresh_achievements() const;

  int 纹理测试1 = 0;
  float 变色时间 = 0;
  float 避免卡顿数 = 0;  ///< Time since the scene's last refresh.
};

/// Gives the player a letter and a number, unless they have them.
void ensure_player_id();

void add_link_operations(Operations& operations);
void add_scene_save_operations(Operations& operations);

}  // namespace lawn
