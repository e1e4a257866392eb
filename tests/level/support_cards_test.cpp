/*
 * Plays pairs of shipped cards on the same cell to check which plants may share it, replace one
 * another or be used up there. The first card sets the scene and the second is the one under test.
 * Later tests also look at what a placement leaves behind: coconuts, carried units or a completed
 * offering.
 */
#include "core/planting_hooks.h"
#include "tests/support/level_test.h"

namespace lawn {
namespace {

/// Plays the shipped cards of the supporting plants on one cell.
class SupportCardTest : public LevelTest {
 protected:
  bool accepts(Name tag) { return play_shipped(tag, 3, 3); }
};

TEST_F(SupportCardTest, EachGoesOnWhatItIsFor) {
  struct Case {
    Name first, second;
    bool accepted;
  };
  const Case cases[] = {
      {"向日葵", "双子向日葵", true}, {"燃爆向日葵", "双子向日葵", false}, {"燃爆豌豆", "燃爆机关豌豆", true},
      {"国王菇", "咖啡豆", true},     {"坚果墙", "咖啡豆", false},         {"宇宙坚果", "宇宙豆", true},
      {"坚果墙", "宇宙豆", false},    {"灵魂南瓜罩", "灵魂豆", true},      {"南瓜罩", "灵魂豆", false},
      {"坚果墙", "南瓜罩", true},     {"天使棉", "坚果墙", true},          {"天使棉", "天使棉", false},
      {"南瓜罩", "全息花圈", true},   {"全息花圈", "全息花圈", false},     {"豌豆田", "豌豆射手", true},
      {"豌豆田", "全息花圈", false},  {"鲜血花圈", "彼岸花", true},        {"贪食茄贡品", "坚果墙", false},
  };
  for (const Case& test : cases) {
    fight();
    // The first card must succeed on the empty cell, or a refusal of the second would prove
    // nothing.
    ASSERT_TRUE(accepts(test.first));
    EXPECT_EQ(accepts(test.second), test.accepted) << test.second << " on " << test.first;
  }
}

TEST_F(SupportCardTest, ABlastCardOnTheTreeSwapsACoconutAndPlantsNothing) {
  fight();
  ASSERT_TRUE(accepts("燃爆椰子树"));
  int& coconuts = units("燃爆椰子树").at(0)->object().get<CoconutBearer>()->coconuts();
  coconuts = 0;
  // The count is not reset between rounds. The first card fills the empty tree without a blast;
  // the second finds one coconut, sets it off and leaves a new one, so the count is 1 both times.
  for (const bool blows : {false, true}) {
    ASSERT_TRUE(accepts("燃爆豌豆"));
    EXPECT_EQ(coconuts, 1);
    EXPECT_EQ(world().find("Tx_特效_大爆炸") != nullptr, blows);
  }
  EXPECT_TRUE(units("燃爆豌豆").empty());
}

TEST_F(SupportCardTest, ALilyGoesOnWaterOnlyAndCarriesAPlantAndItsShell) {
  fight();
  EXPECT_FALSE(accepts("睡莲"));
  // Turns the cell from ground into water, which swaps the answers for the lily and the sunflower.
  cell(3, 3).格子类型_地面可放置 = false;
  cell(3, 3).格子类型_水中可放置 = true;
  EXPECT_FALSE(accepts("向日葵"));
  ASSERT_TRUE(accepts("睡莲"));
  EXPECT_FALSE(accepts("豌豆田"));
  EXPECT_TRUE(accepts("向日葵"));
  EXPECT_TRUE(accepts("南瓜罩"));
  // The sunflower and its shell are both carried by the lily.
  EXPECT_EQ(units("睡莲").at(0)->承载单位.size(), 2u);
}

TEST_F(SupportCardTest, AnAnimalPlantedOnATributeStillCompletesTheOffering) {
  fight();
  ASSERT_TRUE(play_shipped("贪食茄贡品", 2, 2));
  ASSERT_TRUE(play_shipped("荆棘剑龙", 2, 2));
  for (const int row : {2, 4, 3}) {
    // Covers the nine cells of a three by three square. The results are ignored because (2, 2)
    // already has its tribute, under the animal.
    for (const int column : {2, 3, 4}) play_shipped("贪食茄贡品", row, column);
  }
  EXPECT_EQ(units("贪食茄巨兽").size(), 1u);
  EXPECT_TRUE(units("荆棘剑龙").empty());
}

}  // namespace
}  // namespace lawn
