// The zombies that act on more than their own target: the disco troupe, the casters, the dark knight; and the glutton.

#include "tests/zombies/zombie_test.h"

namespace lawn {
namespace {

using LeaderTest = ZombieTest;

TEST_F(LeaderTest, TheDiscoZombieKeepsATroupeOfFourInFormation) {
  const Ref<Unit> disco = place("迪斯科僵尸", 3, 12);
  run_seconds(1);
  // It enters at 2.5 times its normal speed.
  EXPECT_NEAR(12 - disco->position().x, 2.5f * disco->移动_移动速度, 0.1f);
  EXPECT_GT(disco->object().local_scale.x, 0) << "it glides in backwards";
  ASSERT_TRUE(run_until([] { return !units("舞者僵尸").empty(); }, 6));

  const float summoned_at = disco->position().x;
  run_seconds(8);
  EXPECT_LT(disco->position().x, summoned_at - 2.5f);
  const std::vector<Unit*> troupe = units("舞者僵尸");
  // Listed in the order the dancers are made: ahead, behind, the row below, the row above. The
  // offsets are from the leader's position, which the troupe has to keep while it moves.
  const std::pair<int, float> places[] = {{3, -2.5f}, {3, 2.5f}, {4, 0.0f}, {2, 0.0f}};
  ASSERT_EQ(troupe.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(troupe[i]->判断_行, places[i].first);
    EXPECT_NEAR(troupe[i]->position().x - disco->position().x, places[i].second, 0.1f);
  }

  // Blocks the dancer in row 2 and leaves the leader's own row free, so the leader stops for the
  // dancer's sake.
  dummy_plant(2, disco->position().x - 1);
  run_seconds(0.5f);
  const float held_at = disco->position().x;
  run_seconds(1);
  EXPECT_EQ(disco->position().x, held_at) << "it waits for a dancer that eats";

  troupe[0]->object().destroy();
  run_seconds(2);
  EXPECT_EQ(units("舞者僵尸").size(), 4u);

  // The second dancer was not the one destroyed, so this reference still points to a member of the
  // troupe.
  const Ref<Unit> follower = troupe[1];
  disco->生命值_当前值 = 0;
  run_seconds(5);
  EXPECT_LT(follower->position().x, held_at) << "a dancer without a leader walks free";
}

TEST_F(LeaderTest, NoDancerRisesOffTheLawnOrInWater) {
  use_lawn("pool_lawn");
  // 99 puts the charge far along, so the summoning falls within the three seconds below.
  for (const int row : {1, 5}) place("迪斯科僵尸", row, 6)->攻击_间隔 = 99;
  run_seconds(3);
  std::vector<int> rows;
  for (const Unit* dancer : units("舞者僵尸")) rows.push_back(dancer->判断_行);
  std::ranges::sort(rows);
  // Row 1 has no row above it and row 5 has water in row 4, so each troupe is one short: 1, 1, 2
  // and 5, 5, 6.
  EXPECT_EQ(rows, (std::vector{1, 1, 2, 5, 5, 6}));
}

TEST_F(LeaderTest, TheSupernovaStunsTheCommonestKindButNoBoss) {
  const Ref<Unit> rare = dummy_plant(1, -8);
  rare->标签 = "rare";
  const Ref<Unit> common = dummy_plant(2, -8);
  // The boss keeps the same tag as the common plant, which makes that kind two against one. It
  // adds to the count but is not stunned.
  const Ref<Unit> boss = dummy_plant(5, -8);
  boss->判断_Boss = true;
  const Ref<Unit> zombie = place("超新星僵尸", 3, 9);
  ASSERT_TRUE(run_until([&] { return common->状态_超新星晕眩 > 0; }, 10));
  EXPECT_LE(rare->状态_超新星晕眩, 0);
  EXPECT_LE(boss->状态_超新星晕眩, 0);
  run_seconds(1.5f);
  EXPECT_EQ(zombie->状态机_状态, "walk");
}

TEST_F(LeaderTest, TheBeheaderWalksThroughWallsAndStrikesAFightingKindAgainAndAgain) {
  const Ref<Unit> wall = dummy_plant(3, 5);
  wall->标签 = "wall";
  const Ref<Unit> near = dummy_plant(3, 2);
  const Ref<Unit> far = dummy_plant(5, -8);
  // A damage value marks the kind as a fighting one. The far plant shares its tag, so it is struck
  // too, though it stands in another row.
  near->攻击_伤害值 = 20;
  const Ref<Unit> zombie = place("斩首僵尸", 3, 6);
  ASSERT_TRUE(run_until([&] { return lost_health(far) > 0; }, 8));
  EXPECT_GT(far->状态_超新星晕眩, 0);

  const std::vector<Object*> beams = instances("Tx_特效_斩首闪电");
  ASSERT_EQ(beams.size(), 2u);
  // The second beam belongs to the far plant. The point 3.8 up the beam's own axis is its tip,
  // which must end near the plant's top.
  const Vec2 top = far->position() + Vec2{0, far->判断_身高};
  EXPECT_LT(glm::distance(beams[1]->transform().point({0, 3.8f}), top), 1);

  run_seconds(5.5f);
  // The first strike ended the wait above, and two more fit into the 5.5 seconds.
  EXPECT_EQ(lost_health(far), 3 * zombie->攻击_伤害值);
  EXPECT_EQ(lost_health(wall), 0);
}

TEST_F(LeaderTest, TheBeheaderLeavesTheFirstKindOnlyForOneWithAFractionalDamage) {
  // Both values beat the first kind's 20, yet the whole number 40 does not displace it and 40.5
  // does. This pins how the choice works at present.
  for (const float damage : {40.0f, 40.5f}) {
    use_lawn("lawn");
    const Ref<Unit> first = dummy_plant(1, -8);
    first->标签 = "first";
    first->攻击_伤害值 = 20;
    const Ref<Unit> later = dummy_plant(2, -8);
    later->攻击_伤害值 = dummy_plant(4, -8)->攻击_伤害值 = damage;
    place("斩首僵尸", 3, 9)->攻击_间隔 = 99;
    run_seconds(2.5f);
    EXPECT_EQ(lost_health(first) > 0, damage == 40);
    EXPECT_EQ(lost_health(later) > 0, damage != 40);
  }
}

TEST_F(LeaderTest, TheDarkKnightGuardsItselfAndTheAlliesAround) {
  const Ref<Unit> knight = place("黑暗骑士僵尸", 3, 5);
  const Ref<Unit> neighbour = dummy_zombie(2, 4.5f);
  const Ref<Unit> two_rows_off = dummy_zombie(5, 4.5f);
  const Ref<Unit> enemy = dummy_plant(4, 4.5f);
  run_seconds(3.5f);
  EXPECT_GT(knight->状态_黑暗骑士守护, 0);
  // One for the knight and one for the neighbour a row away. The ally two rows off gets none, nor
  // does the enemy in the next row.
  EXPECT_EQ(instances("Tx_特效_黑暗骑士守护Buff").size(), 2u);
  for (Unit* victim : {neighbour.get(), two_rows_off.get(), enemy.get()}) hurt(victim, 100);
  // Half of the 100 is held off.
  EXPECT_EQ(lost_health(neighbour), 50);
  EXPECT_EQ(lost_health(two_rows_off), 100);
  EXPECT_EQ(lost_health(enemy), 100);
}

TEST_F(LeaderTest, TheGluttonBitesPreyDownToAMouthfulAndGrowsOnceOnARadish) {
  const Ref<Unit> zombie = place("胖墩僵尸", 3, 5);
  // Kept from before the meals, since growing may change the maximum.
  const float full = zombie->生命值_上限值;
  const auto feed = [&](Name tag, float health) {
    const Ref<Unit> prey = dummy_plant(3, zombie->position().x - 1);
    prey->标签 = tag;
    prey->生命值_当前值 = health;
    // Reset before each meal so that the gain can be read off: 500 plus a snack of 600 gives 1100.
    zombie->生命值_当前值 = 500;
    EXPECT_TRUE(run_until([&] { return !prey; }, 4));
  };
  feed("snack", 600);
  EXPECT_EQ(zombie->生命值_当前值, 1100);
  // The second radish must leave size at 1.25 and not take it to 1.5625, and health stops at one
  // and a half times the original maximum.
  for (int radish = 0; radish < 2; ++radish) {
    feed("宅宅萝卜", 300);
    EXPECT_EQ(zombie->生命值_当前值, full * 1.5f);
    EXPECT_EQ(zombie->属性修正_尺寸, 1.25f);
  }
}

}  // namespace
}  // namespace lawn
