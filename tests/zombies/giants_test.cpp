// The giants and the robots.

#include "core/keys.h"
#include "tests/zombies/zombie_test.h"

namespace lawn {
namespace {

using GiantTest = BattleTest;
using RobotTest = ZombieTest;

TEST_F(GiantTest, EveryGiantAndRobotWalksUpKillsWalksOnAndFalls) {
  const Name tags[] = {"普通巨尸",        "铜人巨尸",        "橄榄球巨尸",      "深海巨尸",       "Z科技压制者机器人",
                       "Z科技悬浮机器人", "Z科技护盾机器人", "Z科技堡垒机器人", "Z科技磁暴履带车"};
  for (const Name tag : tags) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    const Ref<Unit> attacker = place(tag, 3, 9);
    const Ref<Unit> plant = place("向日葵", 3, 0);
    // The plant's reference turns empty once it is removed, which marks the end of the fight. The
    // walk after it is measured from where the attacker stands then.
    ASSERT_TRUE(run_until([&] { return !plant; }, 60));
    const float x = attacker->position().x;
    run_seconds(7);
    EXPECT_LT(attacker->position().x, x - 1);
    attacker->生命值_当前值 = 0;
    // The whole world must be empty, so anything the attacker brought along, such as the
    // fortress's shield, has to go too.
    EXPECT_TRUE(run_until([] { return world().find_all<Unit>().empty(); }, 5));
  }
}

TEST_F(GiantTest, ASmashCrushesTheWholeCellButOnlyHurtsTheImmuneAndSparesWalkers) {
  place("普通巨尸", 3, 2);
  // Three plants share one spot, so one blow has to deal with them all. Being invincible or flat
  // on the ground does not save a plant; immunity to crushing turns death into a loss of 1000.
  const Ref<Unit> target = dummy_plant(3, 0), prone = dummy_plant(3, 0), immune = dummy_plant(3, 0);
  const Ref<Unit> walker = dummy_plant(3, -0.1f), next_cell = dummy_plant(3, -2.5f);
  target->特征_无敌 = true;
  prone->判断_碰撞类型 = 伏地;
  immune->特性_免疫碾压秒杀 = true;
  // The walker stands within the cell but does not occupy it, and that alone must spare it.
  walker->判断_占据格子 = false;
  ASSERT_TRUE(run_until([&] { return !target->alive(); }, 3));
  EXPECT_FALSE(prone->alive());
  EXPECT_EQ(lost_health(immune), 1000);
  EXPECT_EQ(lost_health(walker) + lost_health(next_cell), 0);
}

TEST_F(GiantTest, AHeadlessGiantSwingsInVainUntilHealingGivesItsHeadBack) {
  const Ref<Unit> giant = place("普通巨尸", 3, 2);
  const Ref<Unit> plant = dummy_plant(3, 0);
  // At the critical value the head is off and health drains by itself: 120 over two seconds, or 60
  // a second, with 3 allowed for frame steps.
  giant->生命值_当前值 = giant->生命值_临界值;
  run_seconds(2);
  EXPECT_NEAR(giant->生命值_当前值, giant->生命值_临界值 - 120, 3);
  EXPECT_TRUE(plant->alive());
  giant->生命值_当前值 = 500;
  EXPECT_TRUE(run_until([&] { return !plant->alive(); }, 3));
  // A hidden part shows -1, so 2 means the head is back, with the look that fits a health of 500.
  EXPECT_EQ(giant->Data_Arm->display("头部"), 2);
}

TEST_F(GiantTest, TheBronzeGiantRagesOnceAndOnlyInTheMiddleBand) {
  const Ref<Unit> giant = place("铜人巨尸", 3, 2);
  // Health first skips below the band without raging, then enters it and grows to 1.15. Healing
  // does not undo the growth, and entering the band again must not multiply it to 1.3225.
  for (const auto& [share, size] : {std::pair{0.2f, 1.0f}, {0.5f, 1.15f}, {1.0f, 1.15f}, {0.5f, 1.15f}}) {
    giant->生命值_当前值 = share * giant->生命值_上限值;
    run_frames(2);
    EXPECT_FLOAT_EQ(giant->属性修正_尺寸, size);
  }
  // Giants walk to the left, so standing right of its starting point of 2 means it was moved back.
  EXPECT_GT(giant->position().x, 2);
  // The rugby giant counts the same field in seconds, so a value this high outlasts a fight.
  EXPECT_GT(giant->状态_橄榄球巨尸狂暴, 1000);
  EXPECT_EQ(giant->攻击_伤害值, 1000);
}

TEST_F(GiantTest, TheRugbyGiantRagesWhenItsHelmetGoesUnlessItWasRestoredWithout) {
  // The experimental setting shortens the rage from 10 to 7 to 4 seconds. A giant restored without
  // its helmet gets none, even at setting 0.
  for (const auto& [setting, restored, seconds] :
       {std::tuple{0, false, 10}, {1, false, 7}, {2, false, 4}, {0, true, 0}}) {
    key::开关实验模式.set(setting);
    const Ref<Unit> giant = place("橄榄球巨尸", 3, 9);
    // Must be set before the first frame, since that is when the missing helmet is noticed.
    giant->无尽创建 = restored;
    giant->防具_当前值 = 0;
    run_frames(1);
    EXPECT_NEAR(giant->状态_橄榄球巨尸狂暴, seconds, 0.05f);
  }
}

TEST_F(GiantTest, TheDeepSeaGiantMakesWavesOnlyInWater) {
  use_lawn("pool_lawn");
  // Row 1 of the pool lawn is dry and row 3 is water. Both use plants that can float, so the
  // ground is the one difference between the cases.
  for (const auto& [row, damage] : {std::pair{1, 0}, {3, 120}}) {
    place("深海巨尸", row, 2);
    dummy_plant(row, 0)->特性_可下水 = true;
    const Ref<Unit> behind = dummy_plant(row, -5);
    behind->特性_可下水 = true;
    run_seconds(3);
    EXPECT_EQ(lost_health(behind), damage);
  }
}

TEST_F(RobotTest, ADashStrikesTwiceAsHardAndAStunEndsIt) {
  const Ref<Unit> robot = place("Z科技悬浮机器人", 3, 12);
  const Ref<Unit> plant = dummy_plant(3, -4);
  ASSERT_TRUE(run_until([&] { return robot->状态机_状态 == "run"; }, 9));
  afflict(robot, "眩晕", 0.2f);
  run_seconds(0.1f);
  // The stun has thrown the charge away, so the robot must build up for a new dash before it hits
  // the plant.
  EXPECT_LT(robot->攻击_间隔, 0.1f);
  ASSERT_TRUE(run_until([&] { return lost_health(plant) > 0; }, 15));
  // The dash deals 200 and the blow after it 100, which brings the total to 300.
  EXPECT_EQ(lost_health(plant), 200);
  ASSERT_TRUE(run_until([&] { return lost_health(plant) > 200; }, 3));
  EXPECT_EQ(lost_health(plant), 300);
}

TEST_F(RobotTest, ADyingShieldRobotShieldsNearAlliesOfItsRowButNotItsOwnKind) {
  const Ref<Unit> robot = place("Z科技护盾机器人", 3, 5), twin = place("Z科技护盾机器人", 3, 6);
  // Measured from the robot at 5, the ally 3 away is covered and the one 4 away is not. The twin
  // is nearer than both and still gets nothing.
  const Ref<Unit> behind = dummy_zombie(3, 8), far = dummy_zombie(3, 9), beside = dummy_zombie(2, 5);
  run_frames(2);
  robot->生命值_当前值 = 0;
  run_seconds(1);
  EXPECT_NEAR(behind->状态_Z护盾, 3, 0.05f);
  EXPECT_EQ(twin->状态_Z护盾 + far->状态_Z护盾 + beside->状态_Z护盾, 0);
  EXPECT_EQ(instances("Tx_特效_Z护盾Buff").size(), 1u);
}

TEST_F(RobotTest, TheFortressSplashesFromBehindAShieldThatTakesTheShots) {
  const Ref<Unit> robot = place("Z科技堡垒机器人", 3, 5);
  // The splash reaches 1.7 from the target but not 1.8, and passes on 30 percent: 100 on the
  // target means 30 beside it.
  const Ref<Unit> target = dummy_plant(3, 0), near = dummy_plant(3, -1.7f), far = dummy_plant(3, -1.8f);
  place("豌豆射手", 3, -6);
  run_seconds(5);
  EXPECT_GT(lost_health(units("Z科技堡垒机器人护盾").at(0)), 0);
  EXPECT_EQ(lost_health(robot), 0);
  EXPECT_GT(lost_health(target), 0);
  EXPECT_NEAR(lost_health(near), 0.3f * lost_health(target), 0.01f);
  EXPECT_EQ(lost_health(far), 0);
}

TEST_F(RobotTest, AFortressThatBreaksTakesItsShieldWithIt) {
  const Ref<Unit> robot = place("Z科技堡垒机器人", 3, 5);
  run_frames(2);
  ASSERT_EQ(units("Z科技堡垒机器人护盾").size(), 1u);
  // The critical value is enough; the shield must not wait for the robot's body to disappear.
  robot->生命值_当前值 = robot->生命值_临界值;
  run_frames(3);
  EXPECT_TRUE(units("Z科技堡垒机器人护盾").empty());
}

TEST_F(RobotTest, TheExperimentalFortressRaisesItsShieldOnlyWhenBattered) {
  key::开关实验模式.set(1);
  const Ref<Unit> robot = place("Z科技堡垒机器人", 3, 5);
  run_frames(2);
  // With the setting off, two frames are enough for the shield to appear, as the test above shows.
  EXPECT_TRUE(units("Z科技堡垒机器人护盾").empty());
  robot->生命值_当前值 = 500;
  run_frames(2);
  EXPECT_EQ(units("Z科技堡垒机器人护盾").size(), 1u);
}

TEST_F(RobotTest, ATankWithBurstTracksStaysPutAndStrikesThreeRowsOnBothSides) {
  const Ref<Unit> tank = place("Z科技磁暴履带车", 3, 0);
  const Ref<Unit> ahead = dummy_plant(2, -3), behind = dummy_plant(4, 3), outside = dummy_plant(1, 0);
  run_frames(1);
  // Written directly, so the burst does not depend on any spikes.
  tank->状态机_状态 = "bt";
  ASSERT_TRUE(run_until([&] { return ahead->状态_眩晕 > 0; }, 5));
  run_seconds(5);
  // Five seconds after the stun the loss is still a single blow of 100, so the discharge does not
  // repeat. The plant in row 1 is two rows away and escapes.
  EXPECT_EQ(lost_health(ahead), 100);
  EXPECT_EQ(lost_health(behind), 100);
  EXPECT_EQ(lost_health(outside), 0);
  EXPECT_NEAR(tank->position().x, 0, 0.05f);
}

TEST_F(RobotTest, ATankHaltsShortOfWhatIsAheadAndStunsNoBossOrMachine) {
  const Ref<Unit> rolling = place("Z科技磁暴履带车", 1, 9);
  const Ref<Unit> wall = dummy_plant(1, 0);
  run_seconds(30);
  // The gap grows with the tank's size and the wall's thickness. With size 1 and thickness 0.5,
  // for instance, the tank would stop at 2.
  EXPECT_NEAR(rolling->position().x, 1.5f * rolling->属性修正_尺寸 + wall->判断_厚度, 0.05f);

  use_lawn("lawn");
  const Ref<Unit> tank = place("Z科技磁暴履带车", 3, 0);
  const Ref<Unit> boss = dummy_plant(2, -2), machine = dummy_plant(4, -2), immune = dummy_plant(3, 2);
  const Ref<Unit> plain = dummy_plant(3, -2);
  boss->判断_Boss = true;
  machine->判断_机械 = true;
  immune->特性_免疫负面效果 = true;
  run_frames(1);
  tank->状态机_状态 = "bt";
  ASSERT_TRUE(run_until([&] { return plain->状态_眩晕 > 0; }, 5));
  EXPECT_EQ(boss->状态_眩晕 + machine->状态_眩晕 + immune->状态_眩晕, 0);
  EXPECT_EQ(lost_health(boss), lost_health(plain)) << "only the stun is spared";
}

TEST_F(RobotTest, OnlySteelSpikesStopATank) {
  for (const auto& [spikes, stops] : {std::pair{Name("荆棘地刺"), false}, {Name("荆棘钢地刺"), true}}) {
    use_lawn("lawn");
    place(spikes, 3, 4);
    // With the plain spikes the wait has to run out in full without the state appearing.
    EXPECT_EQ(reaches_state(place("Z科技磁暴履带车", 3, 7), "stand_bt"), stops);
  }
}

TEST_F(RobotTest, MetalRingsUnderBlowsAndShotsButNotUnderBitesOrBlasts) {
  // The bite and the blast come last, so the sound count must start from zero on each lawn for
  // them to pass.
  for (const auto& [ammo, rings] : {std::pair{常规近战, 1}, {投掷弹药, 1}, {啃食近战, 0}, {范围伤害, 0}}) {
    use_lawn("lawn");
    const Ref<Unit> robot = place("Z科技压制者机器人", 3, 5);
    run_frames(1);
    hurt(robot, 1, {钝伤, 物理, ammo});
    EXPECT_EQ(sounds("hit_metal"), rings);
  }
}

TEST_F(RobotTest, NeitherAFullChargeNorASpikeRevivesABrokenTank) {
  const Ref<Unit> tank = place("Z科技磁暴履带车", 3, 0);
  const Ref<Unit> plant = dummy_plant(3, -2);
  // The discharge is due and the robot is broken at the same moment; breaking must win.
  tank->攻击_间隔 = tank->攻击_间隔上限;
  tank->生命值_当前值 = tank->生命值_临界值;
  run_seconds(0.5f);
  // Forces the burst state on the dying tank, which must neither interrupt its death nor set off
  // the charge.
  tank->状态机_状态 = "bt";
  run_seconds(1.5f);
  EXPECT_FALSE(tank);
  EXPECT_EQ(lost_health(plant), 0);
}

}  // namespace
}  // namespace lawn
