/*
 * Checks the records that a battle keeps around its units: who is registered in which row, what is
 * counted each second, how scans and sounds are rationed, and how stored keys are read. Most tests
 * place dummies and run some frames before they look, because registration and counting happen as
 * frames pass.
 */
#include "tests/support/battle_test.h"

namespace lawn {
namespace {

using BattleManagerTest = BattleTest;

TEST_F(BattleManagerTest, ARowTriggerTakesOnlyUnregisteredUnits) {
  Ref<Unit> zombie = dummy_zombie(3, 0);
  run_frames(1);
  zombie->object().translate({0, 2.5f});
  run_frames(1);
  EXPECT_EQ(zombie->判断_行, 3);

  // Resetting the layer offers the unit for registration again. Old entries stay: row 3 keeps its
  // one and row 2 gains one per pass, so the same unit is in it twice until a single removal takes
  // one away.
  for (int i = 0; i < 2; ++i) {
    zombie->object().layer = layer::unregistered;
    run_frames(2);
  }
  EXPECT_EQ(zombie->判断_行, 2);
  EXPECT_EQ(row_units(3).size(), 1u);
  EXPECT_EQ(row_units(2).size(), 2u);
  battle().单位集_删除(2, *zombie);
  EXPECT_EQ(row_units(2).size(), 1u);
  EXPECT_TRUE(row_units(0).empty());
}

TEST_F(BattleManagerTest, EveryLawnRegistersPlantsAndWalkersInTheirOwnRow) {
  for (const char* lawn : {"lawn", "pool_lawn", "suburb_lawn"}) {
    use_lawn(lawn);
    for (int row = 1; row <= battle().最大行数; ++row) {
      dummy_plant(row, -11)->特性_可下水 = true;
      dummy_zombie(row, 20)->object().translate({0, -0.2f});
    }
    run_frames(2);
    for (int row = 1; row <= battle().最大行数; ++row) EXPECT_EQ(row_units(row).size(), 2u) << lawn << row;
    EXPECT_EQ(level().defeats, 0);
  }
}

TEST_F(BattleManagerTest, BookLeavesAreCountedOnceASecondForTheMagicFamily) {
  dummy_plant(1, 0)->标签 = "魔法书叶";
  dummy_plant(5, 0)->标签 = "魔法书叶";
  Ref<Unit> mage = dummy_plant(3, 0);
  mage->种族_魔法 = true;
  mage->攻击_伤害值 = 100;
  run_seconds(0.9f);
  EXPECT_EQ(mage->攻击_伤害值, 100);
  run_seconds(0.2f);
  // The leaves stand outside the mage's row and still count: the two together lift 100 to 150.
  EXPECT_EQ(mage->攻击_伤害值, 150);
}

TEST_F(BattleManagerTest, ScanDelaysAreAFrameApartAndWrap) {
  world().frame_length = 0.5f;
  for (const float delay : {0.0f, 0.5f, 1.0f, 0.0f}) EXPECT_EQ(battle().next_scan_delay(), delay);
}

TEST_F(BattleManagerTest, AClipPlaysAtMostEightTimesAtOnceAndNotWithEffectsOff) {
  const Clip splat = Clip::find("splat");
  key::音效量.set(0.5f);
  key::开关特效.set(2);
  // The cap is per clip: eight of the nine splats and the one splat_2 make 9.
  for (int i = 0; i < 9; ++i) 输出::输出_音效(splat);
  输出::输出_音效(Clip::find("splat_2"));
  ASSERT_EQ(world().find_tagged("音效").size(), 9u);
  EXPECT_EQ(world().find_tagged("音效")[0]->get<AudioSource>()->volume, 0.5f);

  set_speed(0);
  run_seconds(2);
  输出::输出_音效(splat);
  key::开关特效.set(1);
  输出::输出_音效(splat);
  EXPECT_EQ(world().find_tagged("音效").size(), 1u);
}

TEST_F(BattleManagerTest, AKeyNeverReadsStale) {
  const IntKey wave = find_endless_mode(2)->current_wave();
  EXPECT_EQ(wave.get(), 1);
  // The key was made before this write, so reading 7 takes a fresh lookup.
  store().set_int("无尽_当前波数2", 7);
  EXPECT_EQ(wave.get(), 7);
  store().erase_all();
  EXPECT_EQ(wave.get(), 1);
}

}  // namespace
}  // namespace lawn
