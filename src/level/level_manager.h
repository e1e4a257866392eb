#pragma once

#include <array>
#include <vector>

#include "core/battle_state.h"
#include "engine/ui/widgets.h"
#include "level/card.h"
#include "level/sandbox_panel.h"
#include "level/spawner.h"
#include "level/versus_cursors.h"

namespace lawn {

using CardSlots = std::vector<Ref<Data_卡槽>>;

/// The three flags of one side of a versus match, as the score shows them.
struct FlagIcons {
  std::array<Ref<Object>, 3> FIELD(分数);      ///< Each is shown while its flag stands...
  std::array<Ref<Object>, 3> FIELD(失去分数);  ///< ...and these once it is lost.
};

/// The rules and the widgets of one battle scene. A scene sets only the widgets that its mode needs.
/// Its set-up, its frame and its endings each have a source file.
class Mannger_UI管理器 final : public BattleState {
 public:
  static constexpr int currency_cap = 9975;
  static inline Ref<Mannger_UI管理器> GetMannger;

  // The picker and the bars. Those ending in 2 are the second player's.
  int FIELD(卡牌框数, 6);
  Template FIELD(物体_卡牌框);
  Ref<Object> FIELD(UI_卡牌框3);
  CardSlots UI_卡牌框集;
  CardSlots UI_卡牌框集2;
  CardSlots UI_卡牌框集3;
  Ref<Data_卡槽> 全局_当前选择卡槽;
  Ref<Data_卡槽> 全局_当前选择卡槽2;
  Ref<Object> FIELD(UI_总选卡框);
  Ref<Object> FIELD(UI_总选卡框2);
  Ref<Object> FIELD(UI_选择卡牌框);  ///< Saved picks are positions among its children.
  Ref<Image> FIELD(UI_选卡信息图像);
  Ref<Image> FIELD(UI_选卡信息图像2);
  Ref<Text> FIELD(UI_选卡信息文字);
  Ref<Text> FIELD(UI_选卡信息文字2);
  Ref<Button> FIELD(开始战斗按钮);
  Ref<Button> FIELD(开始战斗按钮2);
  Ref<Button> FIELD(开始战斗按钮3);
  Sprite FIELD(卡槽图像_绿卡);
  Sprite FIELD(卡槽图像_紫卡);

  // The level.
  Ref<Data_刷怪器> FIELD(UI_刷怪器);
  Ref<Object> FIELD(UI_僵尸预览);
  Ref<Object> FIELD(墓碑区);
  Ref<Object> FIELD(迷雾);
  Ref<Object> FIELD(设置存档);
  Ref<Text> FIELD(UI_关卡名称);
  Ref<Text> FIELD(UI_难度);
  Ref<Text> FIELD(UI_作弊显示);
  Ref<Text> FIELD(UI_阳光框);
  Ref<Text> FIELD(UI_阳光框2);
  Template FIELD(物体_字幕);
  Template FIELD(物体_阳光);
  Template FIELD(物体_光芒);
  float FIELD(阳光降落_冷却, 0);
  float FIELD(阳光降落_冷却上限, 15);
  float FIELD(二次执行, 0);  ///< Above 3, the battle starts with the saved countdown.
  float 状态判断间隔 = 0;    ///< When the ice flowers are next looked for, on the engine's clock.
  bool 存档执行 = false;
  bool 少槽开关 = false;

  // Pause and speed.
  Ref<Object> FIELD(UI_暂停菜单);
  Ref<Slider> FIELD(暂停菜单_音效);
  Ref<Slider> FIELD(暂停菜单_音乐);
  Ref<Object> FIELD(暂停优化按钮);  ///< The small pause, which leaves the lawn in view.
  Ref<Slider> FIELD(暂停菜单_音效2);
  Ref<Slider> FIELD(暂停菜单_音乐2);
  Ref<Image> FIELD(UI_加速按钮图像);

  // Endings.
  Ref<Object> FIELD(UI_游戏失败);
  Ref<Object> FIELD(UI_游戏失败_无尽);
  Ref<Text> FIELD(UI_游戏失败文字_无尽);
  Ref<Object> FIELD(UI_游戏胜利_无尽);
  Ref<Object> FIELD(UI_阵营1胜利);
  Ref<Object> FIELD(UI_阵营2胜利);

  // The competition.
  int 暂停次数 = 0;
  Ref<Text> FIELD(UI_竞赛时间);
  Ref<Text> FIELD(积分显示);
  Ref<Object> FIELD(结算说明);
  Ref<Text> FIELD(结算ID显示);
  Ref<Text> FIELD(结算积分显示);

  // Endless runs.
  Ref<Text> FIELD(UI_无尽波数);
  Ref<Text> FIELD(UI_无尽波数2);
  Ref<Text> FIELD(UI_无尽波数3);
  Ref<Text> FIELD(UI_无尽波数4);
  Ref<Slider> FIELD(无尽_跳波条);
  Ref<Text> FIELD(无尽_跳波数);
  Ref<Object> FIELD(无尽_查看按钮);
  Ref<Button> FIELD(无尽_UI_继续游戏);
  std::array<Ref<Object>, 4> FIELD(种子新);  ///< The further seeds of endless mode 3.

