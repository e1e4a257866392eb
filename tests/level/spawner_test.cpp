/*
 * Drives the wave spawner through small levels described in text and checks when waves come, how
 * many zombies they hold and what ends the level. A test opens a level with fight or open, lets
 * game time run, and then reads the spawner and level singletons. Several tests write the wave
 * number, the timer or the tracks directly to reach a late state without playing up to it. Zombies
 * are removed by destroying their objects, which the spawner must take as a cleared lawn.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/caption.h"
#include "frontend/music_player.h"
#include "tests/support/level_test.h"

namespace lawn {
namespace {

class SpawnerTest : public LevelTest {
 protected:
  void fight(Setup setup) {
    // Puts the first wave at 5 seconds and later ones 20 seconds apart. The text starts with a
    // comma, so the caller must supply at least one setting of its own. Tests that need other
    // timings call open and start_battle instead.
    setup.waves += ", 初始出兵时间: 5, 每波时间: 20";
    LevelTest::fight(setup);
  }
  bool reach_wave(int wave, float seconds) {
    // The number alone is not enough: the spawner must also have left its sending state, so that
    // the whole wave is on the lawn when this returns true.
    return run_until([wave] { return spawner().波数 == wave && !spawner().出兵状态; }, seconds);
  }
  static void clear_lawn() {
    for (const Unit* unit : world().find_all<Unit>()) unit->object().destroy();
  }
  static int first_count() { return spawner().敌人.tracks.at(0).数量.at(0); }

  const std::string one_wave = "最大波数: 1, 敌人: {idler: [10]}";
  const std::string boss = "Boss: Obj_idler, Boss位置: 出怪点3";
};

TEST_F(SpawnerTest, WavesSpreadOverTheRowsComeEarlyOnAClearLawnAndEndInVictory) {
  fight({.waves = "最大波数: 2, 敌人: {idler: [5, 1]}"});
  // The countdown ends at 5 seconds, yet the wave is not fully sent by 5.5; it has to be complete
  // within one more second.
  EXPECT_FALSE(reach_wave(1, 5.5f));
  ASSERT_TRUE(reach_wave(1, 1));
  std::set<int> rows;
  for (const Unit* zombie : units("idler")) {
    rows.insert(zombie->判断_行);
    EXPECT_EQ(zombie->判断_前进方向, -1);
  }
  // Five zombies and five distinct rows mean that each row got exactly one.
  EXPECT_EQ(rows, (std::set{1, 2, 3, 4, 5}));

  // With zombies standing, ten seconds of the twenty-second gap pass without a new wave. Once the
  // lawn is cleared the next one needs at most 1.5 seconds.
  EXPECT_FALSE(reach_wave(2, 10));
  clear_lawn();
  ASSERT_TRUE(reach_wave(2, 1.5f));
  run_seconds(1);
  EXPECT_FALSE(level().游戏结束) << "the last zombie must be beaten";

  clear_lawn();
  run_frames(2);
  EXPECT_TRUE(level().游戏结束 && spawner().UI_胜利面板->active());
  EXPECT_EQ(game_speed(), 0);
}

TEST_F(SpawnerTest, HugeWavesAreFlaggedOnTheBarAndAnnouncedAheadOfTime) {
  const auto shown = [](const Sprite& picture) {
    return std::ranges::count(world().find_all<Data_字幕>(), picture, &Data_字幕::图像);
  };
  fight({.waves = "最大波数: 4, 敌人: {idler: [0, 0, 0, 1]}, 一大波攻势: [2, 4], 最后一波: [2, 4]"});
  std::vector<float> flags;
  for (const Object* flag : spawner().UI_进度条框->children()) flags.push_back(flag->local_position.x);
  // Waves 2 and 4 of 4 are huge, giving two flags. The order of the children does not matter here.
  EXPECT_THAT(flags, testing::UnorderedElementsAre(0.0f, -150.0f));

  // Wave 1 is no huge wave, so nothing is announced before it; it is empty, so wave 2 is called at once.
  ASSERT_TRUE(run_until([] { return spawner().波数 == 1; }, 6));
  EXPECT_EQ(shown(spawner().图像_字幕_一大波僵尸正在接近), 0);
  ASSERT_TRUE(run_until([&] { return shown(spawner().图像_字幕_一大波僵尸正在接近) > 0; }, 1));
  // The caption has to appear while wave 1 is still the current one, that is, ahead of the wave it
  // announces.
  EXPECT_EQ(spawner().波数, 1);
  EXPECT_EQ(shown(spawner().图像_字幕_最后一波), 0);
  // Wave 2 is in both lists, so the final-wave caption follows the huge-wave caption.
  EXPECT_TRUE(run_until([&] { return shown(spawner().图像_字幕_最后一波) > 0; }, 4.1f));
}

TEST_F(SpawnerTest, CountsThatCannotBeSentDoNotHoldUpTheLevel) {
  fight({.waves = "最大波数: 2, 敌人: {idler: [3, 3]}, 二路敌人: {idler: [1, 1]}"});
  // Two kinds of unsendable count: the first track keeps its counts but loses its template, and
  // the added track has a count for one wave out of two. Waiting for either would keep the level
  // from ending.
  spawner().敌人.tracks.front().敌人 = {};
  spawner().敌人.tracks.push_back({find_template("Obj_idler"), {0}});
  EXPECT_TRUE(run_until([] { return level().游戏结束; }, 8));
}

TEST_F(SpawnerTest, TheBossComesWhenTheLastWaveIsClearedAndVictoryWaitsForIt) {
  fight({.spawner = "Boss关: true, " + boss, .waves = "最大波数: 1, 敌人: {idler: [0]}"});
  run_seconds(7);
  // The only wave is empty, so the single unit is the boss. Victory must wait until it is gone
  // too.
  EXPECT_EQ(units("idler").size(), 1u);
  EXPECT_FALSE(level().游戏结束);
  EXPECT_TRUE(Data_音乐播放器::Getmannger->Boss战);
  clear_lawn();
  run_frames(2);
  EXPECT_TRUE(level().游戏结束 && Data_音乐播放器::Getmannger->胜利);

  // Opening another level has to leave both music flags off, whatever the last battle set.
  open({});
  EXPECT_FALSE(Data_音乐播放器::Getmannger->Boss战 || Data_音乐播放器::Getmannger->胜利);
}

TEST_F(SpawnerTest, TheFinalWaveBringsThePilgrimageBossWithEffectsOffToo) {
  key::开关特效.set(1);
  fight({.manager = "挑战关卡标签: 西天取经",
         .spawner = boss,
         .waves = "最大波数: 1, 敌人: {idler: [1]}, 一大波攻势: 1, 最后一波: 1"});
  run_seconds(7);
  // One zombie from the wave and one boss.
  EXPECT_EQ(units("idler").size(), 2u);
}

TEST_F(SpawnerTest, AnEndlessSceneIsWonInPlaceOfItsLastWave) {
  fight({.manager = "无尽模式: true", .waves = "最大波数: 1, 敌人: {idler: [4]}"});
  run_seconds(7);
  EXPECT_TRUE(level().游戏结束);
  // The wave would have held four zombies, but victory comes instead of it and none is sent.
  EXPECT_TRUE(units("idler").empty());
}

TEST_F(SpawnerTest, TheMainGroupGrowsWithTheRunAndWithTheSeedOnlyInTheSeedLevel) {
  key::Seed(1).set(9);
  open({.waves = one_wave + ", 每波时间: 1"});
  // The seed digit of 9 is set, but this is not the seed level, so the count stays as written.
  EXPECT_EQ(first_count(), 10);

  const auto count_in_mode_2 = [&](int wave) {
    find_endless_mode(2)->current_wave().set(wave);
    open({.manager = "无尽模式: true, 无尽模式2: true", .waves = one_wave + ", 每波时间: 1, 二路敌人: {idler: [2]}"});
    // Checked for every run length: the second group keeps its written count while the main group
    // grows.
    EXPECT_EQ(spawner().二路敌人.tracks.at(0).数量.at(0), 2);
    return first_count();
  };
  EXPECT_EQ(count_in_mode_2(5), 14);
  // A huge wave number must give a huge count and not wrap round to a negative one.
  EXPECT_GT(count_in_mode_2(INT32_MAX), 1'000'000'000);
  key::开关无尽调整.set(1);
  EXPECT_EQ(count_in_mode_2(1000), 1010);
  find_endless_mode(1)->current_wave().set(1500);
  EXPECT_EQ(count_in_mode_2(20), 28) << "only the scene's own run counts";
  key::开关无尽调整.set(2);
  EXPECT_EQ(count_in_mode_2(1000), 910);

  open({.title = "种子关卡", .waves = one_wave + ", 每波时间: 1"});
  // In the seed level the digit multiplies the count: 10 * 9 = 90.
  EXPECT_EQ(first_count(), 90);
}

TEST_F(SpawnerTest, ALevelThatDoesNotExistHasNoWaves) {
  open({.title = "../nowhere"});
  start_battle();
  run_seconds(1);
  EXPECT_EQ(spawner().最大波数, 0);
  EXPECT_FALSE(level().游戏结束);
}

TEST_F(SpawnerTest, FromTheTenthWaveOneStragglerNoLongerHoldsBackTheNextExceptInAnEndlessRun) {
  struct Case {
    const char* manager;
    int wave, zombies;
    bool holds;
  };
  for (const Case& test :
       {Case{"", 9, 1, true}, {"", 12, 1, false}, {"", 12, 2, true}, {"无尽模式: true", 12, 1, true}}) {
    fight({.manager = test.manager, .waves = "最大波数: 20"});
    for (int i = 0; i < test.zombies; ++i) make("Obj_idler", {5, -1.8f});
    run_frames(2);
    spawner().波数 = test.wave;
    run_frames(1);
    // While the level is held back the countdown stays above one second; when a lone straggler is
    // ignored, one frame is enough to cut it to a second or less.
    EXPECT_EQ(spawner().时间 > 1, test.holds) << test.zombies << " in wave " << test.wave << ' ' << test.manager;
  }
}

TEST_F(SpawnerTest, EndlessModeTwoDropsWhatAWaveCannotSendInItsTime) {
  open({.manager = "无尽模式: true, 无尽模式2: true",
        .waves = "最大波数: 3, 每波时间: 1, 初始出兵时间: 1, 敌人: {idler: [50, 0, 0]}"});
  start_battle();
  ASSERT_TRUE(run_until([] { return spawner().波数 == 2; }, 2.2f));
  // The first wave asks for 50 zombies but has one second to send them. Five get out, and the rest
  // are dropped when wave 2 begins.
  EXPECT_EQ(units("idler").size(), 5u);
}

TEST_F(SpawnerTest, SavedProgressComesBackOnlyThroughItsGate) {
  fight({.waves = "最大波数: 9"});
  spawner().波数 = 4;
  spawner().时间 = 12;
  spawner().刷怪器存档();

  fight({.waves = "最大波数: 2"});
  EXPECT_EQ(spawner().波数, 0);
  key::读档执行2.set(1);
  spawner().刷怪器读取();
  // The maximum of 9 comes from the save and replaces the 2 of the level now open.
  EXPECT_EQ(std::tuple(spawner().波数, spawner().最大波数, spawner().时间), std::tuple(4, 9, 12.0f));
}

}  // namespace
}  // namespace lawn
