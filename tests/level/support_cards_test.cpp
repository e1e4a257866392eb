#include "core/planting_hooks.h"
#include "tests/support/level_test.h"

namespace lawn {
namespace {

/// Plays the shipped cards of the supporting plants on one cell.
class SupportCardTest : public LevelTest {
 protected:
  void new_battle() {
    open({.cards = {{"any"}}});
    start_battle();
  }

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
      {"南瓜罩", "全息花圈", true},   {"全息花圈", "全息花圈", false},
  };
  for (const Case& test : cases) {
    new_battle();
    ASSERT_TRUE(accepts(test.first));
    EXPECT_EQ(accepts(test.second), test.accepted) << test.second << " on " << test.first;
  }
}

TEST_F(SupportCardTest, ABlastCardOnTheTreeSwapsACoconutAndPlantsNothing) {
  new_battle();
  ASSERT_TRUE(accepts("燃爆椰子树"));
  int& coconuts = units("燃爆椰子树").at(0)->object().get<CoconutBearer>()->coconuts();
  coconuts = 0;
  for (const bool blows : {false, true}) {
    ASSERT_TRUE(accepts("燃爆豌豆"));
    EXPECT_EQ(coconuts, 1);
    EXPECT_EQ(world().find("Tx_特效_大爆炸") != nullptr, blows);
  }
  EXPECT_TRUE(units("燃爆豌豆").empty());
}

}  // namespace
}  // namespace lawn