  // The roguelike's shop, and how many more cards, purple cards and items it may offer.
  Ref<Text> FIELD(刷新);
  int FIELD(商店上限);
  int FIELD(紫卡上限);
  int FIELD(道具上限);

  // Versus.
  bool 阵营1已准备 = false;
  bool 阵营2已准备 = false;
  bool 已准备 = false;  ///< One of the two is waiting for the other.
  Ref<Object> FIELD(按钮_隐藏阵营1);
  Ref<Object> FIELD(按钮_隐藏阵营2);
  Ref<Object> FIELD(分数框);
  Ref<Object> FIELD(阵营2分数框);
  Ref<Data_PVP卡槽选择框> FIELD(UI_PVP卡槽选择框1);
  Ref<Data_PVP卡槽选择框> FIELD(UI_PVP卡槽选择框2);
  FlagIcons FIELD(阵营1旗帜);
  FlagIcons FIELD(阵营2旗帜);
  float FIELD(PVP僵尸波数_冷却, 0);
  float FIELD(PVP植物收入, 0);
  float FIELD(PVP植物收入_上限, 0);
  float FIELD(PVP僵尸收入, 0);
  float FIELD(PVP僵尸收入_上限, 0);

  SandboxPanel sandbox;

  Clips FIELD(音效_种植植物);
  Clips FIELD(音效_种植植物_水中);
  Clips FIELD(音效_铲子);
  Clips FIELD(音效_错误);
  Clips FIELD(音效_选取卡槽);
  Clips FIELD(音效_选取铲子);
  Clips FIELD(音效_游戏胜利);
  Clips FIELD(音效_游戏失败);
  Clips FIELD(音效_打雷);

  /// The card that a camp is about to plant. Every camp but the first shares the second's.
  Ref<Data_卡槽>& selected_card(int camp) { return camp == 1 ? 全局_当前选择卡槽 : 全局_当前选择卡槽2; }
  /// Null outside versus.
  Data_PVP卡槽选择框* card_cursor(int camp) const { return camp == 1 ? UI_PVP卡槽选择框1 : UI_PVP卡槽选择框2; }
  /// Only the two players' camps can afford anything.
  bool can_afford(int camp, int price) { return (camp == 1 || camp == 2) && currency(camp) >= price; }
  bool allows_cheats() const { return 无尽模式 || 无尽模式2; }
  /// Neither endless nor versus nor a sandbox.
  bool ordinary_level() const { return !无尽模式 && !无尽模式2 && !模式_PVP && !沙盒模式; }
  bool pause_shown() const;
  /// The label that counts the waves of an endless mode; null if the scene has none.
  Text* wave_label(const EndlessMode& mode) const;

  void 打开暂停菜单();
  void 游戏加速();
  /// Shows on the shop's refresh button what the next refresh costs, if the run can pay it.
  void 积分扣除(int 积分);

  void 游戏失败() override;
  void PVP僵尸胜利() override;
  bool card_selected() const override { return 全局_当前选择卡槽.get() != nullptr; }
  void PVP植物胜利();
  /// Stops the game and settles the competition's score. False, and nothing is done, if the game stands still.
  bool end_battle();
  void show_competition_result() const;

  void count_bite_kill(int victim_camp) override;
  Object* currency_counter(int camp) const override;
  SandboxShotTexts sandbox_shot_texts() const override { return sandbox.shot_texts(); }

  void check(Checker& checker) const override;
  void wake() override;
  void start() override;
  void step() override;
  void list_operations(Operations& operations) override;

 private:
  void add_save_operations(Operations& operations);

  void apply_difficulty();
  void resume_endless_run();
  void restock_shop();
  void show_refresh_cost(int cost) const;
  void grow_with_wave(int wave);
  void load_volumes() const;
  void fill_bar(Object* bar, CardSlots& slots) const;
  void load_level();
  void dress_level(const std::string& name) const;
  float count_factor() const;
  static void 无尽关卡数量(float S, Data_刷怪器& D) { D.scale_main_group(S); }
  void repeat_saved_picks() const;
  void repeat_locked_picks() const;

  bool uses_small_pause() const;
  void store_volumes() const;
  void run_solo_rules();
  void run_score();
  void thunder();
  void look_for_ice_flowers();
  void cap_currencies();
  void drop_sky_sun();
  void run_versus();
  void gate_buttons() const;
  void show_currencies() const;

  void list_versus_operations(Operations& operations);
  void PVP准备(Text& label);
  void PVP开始();

  void lose_endless_run() const;
  void end_versus(Object* panel);
};

inline Mannger_UI管理器& level() { return *Mannger_UI管理器::GetMannger; }

/// The battle music stops for a victory, and plays again in the next battle.
void hush_music(bool hushed);

/// Whether a level keeps its zombies a secret, and shows the final battle's in their place.
bool borrows_preview(Name title);

}  // namespace lawn
