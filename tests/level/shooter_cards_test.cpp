/*
 * Plays shipped cards onto numbered cells of a running battle and checks which cells accept them.
 * Each refusal is paired with a placement that works, so a card that is refused everywhere cannot
 * pass. The tests read the lawn through units, which counts what stands there under a given name.
 */
#include "tests/support/level_test.h"

namespace lawn {
namespace {

/// Plays the shipped cards of the plants that shoot.
using ShooterCardTest = LevelTest;

TEST_F(ShooterCardTest, AnUpgradeReplacesThePlantThatItsCardNamesAndGoesNowhereElse) {
  struct Case {
    Name upgrade, base, wrong_base;
  };
  const Case cases[] = {
      {"机枪豌豆", "双重豌豆", "豌豆射手"},   {"狙击豌豆", "寒冰豌豆", "玉米投手"},
      {"豌豆迫击炮", "裂荚豌豆", "竹笋炮"},   {"荆棘刺王蓟", "荆棘射手", "荆棘剑龙"},
      {"冰西瓜投手", "西瓜投手", "榴莲投手"}, {"恶魔西瓜投手", "西瓜投手", "玉米投手"},
      {"星瓜投手", "西瓜投手", "魔法玫瑰"},   {"西瓜迫击炮", "榴莲投手", "鸡草"},
  };
  for (const auto& [upgrade, base, wrong_base] : cases) {
    SCOPED_TRACE(upgrade.view());
    fight();
    ASSERT_TRUE(play_shipped(base, 1, 1) && play_shipped(wrong_base, 2, 1));
    // The wrong base at (2, 1) and the bare cell at (3, 1) must both refuse the card before (1, 1)
    // takes it, or the upgrade would already be on the lawn and the count of one would fail.
    EXPECT_FALSE(play_shipped(upgrade, 2, 1));
    EXPECT_FALSE(play_shipped(upgrade, 3, 1));
    EXPECT_TRUE(play_shipped(upgrade, 1, 1));
    EXPECT_TRUE(units(base).empty());
    EXPECT_EQ(units(upgrade).size(), 1u);
  }
}

TEST_F(ShooterCardTest, TheShiningRootNeedsFiveMagicNeighbours) {
  fight();
  ASSERT_TRUE(play_shipped("魔法柠檬", 2, 2) && play_shipped("魔法玫瑰", 2, 3) && play_shipped("魔法莲蓬", 2, 4));
  ASSERT_TRUE(play_shipped("魔法书叶", 4, 2) && play_shipped("魔法柠檬", 3, 5));
  // Only four neighbours touch (3, 3) so far; the plant at (3, 5) is two columns away and does not
  // count. Filling (4, 4) makes five.
  EXPECT_FALSE(play_shipped("魔法闪耀根", 3, 3));
  ASSERT_TRUE(play_shipped("魔法柠檬", 4, 4));
  EXPECT_TRUE(play_shipped("魔法闪耀根", 3, 3));
}

TEST_F(ShooterCardTest, TheGuardServesOnlyBesideAKing) {
  fight();
  ASSERT_TRUE(play_shipped("国王菇", 3, 3));
  // Two columns from the king is too far, while the diagonal cell (2, 4) is near enough.
  EXPECT_FALSE(play_shipped("侍卫菇", 3, 5));
  EXPECT_TRUE(play_shipped("侍卫菇", 2, 4));
}

TEST_F(ShooterCardTest, ACopiedPineConeHoldsItsCellAndLeavesTheShellAlone) {
  fight();
  ASSERT_TRUE(play_shipped("坚果墙", 2, 4) && play_shipped("南瓜罩", 2, 4) && play_shipped("复制松果", 3, 3));
  run_seconds(3);
  EXPECT_EQ(units("复制松果").size(), 2u);
  EXPECT_EQ(units("南瓜罩").size(), 1u);
  // The nut card is refused although no new card was played on (2, 4).
  EXPECT_FALSE(play_shipped("坚果墙", 2, 4));
}

}  // namespace
}  // namespace lawn
