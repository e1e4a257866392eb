/*
 * Checks how nine tributes placed as a block turn into one giant, when fewer are enough, and how
 * that giant moves, eats and heals. The fixture keeps a running count across calls, so a test can
 * place part of the block, let time pass and then complete it.
 */
#include "core/keys.h"
#include "tests/support/battle_test.h"

namespace lawn {
namespace {

class GluttonEggplant : public BattleTest {
 protected:
  /// Fills a block of 3 x 3 column by column, leaving the middle of the last column for the ninth.
  void offer(int count) {
    constexpr int rows[] = {2, 4, 3};
    // The count carries over between calls. After offer(8), offer(1) handles index 8: row 3 and x
    // 2.5 * 2 = 5, which is where the giant must appear.
    for (const int end = offered + count; offered < end; ++offered) {
      const int column = offered / 3;
      place("贪食茄贡品", rows[offered % 3], 2.5f * static_cast<float>(column));
    }
  }

  int offered = 0;
};

TEST_F(GluttonEggplant, TheNinthTributeSummonsTheGiant) {
  // One giant adds 1 to this counter, as the next test shows, so 99 becomes 100 and the
  // achievement is expected to switch on.
  key::成就_伟大的主_判定.set(99);
  offer(8);
  run_seconds(3);
  EXPECT_TRUE(units("贪食茄巨兽").empty());
  offer(1);
  run_frames(3);
  ASSERT_EQ(units("贪食茄巨兽").size(), 1u);
  EXPECT_EQ(units("贪食茄巨兽").front()->position().x, 5);
  EXPECT_TRUE(units("贪食茄贡品").empty());
  EXPECT_TRUE(key::成就_伟大的主.on());
}

TEST_F(GluttonEggplant, TributesPlacedInOneFrameMakeOneGiant) {
  offer(9);
  run_frames(3);
  EXPECT_EQ(units("贪食茄巨兽").size(), 1u);
  EXPECT_EQ(key::成就_伟大的主_判定.get(), 1);
}

TEST_F(GluttonEggplant, WithTheAchievementSixAreEnoughAndAFedAnimalCounts) {
  key::特殊效果开关.set(1);
  key::成就_伟大的主.set(1);
  offer(5);
  // Five tributes end at row 4 of the second column, so this animal takes the sixth place, row 3
  // at x 2.5.
  Ref<Unit> animal = dummy_plant(3, 2.5f);
  animal->状态_贪食茄贡品 = 1;
  run_seconds(2.5f);
  EXPECT_EQ(units("贪食茄巨兽").size(), 1u);
  EXPECT_FALSE(animal);
  EXPECT_EQ(key::成就_伟大的主_判定.get(), 0);
}

TEST_F(GluttonEggplant, GiantWalksOnAndHealsByWhatItSwallows) {
  Ref<Unit> giant = place("贪食茄巨兽", 3, 0);
  Ref<Unit> meal = dummy_zombie(2, 2), tough = dummy_zombie(3, 3), behind = dummy_zombie(3, -2);
  meal->生命值_当前值 = 100;
  giant->生命值_当前值 -= 800;
  run_seconds(5);
  EXPECT_FALSE(meal);
  // Of the 800 taken away 500 have come back, although the meal had just 100 health left.
  EXPECT_EQ(lost_health(giant), 300);
  EXPECT_EQ(lost_health(tough), 800);
  EXPECT_EQ(lost_health(behind), 0);
  EXPECT_GT(giant->position().x, 1.5f);
  giant->生命值_当前值 = 0;
  EXPECT_TRUE(run_until([&] { return !giant; }, 3));
}

}  // namespace
}  // namespace lawn
