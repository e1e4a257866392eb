/*
 * Opens small levels described by a few lines of settings and holds the level manager to its rules
 * on pausing and speed, points and sun, the end of a battle, and what stays in the stored keys. A
 * key is set before the level opens, because the manager takes its settings up at that moment.
 * Most tests then start the battle, change a field or press a key, and run a frame or more before
 * they look, since the manager reacts in its update. Two tests go further and check the layout of
 * the controls on several screens and the features that shipped levels get by their titles.
 */
#include "core/pickup.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "tests/support/level_test.h"

namespace lawn {
namespace {

class LevelManagerTest : public LevelTest {
 protected:
  void press(Key key) {
    input().feed_key(key, true);
    input().feed_key(key, false);
    run_frames(2);
  }
};

// Two seconds are enough for the captions to run out, so the battle is marked as started while the
// pause keeps the speed at 0. Later the speed is 2 when the game is paused and resumed, and it
// comes back as 1.
TEST_F(LevelManagerTest, APauseOpenedDuringTheCaptionsHoldsTheBattleAndAlwaysResumesAtNormalSpeed) {
  open({});
  spawner().开启刷怪器();
  press(Key::escape);
  run_seconds(2);
  EXPECT_TRUE(level().开始战斗);
  EXPECT_EQ(game_speed(), 0);

  press(Key::space);
  level().游戏加速();
  EXPECT_EQ(game_speed(), 2);
  press(Key::space);
  press(Key::space);
  EXPECT_EQ(game_speed(), 1);
}

TEST_F(LevelManagerTest, AnEndlessRunSpeedsUpToItsOwnSettingAndAnyRunBackToNormal) {
  struct Case {
    const char* manager;
    int setting;
    float fast;
  };
  // Outside endless mode the setting of 3 is ignored and the fast speed is 2. In endless mode the
  // setting counts, even a 1 that speeds up nothing, while 0 falls back to 2.
  for (const Case& test : {Case{"", 3, 2},
                           {"无尽模式: true", 3, 3},
                           {"无尽模式: true, 无尽模式4: true", 1, 1},
                           {"无尽模式: true, 无尽模式2: true", 0, 2}}) {
    key::倍速.set(test.setting);
    fight({.manager = test.manager});
    level().游戏加速();
    EXPECT_EQ(game_speed(), test.fast) << test.manager << " at " << test.setting;
    level().游戏加速();
    EXPECT_EQ(game_speed(), test.fast >= 2 ? 1 : test.fast) << test.manager << " at " << test.setting;
  }
}

TEST_F(LevelManagerTest, ALostCompetitionIsSettledOnceAndCannotBeResumed) {
  open({.manager = "竞赛模式: true"});
  start_battle();
  level().时间 = 125;
  level().资源_阳光 = 950;
  level().游戏失败();
  // The loss has already been settled. Neither the two presses of escape nor a late victory may
  // start the game again, change the points a second time or bring up the other panel.
  press(Key::escape);
  press(Key::escape);
  spawner().胜利();
  EXPECT_EQ(game_speed(), 0);
  EXPECT_EQ(level().真积分, 1380 - 26 + 90);
  EXPECT_TRUE(level().UI_游戏失败->active());
  EXPECT_FALSE(spawner().UI_胜利面板->active());
}

TEST_F(LevelManagerTest, AHarderCompetitionStartsWithMoreSunAndTheLabelShowsAnyDifficulty) {
  struct Case {
    const char* manager;
    int difficulty, sun;
  };
  // Only the first case earns the bonus, 200 + 100 = 300. Difficulties 0 and 1 give none, nor does
  // difficulty 3 outside a competition or in one that is also endless.
  for (const Case& test : {Case{"竞赛模式: true", 3, 300},
                           {"竞赛模式: true", 1, 200},
                           {"竞赛模式: true", 0, 200},
                           {"竞赛模式: false", 3, 200},
                           {"竞赛模式: true, 无尽模式: true", 3, 200}}) {
    key::难度值.set(test.difficulty);
    open({.manager = test.manager + std::string(", 资源_阳光: 200")});
    EXPECT_EQ(level().资源_阳光, test.sun) << test.manager << " at " << test.difficulty;
  }

  key::难度值.set(1);
  open({.manager = "更高难度开启: true"});
  EXPECT_TRUE(level().UI_难度->object().active());
  EXPECT_EQ(level().UI_难度->text, "难度值:1");
}

TEST_F(LevelManagerTest, AnEndlessDefeatClosesOnlyItsOwnRun) {
  for (const EndlessMode& mode : endless_modes) mode.has_run().set(1);
  open({.manager = "无尽模式: true, 无尽模式3: true"});
  start_battle();
  level().游戏失败();
  for (const EndlessMode& mode : endless_modes) EXPECT_EQ(mode.has_run().on(), mode.number != 3);
}

TEST_F(LevelManagerTest, TheRevengeLevelGrantsItsTwoAchievementsOneWinAtATime) {
  key::开关困难模式.set(1);
  key::成就_一周目.set(1);
  // Both conditions of the second achievement hold from the start, yet the first win grants just
  // the first one. The second win then grants the other.
  for (const bool second : {false, true}) {
    open({.title = "僵王复仇"});
    start_battle();
    spawner().胜利();
    EXPECT_TRUE(key::成就_环太平洋.on());
    EXPECT_EQ(key::成就_二周目.on(), second);
  }
}

TEST_F(LevelManagerTest, VolumesSurviveAndFollowThePauseInUse) {
  for (const bool versus : {false, true}) {
    key::开关暂停优化.set(1);
    key::音效量.set(0.25f);
    open({.manager = versus ? "模式_PVP: true" : ""});
    // Opening the level must not write the slider's initial position over the stored volume.
    EXPECT_EQ(key::音效量.get(), 0.25f);
    (versus ? level().暂停菜单_音效 : level().暂停菜单_音效2)->set_value(0.75f);
    run_frames(1);
    EXPECT_EQ(key::音效量.get(), 0.75f);
  }
}

// Both flags have no health left before a frame runs, so the score goes from 2 straight to 4, past
// the three icons. The match must end even though 3 is never seen.
TEST_F(LevelManagerTest, TwoFlagsFallingTogetherCannotSkipTheEndOfAMatch) {
  open({.manager = "模式_PVP: true, 阵营1旗帜: {分数: [icon, icon, icon]}", .children = "icon: {}"});
  battle().游戏属性_游戏速度 = 1;
  level().开始战斗 = true;
  level().分数 = 2;
  for (const float x : {-8.5f, -6.0f}) {
    Unit& flag = *make("Obj_Z科技旗帜", {x, -1.5f}).get<Unit>();
    flag.判断_阵营 = 1;
    flag.生命值_当前值 = 0;
  }
  run_frames(2);
  EXPECT_EQ(level().分数, 4);
  EXPECT_TRUE(level().游戏结束);
}

TEST_F(LevelManagerTest, SunFallsFromTheSkyIsCollectedByATouchAndIsCapped) {
  open({.manager = "资源_阳光: 9960"});
  start_battle();
  run_seconds(9);
  const std::vector<Pickup*> suns = world().find_all<Pickup>();
  ASSERT_FALSE(suns.empty());
  tap_world(suns.front()->object().position());
  // The sun held is 9960, and the cap of 9975 lets in no more than 15 of what is collected.
  EXPECT_EQ(level().资源_阳光, 9975);
  EXPECT_EQ(level().UI_阳光框->text, "9975");
}

// Entering wave 2 takes 1380 - 100 = 1280 points and counts as the first refresh.
TEST_F(LevelManagerTest, EachLaterRoguelikeWaveIsChargedAsARefresh) {
  find_endless_mode(6)->current_wave().set(2);
  key::无尽_积分.set(1380);
  open({.manager = "无尽模式: true, 无尽模式数: 6, 刷新: label", .children = "label: {Text: {}}"});
  EXPECT_EQ(level().刷新->text, "刷 新（积分-100)");
  EXPECT_EQ(level().真积分, 1280);
  EXPECT_EQ(key::商店刷新次数.get(), 1);
}

TEST_F(LevelManagerTest, TheSandboxIgnoresTextThatIsNoUsableNumber) {
  open({.cards = {{"a"}},
        .manager = "沙盒模式: true, 沙盒数据栏_游戏速度: speed, 沙盒数据栏_生命值: health",
        .children = "speed: {InputField: {text: 2.9}}, health: {InputField: {}}"});
  start_battle();
  slot(0).点击();
  InputField& health = *level().sandbox.沙盒数据栏_生命值;
  // Picking the card has filled the field with the health of its unit.
  EXPECT_EQ(health.text, "300");
  health.text = "42";
  // The frame lets the panel take in 42 before the text turns into one that it cannot use. The
  // unit planted at the end gets that last usable value.
  run_frames(1);
  for (const char* text : {"-2", "1e30", "nan", "快", ""}) {
    level().sandbox.沙盒数据栏_游戏速度->text = text;
    run_frames(1);
    // The initial text of 2.9 gives a speed of 3, and none of these texts may change it.
    EXPECT_EQ(game_speed(), 3) << text;
  }
  health.text = "inf";
  run_frames(1);
  play(0, 1, 1);
  EXPECT_EQ(units("a").at(0)->生命值_当前值, 42);
}

TEST_F(LevelManagerTest, OnEveryScreenTheControlsAreInReachAndLeaveTheLawnFree) {
  key::开关暂停优化.set(1);
  for (const Vec2& screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{3440, 1440}}) {
    input().screen_size = screen;
    open({.cards = std::vector<CardSetup>(10, {"a"}),
          .waves = "最大波数: 1, 每波时间: 1, 敌人: {idler: [1]}, 初始出兵时间: 3"});
    // Ten chosen cards fill the bar, and the wait lets the first wave bring up the progress bar,
    // so the controls are checked when they take up the most room.
    for (int i = 0; i < 10; ++i) tap(offered(i).object());
    tap(level().开始战斗按钮->object());
    run_seconds(5);
    tap(*world().find("暂停"));
    ASSERT_TRUE(level().pause_shown() && spawner().UI_进度条->active());

    for (const Button* button : world().find_all<Button>())
      EXPECT_TRUE(tap_point(button->object())) << button->object().name;
    for (const Data_地图格子* lawn_cell : world().find_all<Data_地图格子>()) {
      // The points lie 1.2 from the centre along both axes, near the corners of the cell. A
      // control that reached over one of them would be found there in place of the cell.
      for (const Vec2& corner : {Vec2{-1.2f, 1.2f}, Vec2{1.2f, 1.2f}, Vec2{1.2f, -1.2f}}) {
        EXPECT_EQ(widget_at(world_to_screen(lawn_cell->object().position() + corner)), &lawn_cell->object());
      }
    }
  }
}

TEST_F(LevelManagerTest, LevelsGetTheirGravesFogAndThunderByTheirTitles) {
  struct Case {
    Name scene, title;
    std::size_t graves, fog;
    bool thunder;
  };
  const Case cases[] = {
      {"场景_关卡_前院黑夜", "夜幕降临", 0, 0, false},    {"场景_关卡_前院黑夜", "阴气森森", 7, 0, false},
      {"场景_关卡_前院黑夜", "午夜动乱", 7, 0, false},    {"场景_关卡_后院黑夜", "迷雾漫漫", 0, 30, false},
      {"场景_关卡_后院黑夜", "幽幽深处", 0, 38, false},   {"场景_关卡_后院黑夜", "闷闷永夜", 0, 44, true},
      {"场景_挑战_黑暗雷雨天", "黑暗雷雨天", 0, 0, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.title.view());
    key::关卡.set(test.title.view());
    ASSERT_TRUE(world().load_scene_now(test.scene));
    run_frames(1);
    start_battle();
    EXPECT_EQ(units("墓碑").size(), test.graves);
    EXPECT_EQ(level().迷雾 ? units("迷雾").size() : 0, test.fog);
    // Where there is thunder, one frame at this value sets the interval back to 0 and makes the
    // light. Elsewhere the expectation has to come out false.
    level().打雷间隔 = 25;
    run_frames(1);
    EXPECT_EQ(level().打雷间隔 == 0 && level().物体_光芒, test.thunder);
  }
}

TEST_F(LevelManagerTest, TheRoguelikeTurnsSunBeyondItsCapIntoPoints) {
  struct Case {
    int interrogations, sun, sun_after, points;
  };
  // Without an interrogation, sun above 9975 turns into as many points: 9980 gives 5. With one,
  // the sun ends at 50 in these cases, and a stock of 50 or more brings 5 points. Both apply to
  // 9980, which gives 5 + 5 = 10.
  for (const Case& test :
       {Case{0, 9975, 9975, 0}, {0, 9980, 9975, 5}, {1, 49, 50, 0}, {1, 50, 50, 5}, {1, 9980, 50, 10}}) {
    key::肉鸽_拷问.set(test.interrogations);
    open({.manager = "无尽模式: true, 无尽模式数: 6"});
    start_battle();
    const int points = level().真积分;
    level().资源_阳光 = test.sun;
    run_frames(1);
    EXPECT_EQ(std::pair(level().资源_阳光, level().真积分 - points), std::pair(test.sun_after, test.points))
        << test.sun;
  }
}

TEST_F(LevelManagerTest, OnlyTheFirstFivePausesOfACompetitionCostPointsAndItsClockRunsOn) {
  open({.manager = "竞赛模式: true"});
  start_battle();
  // An odd number of presses leaves the game paused. Thirteen make seven pauses, of which five
  // cost 20 points each, so 100 in all.
  for (int i = 0; i < 13; ++i) press(Key::escape);
  EXPECT_EQ(level().真积分, 1380 - 5 * 20);
  const float left = level().时间;
  run_seconds(1);
  EXPECT_EQ(game_speed(), 0);
  EXPECT_NEAR(level().时间, left - 1, 0.02f);
}

}  // namespace
}  // namespace lawn
