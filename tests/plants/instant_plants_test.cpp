/*
 * Checks plants that are used up by their effect: what they reach, what they spare, and what
 * happens when they die too early. Most tests surround a plant in row 3 at x 0 with zombies that
 * differ in one property, let it go off, and compare the health, armour, position or status of
 * each. The fixture starts at night so that mushrooms are awake. Daytime tests have to ask for day
 * again.
 */
#include "core/keys.h"
#include "tests/support/battle_test.h"

namespace lawn {
namespace {

class InstantPlantTest : public BattleTest {
 protected:
  // Mushrooms planted by day fall asleep and would not go off in set_off.
  InstantPlantTest() { battle().游戏属性_白天 = false; }

  /// Plants one in the middle of the lawn and runs until it is gone.
  void set_off(Name tag) { expect_gone(place(tag, 3, 0)); }
  // The reference turns false once its unit has been destroyed, so it doubles as the test for
  // being gone. The time limit matters: 0.05 seconds proves a quiet death, a longer one leaves
  // room for the whole effect.
  void expect_gone(const Ref<Unit>& unit, float seconds = 4) {
    EXPECT_TRUE(run_until([&] { return !unit; }, seconds));
  }

  Ref<Unit> armoured_zombie(int row, float x) {
    const Ref<Unit> zombie = loose_zombie(row, x);
    zombie->防具_名称 = "铁桶";
    zombie->防具_特性_金属 = true;
    // Cap and current value are set together, so later losses can be read as a difference from
    // 5000.
    zombie->防具_上限值 = zombie->防具_当前值 = 5000;
    return zombie;
  }
};

// The blast hits armour and body in full instead of sharing the damage: 5000 - 1800 = 3200 armour,
// and 1800 health as well. Row 5 and x 5 lie just outside its reach, and the neighbouring plant is
// spared.
TEST_F(InstantPlantTest, TheCherryBlastsArmourAndBodyInThreeRowsButNothingUnderground) {
  const auto armoured = armoured_zombie(2, -3), flyer = loose_zombie(4, 3), digger = loose_zombie(3, 1);
  const auto too_far = loose_zombie(3, 5), other_row = loose_zombie(5, 0), neighbour = dummy_plant(3, -2.5f);
  flyer->判断_碰撞类型 = 飞行;
  digger->判断_碰撞类型 = 地底;
  set_off("樱桃炸弹");
  EXPECT_EQ(armoured->防具_当前值, 3200);
  EXPECT_EQ(lost_health(armoured), 1800);
  EXPECT_EQ(lost_health(flyer), 1800);
  for (const Unit* spared : {digger, too_far, other_row, neighbour}) EXPECT_EQ(lost_health(spared), 0);
}

TEST_F(InstantPlantTest, TheGreatBlastsBacklashHitsBothCampsExceptInVersus) {
  for (const bool versus : {false, true}) {
    use_lawn("lawn");
    level().模式_PVP = versus;
    // A new lawn begins by day, so the night set in the constructor is lost and must be restored
    // before the mushroom is planted.
    battle().游戏属性_白天 = false;
    const auto near = loose_zombie(3, 2), far = loose_zombie(1, 8), neighbour = dummy_plant(2, 0),
               mushroom = dummy_plant(4, 0);
    mushroom->种族_蘑菇 = true;
    set_off("毁灭菇");
    // The near zombie is hit twice outside versus, 1800 + 1800 = 3600, and once in versus. The
    // distant zombie and the plant lose 1800 in both modes, while the plant marked as a mushroom
    // loses nothing.
    EXPECT_EQ(lost_health(near), versus ? 1800 : 3600);
    EXPECT_EQ(lost_health(far), 1800);
    EXPECT_EQ(lost_health(neighbour), 1800);
    EXPECT_EQ(lost_health(mushroom), 0);
  }
}

TEST_F(InstantPlantTest, ByDayAMushroomWaitsToBeWokenAndDiesQuietlyInItsSleep) {
  for (const Name tag : std::initializer_list<Name>{"毁灭菇", "寒冰菇", "毒爆菇"}) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    const auto zombie = loose_zombie(3, 2), eaten = place(tag, 2, 0), woken = place(tag, 3, 0);
    run_seconds(3);
    // Killed while asleep, the mushroom must vanish at once and leave the zombie unhurt. The
    // second one is woken only after that check, so the damage measured later can only be its own.
    eaten->生命值_当前值 = 0;
    expect_gone(eaten, 0.05f);
    EXPECT_EQ(lost_health(zombie), 0);
    woken->状态机_状态 = "xl";
    expect_gone(woken, 5);
    EXPECT_GT(lost_health(zombie), 0);
  }
}

// Three zombies far apart in rows 1, 3 and 5 show that distance does not matter. The living one
// stops (speed factor 0), the machine drops to half speed, and the metal one keeps its speed but
// still takes the 20 damage. Just one freeze effect may appear.
TEST_F(InstantPlantTest, TheIceFreezesTheLivingChillsMachinesAndSparesMetal) {
  const auto living = loose_zombie(1, 12), machine = loose_zombie(5, -9), metal = loose_zombie(3, 2);
  machine->判断_生物 = false;
  metal->特性_金属 = true;
  const auto ice = place("寒冰菇", 3, 0);
  run_seconds(0.2f);
  EXPECT_TRUE(ice->特性_无法被单位检测);
  expect_gone(ice);
  EXPECT_EQ(living->属性修正_全局速度, 0);
  EXPECT_EQ(machine->属性修正_全局速度, 0.5f);
  EXPECT_EQ(metal->属性修正_全局速度, 1);
  EXPECT_EQ(lost_health(metal), 20);
  EXPECT_EQ(instances("Tx_特效_冻结Buff").size(), 1u);
}

TEST_F(InstantPlantTest, TheExperimentalPoisonBlastNeedsNoCoffeeAndIgnoresArmour) {
  key::开关实验模式.set(1);
  battle().游戏属性_白天 = true;
  const auto zombie = armoured_zombie(4, 2);
  set_off("毒爆菇");
  EXPECT_EQ(lost_health(zombie), 250);
  // The body takes 250 while the armour stays at its full 5000, so the damage has passed it by.
  EXPECT_EQ(zombie->防具_当前值, 5000);
  EXPECT_GT(zombie->状态_毒爆菇BUFF, 18);
}

// A flower killed without a wreath does nothing. With a wreath on its cell, its death curses the
// lawn, costs the fresh zombie 500 and even the neighbouring plant 150, but leaves the wreath
// unhurt.
TEST_F(InstantPlantTest, TheOtherShoreFlowerCursesTheLawnOnlyIfAWreathHoldsIt) {
  const auto fresh = loose_zombie(1, 10), cursed = loose_zombie(5, 10), neighbour = dummy_plant(2, 0);
  const auto picked = place("彼岸花", 3, 0);
  picked->生命值_当前值 = 0;
  expect_gone(picked, 0.05f);
  EXPECT_EQ(lost_health(fresh), 0);

  const auto flower = place("彼岸花", 3, 0);
  const auto wreath = place("鲜血花圈", 3, 0);
  ASSERT_TRUE(run_until([&] { return !flower->alive(); }, 15));
  // This short curse is applied after the flower's death, because the wait of up to 15 seconds
  // would have used it up. Ending below 3 shows that a zombie already cursed does not get the
  // longer curse.
  afflict(cursed, "诅咒", 3);
  expect_gone(flower);
  EXPECT_EQ(lost_health(fresh), 500);
  EXPECT_GT(fresh->状态_诅咒, 6);
  EXPECT_LT(cursed->状态_诅咒, 3);
  EXPECT_EQ(lost_health(neighbour), 150);
  EXPECT_EQ(lost_health(wreath), 0);
}

TEST_F(InstantPlantTest, TheBerryDragsMetalIntoItsOwnRow) {
  const auto bucket = armoured_zombie(2, 4), stripped = armoured_zombie(4, 4);
  // Still flagged as metal, but with no armour left, this zombie must stay in row 4 while the
  // other is pulled to x 0 in row 3.
  stripped->防具_当前值 = 0;
  set_off("磁暴红莓");
  run_seconds(3);
  EXPECT_NEAR(bucket->position().x, 0, 0.1f);
  EXPECT_EQ(bucket->判断_行, 3);
  EXPECT_EQ(stripped->判断_行, 4);
}

TEST_F(InstantPlantTest, TheBlackHoleSwallowsTheWalkersOfItsRowEvenIfItIsKilled) {
  const auto ahead = armoured_zombie(3, 5), behind = loose_zombie(3, -4), boss = loose_zombie(3, 3),
             beside = loose_zombie(2, 1);
  ahead->特征_无敌 = true;
  boss->判断_Boss = true;
  const auto melon = place("黑洞瓜", 3, 0);
  // The melon dies before it has done anything and must still swallow its row. Invincibility does
  // not save a zombie there, but being a boss or standing in row 2 does.
  melon->生命值_当前值 = 0;
  expect_gone(melon, 5.5f);
  EXPECT_FALSE(ahead);
  EXPECT_FALSE(behind);
  EXPECT_EQ(boss->position().x, 3);
  EXPECT_EQ(beside->position().x, 1);
}

TEST_F(InstantPlantTest, TheCloverLightsAllAheadButPushesNoMachine) {
  const auto ahead = loose_zombie(1, 2), machine = loose_zombie(5, 2), behind = loose_zombie(3, -1);
  machine->判断_机械 = true;
  set_off("三叶草");
  EXPECT_GT(ahead->position().x, 3);
  EXPECT_EQ(lost_health(ahead), 0);
  // Exact equality is intended: the machine gets the light like the others ahead but must not move
  // at all.
  EXPECT_EQ(machine->position().x, 2);
  EXPECT_GT(machine->状态_照射, 8);
  EXPECT_EQ(behind->状态_照射, 0);
}

TEST_F(InstantPlantTest, AMineIsHarmlessUntilArmedAndThenBlowsUpUnderAWalker) {
  const auto eaten = place("土豆地雷", 1, 0), mine = place("土豆地雷", 3, 0);
  const auto eater = loose_zombie(1, 1), follower = loose_zombie(3, 2.2f), balloon = loose_zombie(3, 0);
  balloon->判断_碰撞类型 = 低空;
  run_seconds(10);
  // After 10 seconds this mine is still unarmed, so its death must not hurt the zombie beside it.
  // The other gets 6 seconds more and then has to be armed, with neither the balloon at x 0 nor
  // the follower at 2.2 having set it off.
  eaten->生命值_当前值 = 0;
  run_seconds(6);
  EXPECT_FALSE(eaten);
  EXPECT_EQ(lost_health(eater), 0);
  ASSERT_EQ(mine->状态机_状态, "stand_tz");

  const auto digger = loose_zombie(3, 1);
  digger->判断_碰撞类型 = 地底;
  // The freeze of 10 would outlast the explosion, so finding 0 afterwards shows that the blast
  // itself removed it.
  afflict(follower, "冰冻", 10);
  expect_gone(mine);
  EXPECT_EQ(lost_health(digger), 1800);
  EXPECT_EQ(lost_health(follower), 1800);
  EXPECT_EQ(follower->状态_冰冻, 0);
  EXPECT_EQ(lost_health(balloon), 0);
}

TEST_F(InstantPlantTest, AMineKilledWhileRisingStillExplodes) {
  const auto mine = place("土豆地雷", 3, 0), zombie = loose_zombie(3, 2.2f);
  ASSERT_TRUE(run_until([&] { return mine->状态机_状态 == "tz"; }, 15));
  // Once the mine has begun to rise, losing its health no longer cancels the blast, unlike the
  // death of an unarmed mine in the test above.
  mine->生命值_当前值 = 0;
  expect_gone(mine);
  EXPECT_EQ(lost_health(zombie), 1800);
}

TEST_F(InstantPlantTest, AMineWithSandInItsEyesNeitherGoesOffNorOutlivesItsHealth) {
  const auto mine = place("土豆地雷", 3, 0), zombie = dummy_zombie(3, 0.5f);
  // A full interval lets the mine rise within 5 seconds instead of more than 10.
  mine->攻击_间隔 = mine->攻击_间隔上限;
  ASSERT_TRUE(reaches_state(mine, "stand_tz", 5));
  afflict(mine, "沙子", 3);
  run_seconds(2);
  // The sand lasts 3 seconds and 2 have passed, so the mine dies while still blinded. Later it
  // could go off under the zombie at 0.5.
  mine->生命值_当前值 = 0;
  expect_gone(mine, 0.05f);
  EXPECT_EQ(lost_health(zombie), 0);
}

TEST_F(InstantPlantTest, TheNestMelonTurnsToTheNearestAndFollowsItThroughTheAir) {
  const auto ahead = loose_zombie(3, 3.5f), behind = loose_zombie(3, -3), giant = loose_zombie(3, -5.5f),
             melon = place("窝瓜", 3, 0);
  giant->判断_体型 = 3;
  ASSERT_TRUE(run_until([&] { return melon->判断_碰撞类型 == 飞行; }, 2));
  EXPECT_EQ(melon->判断_当前方向, -1);
  hurt(melon, 1000);
  EXPECT_EQ(lost_health(melon), 0);
  // The target is moved from -3 to -3.6 while the melon is in the air, so a landing on the old
  // spot would be 0.6 off. The giant at -5.5 is then 1.9 away from the target instead of 2.5 and
  // takes 1200 of the blast.
  behind->object().translate({-0.6f, 0});
  expect_gone(melon);
  EXPECT_EQ(lost_health(behind), 1800);
  EXPECT_EQ(lost_health(giant), 1200);
  EXPECT_EQ(lost_health(ahead), 0);
}

}  // namespace
}  // namespace lawn
