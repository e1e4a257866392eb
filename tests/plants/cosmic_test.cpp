/*
 * Checks plants that hand cosmic charges to one another and plants that spend them. Charges are a
 * plain counter on the unit with a capacity beside it, so the tests set and read both directly and
 * use dummies with a capacity as receivers. The first tests cover the givers and their order of
 * preference; the later ones cover what a charge buys, from stronger shots to a nut's protection,
 * and what is left when it has gone.
 */
#include <algorithm>

#include "core/keys.h"
#include "plants/support/cosmic_flower.h"
#include "tests/plants/shooter_test.h"

namespace lawn {
namespace {

class CosmicTest : public ShooterTest {
 protected:
  // Turns a dummy into a receiver. A capacity of 0 makes one that has no room and must stay empty.
  Ref<Unit> battery(int row, float x, int capacity = 9) {
    const Ref<Unit> plant = dummy_plant(row, x);
    plant->宇宙能量_上限值 = capacity;
    return plant;
  }

  static int& charges(Unit* unit) { return unit->宇宙能量_当前值; }
  bool gets_charged(const Ref<Unit>& unit, float seconds) {
    // The count is taken at the call, so charges received earlier do not satisfy the wait.
    const int before = charges(unit);
    return run_until([&] { return charges(unit) > before; }, seconds);
  }
};

TEST_F(CosmicTest, AFlowerGivesAheadAndPassesOnItsOwnChargesAtOnce) {
  const Ref<Unit> behind = battery(3, -2), no_room = battery(3, 2, 0), ahead = battery(3, 5);
  const Ref<Unit> flower = ready_plant("宇宙花");
  ahead->攻击_间隔 = 1;
  ASSERT_TRUE(gets_charged(ahead, 2));
  EXPECT_EQ(ahead->攻击_间隔, 0);
  charges(flower) = 2;
  run_seconds(2.5f);
  // The flower's own gift and the two it was handed make 3. Its interval runs on past 2 meanwhile,
  // so passing charges on costs no wait of its own.
  EXPECT_EQ(charges(ahead), 3);
  EXPECT_EQ(charges(flower) + charges(behind) + charges(no_room), 0);
  EXPECT_GT(flower->攻击_间隔, 2);
}

TEST_F(CosmicTest, AChargeThatExpiresDuringItsGiftLeavesNoDebt) {
  const Ref<Unit> flower = place("宇宙花", 3, 0);
  // Such a long interval rules out a gift of the flower's own, leaving the one charge as the only
  // thing to give.
  flower->攻击_间隔上限 = 100;
  charges(flower) = 1;
  run_seconds(2.8f);
  // The receiver turns up shortly before the charge runs out, so the gift is under way when the
  // count drops to 0. It still arrives, and the count must not sink to -1.
  const Ref<Unit> receiver = battery(3, 5);
  ASSERT_TRUE(run_until([&] { return charges(flower) == 0; }, 1));
  ASSERT_TRUE(gets_charged(receiver, 1));
  EXPECT_EQ(charges(flower), 0);
}

TEST_F(CosmicTest, TapsAimTheExperimentalFlowerAllRoundAndItsArrowEndsWithIt) {
  key::开关实验模式.set(1);
  const Ref<Unit> flower = ready_plant("宇宙花");
  const Ref<Unit> ahead = battery(3, 5), behind = battery(3, -5), above = battery(1, 0), below = battery(4, 0);
  // The list follows the order of the turns. Its last entry repeats the first to show that four
  // turns come full circle, hence 5 gifts for four receivers.
  for (const Ref<Unit>& receiver : {ahead, behind, above, below, ahead}) {
    ASSERT_TRUE(gets_charged(receiver, 40));
    const Vec2 arrow = units("宇宙花指示器").at(0)->object().transform().point({0, 2});
    // The arrow turns with the aim, but its point at {0, 2} has to stay 2 above the flower.
    EXPECT_LT(glm::distance(arrow, flower->position() + Vec2{0, 2}), 0.01f);
    flower->object().get<AI_宇宙花ai>()->turn();
  }
  EXPECT_EQ(charges(ahead) + charges(behind) + charges(above) + charges(below), 5);
  flower->object().destroy();
  run_frames(2);
  EXPECT_TRUE(units("宇宙花指示器").empty());
}

TEST_F(CosmicTest, MustardChargesItsWholeReachAndABeanItsOwnCell) {
  const Ref<Unit> behind = battery(3, -5), ahead = battery(3, 2.5f, 3), other_row = battery(2, 0);
  ready_plant("宇宙芥菜");
  run_seconds(2);
  EXPECT_EQ(charges(ahead), 1);
  ahead->生命值_当前值 -= 1500;
  place("宇宙豆", 3, 2.5f);
  run_seconds(2);
  // The mustard gave 1 and the bean fills the remaining 2 of this plant's capacity. It also mends
  // 1000 of the missing 1500 health, and the count behind stays at 1, so it serves its own cell
  // only.
  EXPECT_EQ(charges(ahead), 3);
  EXPECT_EQ(lost_health(ahead), 500);
  EXPECT_EQ(charges(behind), 1);
  EXPECT_EQ(charges(other_row), 0);
}

TEST_F(CosmicTest, AGourdFillsSpendersFirstAndThenOnlyGourdsAhead) {
  const Ref<Unit> gourd = place("宇宙葫芦", 3, 0), next = place("宇宙葫芦", 3, 2.5f), level = place("宇宙葫芦", 2, 0);
  const Ref<Unit> spender = battery(4, -2.5f, 2);
  charges(gourd) = 7;
  charges(next) = charges(level) = 0;
  ASSERT_TRUE(gets_charged(next, 4));
  EXPECT_EQ(charges(spender), 2);
  run_seconds(6);
  // Of the 7 charges the spender takes the 2 it has room for, and the other 5 go to the gourd
  // ahead. The one level with the giver gets none.
  EXPECT_EQ(charges(next), 5);
  EXPECT_EQ(charges(gourd) + charges(level), 0);
  EXPECT_EQ(next->Data_Arm->display("能量2"), 0);
  EXPECT_EQ(next->Data_Arm->display("能量3"), -1);
}

TEST_F(CosmicTest, AnAppleSpendsAChargeOnAPiercingShot) {
  for (const bool on : {false, true}) {
    use_lawn("lawn");
    key::开关实验模式.set(on);
    charges(ready_plant("宇宙苹果")) = 1;
    dummy_zombie(3, 8);
    const std::vector<Fired> shots = catch_shots(2);
    ASSERT_EQ(shots.size(), 2);
    // The single charge pays for the first shot: 25 * 5 = 125 as a rule, 31.25 in experimental
    // mode. The second is an ordinary one.
    EXPECT_EQ(shots[0].record.攻击_伤害值, 25 * (on ? 1.25f : 5));
    EXPECT_EQ(shots[0].record.生命值_当前值, on ? 6 : 8);
    EXPECT_EQ(shots[1].kind, "QZ_子弹_宇宙苹果");
    EXPECT_LT(shots[1].time - shots[0].time, 1.3f);
  }
}

TEST_F(CosmicTest, AMelonsLastChargeBuysAWeakShellAndThenItWaits) {
  const Ref<Unit> melon = ready_plant("宇宙西瓜"), target = dummy_zombie(3, 8);
  ASSERT_TRUE(gets_hurt(target, 4));
  EXPECT_GT(target->状态_眩晕, 0);
  run_seconds(20);
  // Two full shells of 300 and one of 120 for the last charge make 720. After that the melon
  // waits, unless experimental mode gives it a free shell of 80 that does not stun.
  EXPECT_EQ(lost_health(target), 300 + 300 + 120);
  EXPECT_EQ(melon->状态机_状态, "stand_tz");
  key::开关实验模式.set(1);
  const Fired free_shell = catch_shots(1).at(0);
  EXPECT_EQ(free_shell.record.攻击_伤害值, 80);
  EXPECT_TRUE(free_shell.record.无眩晕);
}

TEST_F(CosmicTest, TheCannonWaitsForItsTapAndFiresAllItsCharges) {
  const Ref<Unit> cannon = ready_plant("宇宙榛子炮");
  dummy_zombie(3, 8);
  for (const int count : {3, 4, 9}) {
    charges(cannon) = count;
    EXPECT_TRUE(catch_shots(1, 2).empty());
    EXPECT_EQ(cannon->Data_Arm->display("能量槽1"), std::min(count, 5));
    // Writing the state stands in for the tap; without it the cannon has held its fire for two
    // seconds with a zombie in its row.
    cannon->状态机_状态 = "attack";
    const Fired shot = catch_shots(1).at(0);
    EXPECT_EQ(shot.kind.view(), count >= 4 ? "QZ_子弹_宇宙榛子炮大" : "QZ_子弹_宇宙榛子炮");
    // The damage grows by 250 a charge, so 9 give 2250 although the display stops at 5. From 4
    // charges on the shell is the large, faster kind.
    EXPECT_EQ(shot.record.攻击_伤害值, 250 * count);
    EXPECT_EQ(shot.record.移动_移动速度, count >= 4 ? 18 : 14);
    EXPECT_EQ(charges(cannon), 0);
  }
}

TEST_F(CosmicTest, TheNutIsCrushProofUntilAHeavyHitTakesItsLastCharge) {
  const Ref<Unit> nut = place("宇宙坚果", 3, 0);
  nut->宇宙能量_当前值 = 1;
  run_frames(2);
  EXPECT_TRUE(nut->特性_免疫碾压秒杀);
  hurt(nut, 1000);
  run_frames(1);
  // The last charge swallows the whole hit and takes the crush protection with it.
  EXPECT_EQ(lost_health(nut), 0);
  EXPECT_EQ(nut->Data_Arm->display("护盾"), 0);
  EXPECT_FALSE(nut->特性_免疫碾压秒杀);
}

TEST_F(CosmicTest, OnlyAHitOfAThousandOrMoreCostsTheNutACharge) {
  const Ref<Unit> nut = place("宇宙坚果", 3, 0);
  nut->宇宙能量_当前值 = 3;
  run_frames(2);
  hurt(nut, 1000, {钝伤, 物理, 啃食近战});
  hurt(nut, 999);
  run_frames(1);
  // Neither hit costs a charge: the first is a bite, whatever its size, and the second falls 1
  // short of the threshold. Hits are judged singly, not by their sum.
  EXPECT_EQ(lost_health(nut), 1999);
  EXPECT_EQ(nut->宇宙能量_当前值, 3);
  nut->生命值_当前值 = nut->生命值_上限值;
  hurt(nut, 1000);
  run_frames(1);
  // One charge buys more than one hit: both blows of 5000, the second a full second later, take
  // neither health nor another charge.
  hurt(nut, 5000);
  run_seconds(1);
  hurt(nut, 5000);
  run_frames(1);
  ASSERT_TRUE(nut);
  EXPECT_EQ(lost_health(nut), 0);
  EXPECT_EQ(nut->宇宙能量_当前值, 2);
}

}  // namespace
}  // namespace lawn
