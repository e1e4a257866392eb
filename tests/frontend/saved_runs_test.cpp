#include "core/endless_modes.h"
#include "tests/frontend/menu_test.h"

namespace lawn {
namespace {

class EndlessMenus : public MenuTest {
 protected:
  EndlessMenus() {
    for (const EndlessMode& mode : endless_modes) stand_in_for(mode.battle_scene);
  }
};

TEST_F(EndlessMenus, NewGameForgetsTheRunButNotTheRecord) {
  key::肉鸽_铁砧.set(3);
  key::卡槽锁定(10).set(4);
  for (const EndlessMode& mode : endless_modes) {
    SCOPED_TRACE(mode.number);
    EXPECT_EQ(key::肉鸽_铁砧.get(), 3);
    for (const IntKey& stale : {mode.has_run(), mode.banana_unlocked()}) stale.set(1);
    mode.current_wave().set(9);
    mode.best_wave().set(20 + mode.number);
    open(mode.menu_scene);
    tap("新游戏");
    EXPECT_EQ(world().scene_name(), mode.battle_scene);
    EXPECT_EQ(key::关卡.get(), mode.stage_prefix.str() + "一阶段1");
    EXPECT_EQ(mode.current_wave().get(), 1);
    EXPECT_FALSE(mode.banana_unlocked().on());

    open(mode.menu_scene);
    EXPECT_EQ(text_of("best"), fmt::format("历史最高： {} 波", 20 + mode.number));
    tap("继续游戏");
    if (mode.number <= 4) tap("前进5波");
    EXPECT_EQ(world().scene_name(), mode.menu_scene);
  }
  EXPECT_EQ(text_of("points"), "积分： 1380");
  EXPECT_EQ(key::肉鸽_铁砧.get(), 0);
  EXPECT_EQ(key::卡槽锁定(10).get(), -1);
}

TEST_F(EndlessMenus, ContinuePicksTheStageOfTheWave) {
  struct Case {
    int mode, saved;
    std::string_view button;
    int current;
    std::string_view stage;
  };
  const Case cases[] = {
      {1, 1, "继续游戏", 2, "无尽_二阶段2"},    {5, 1, "继续游戏", 2, "无尽2_二阶段1"},
      {2, 56, "继续游戏", 57, "无尽2_六阶段4"}, {2, 57, "继续游戏", 58, "无尽2_六阶段3"},
      {6, 97, "继续游戏", 98, "无尽_六阶段4"},  {6, 98, "继续游戏", 99, "无尽_六阶段3"},
      {3, 40, "继续游戏", 41, "无尽3_一阶段1"}, {4, 2, "前进10波", 12, "无尽4_五阶段3"},
      {1, -5, "继续游戏", -4, "无尽_一阶段1"},  {1, INT32_MAX, "前进5波", INT32_MAX, "无尽_六阶段3"},
  };
  key::无尽_跳波数.set(1);
  for (const Case& run : cases) {
    const EndlessMode& mode = *find_endless_mode(run.mode);
    mode.has_run().set(1);
    mode.saved_wave().set(run.saved);
    open(mode.menu_scene);
    tap(run.button);
    EXPECT_EQ(world().scene_name(), mode.battle_scene);
    EXPECT_EQ(mode.current_wave().get(), run.current);
    EXPECT_EQ(key::关卡.get(), run.stage);
  }
}

TEST_F(EndlessMenus, LaterModesTellTheirNextWaveByTheBattleScene) {
  const EndlessMode& mode = *find_endless_mode(roguelike_mode);
  mode.current_wave().set(7);
  open(mode.battle_scene);
  call("更多无尽下一波", "5");
  EXPECT_EQ(world().scene_name(), mode.battle_scene);
  EXPECT_EQ(key::关卡.get(), "无尽_三阶段2");
}

using VictoryPanel = MenuTest;

TEST_F(VictoryPanel, SkipButtonOpensOnceTheRecordReachesItsWave) {
  author(R"(
scene panel:
  extends: 场景_关卡_前院白天
  children:
    skip: {Button: {interactable: false}, Data_前进波数限制: {波数: 20, 按钮: .}})");
  const EndlessMode& mode = *find_endless_mode(1);
  find_endless_mode(2)->current_wave().set(5);
  find_endless_mode(2)->best_wave().set(50);
  for (const auto& [current, best, opens] :
       {std::tuple{5, 20, true}, {5, 19, false}, {1, 20, false}, {20, 30, false}}) {
    mode.current_wave().set(current);
    mode.best_wave().set(best);
    open("panel");
    EXPECT_EQ(widget<Button>("skip").interactable, opens) << current << " of " << best;
  }
}

using SceneSave = MenuTest;

TEST_F(SceneSave, BringsBackTheSceneWithItsLevelUntilReset) {
  stand_in_for("lawn");
  key::关卡.set("迷雾漫漫");
  open("lawn");
  call("场景存档");
  open("场景_挑战关卡选择");
  call("场景读档");
  EXPECT_EQ(world().scene_name(), "lawn");
  EXPECT_EQ(key::关卡.get(), "迷雾漫漫");

  key::存档_单位数.set(12);
  open("场景_主界面");
  call("存档重置");
  EXPECT_EQ(key::存档_单位数.get(), 0);
  EXPECT_EQ(key::存档关卡.get(), "");
  for (const std::string_view stored : {"", "../lawn"}) {
    key::存档场景.set(stored);
    call("场景读档");
    EXPECT_EQ(world().scene_name(), "场景_主界面");
    EXPECT_EQ(key::关卡.get(), "迷雾漫漫");
  }
}

}  // namespace
}  // namespace lawn
