/*
 * Checks plants that end in a blast: what sets them off, whom they hit, and what they yield or
 * spend beforehand. The tests place a plant among friends and enemies, provoke it by fire, age or
 * lost health, wait with ends() for it to vanish, and then read the victims' losses. The coconut
 * tree is followed through its CoconutBearer as well, because it throws coconuts before its final
 * blast.
 */
#include "plants/support/blast.h"

#include "core/keys.h"
#include "core/planting_hooks.h"
#include "tests/plants/shooter_test.h"

namespace lawn {
namespace {

constexpr DamageKind fire{元素, 火焰, 范围伤害};

class BlastTest : public ShooterTest {
 protected:
  bool ends(const Ref<Unit>& plant, float seconds = 2) {
    return run_until([&] { return !plant; }, seconds);
  }
};

TEST_F(BlastTest, AnyFireSetsOffABlastThatHitsAndThawsOnlyItsOwnCamp) {
  struct Case {
    Name tag;
    float damage;
  };
  for (const auto& [tag, damage] : {Case{"燃爆豌豆", 1000}, {"燃爆机关豌豆", 1000}, {"燃爆向日葵", 280}}) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    const Ref<Unit> blaster = place(tag, 3, 0), enemy = dummy_zombie(3, -1), near = dummy_plant(2, 2.5f);
    const Ref<Unit> far = dummy_plant(3, 5), two_rows_off = dummy_plant(5, 0), buried = dummy_plant(3, 1);
    // The buried plant stands closer than the one that is hit, so its collision type is what has
    // to spare it.
    buried->判断_碰撞类型 = 地底;
    near->防具_名称 = "盾牌";
    near->防具_当前值 = 2000;
    afflict(near, "冰冻", 20);
    run_frames(2);
    // No damage is needed: the kind of the hit alone lights the fuse.
    hurt(blaster, 0, fire);
    ASSERT_TRUE(ends(blaster));
    EXPECT_EQ(lost_health(near), damage);
    // Armour does not shield the health behind it. A blast of 1000 takes 1000 from both, leaving
    // 1000 of the 2000 armour.
    EXPECT_EQ(near->防具_当前值, 2000 - damage);
    EXPECT_EQ(near->状态_冰冻, 0);
    for (const Ref<Unit>& spared : {enemy, far, two_rows_off, buried}) EXPECT_EQ(lost_health(spared), 0);
  }
}

TEST_F(BlastTest, TheSunflowerMakesSevenSunsWarnsAndBlowsUp) {
  const Ref<Unit> flower = place("燃爆向日葵", 3, 0);
  flower->攻击_间隔上限 = 1;
  EXPECT_TRUE(reaches_state(flower, "stand_bz", 15));
  ASSERT_TRUE(ends(flower, 8));
  run_seconds(10);
  EXPECT_EQ(level().资源_阳光, 7 * 50);
}

TEST_F(BlastTest, TheSunflowerGrowsAQuarterSlowerAtNight) {
  for (const bool day : {true, false}) {
    SCOPED_TRACE(day ? "day" : "night");
    battle().游戏属性_白天 = day;
    const Ref<Unit> flower = place("燃爆向日葵", 3, 0);
    flower->攻击_间隔 = 0;
    run_seconds(2);
    EXPECT_NEAR(flower->攻击_间隔, day ? 2 : 1.5f, 0.05f);
    flower->object().destroy();
  }
}

TEST_F(BlastTest, StoredSunFeedsTheExperimentalBlastAndIsPaidOnlyOnce) {
  key::开关实验模式.set(1);
  const Ref<Unit> flower = place("燃爆向日葵", 3, 0), enemy = dummy_zombie(3, 2);
  const Ref<AI_燃爆向日葵ai> behaviour = flower->object().get<AI_燃爆向日葵ai>();
  behaviour->toggle_storing();
  ASSERT_TRUE(gets_hurt(enemy, 60));
  // Stored sun adds 5 * 200 to the plain blast of 280, which makes 1280. Storing is then switched
  // off after the blast has struck, and a stock of 125 shows a single payout.
  EXPECT_EQ(lost_health(enemy), 280 + 5 * 200);
  behaviour->toggle_storing();
  EXPECT_TRUE(ends(flower));
  EXPECT_EQ(level().资源_阳光, 5 * 25);
}

TEST_F(BlastTest, ThePeasShootAndAMisfireCostsTheRapidPeaAWholeInterval) {
  const Ref<Unit> target = dummy_zombie(3, 5), pea = ready_plant("燃爆豌豆");
  ASSERT_TRUE(gets_hurt(target, 2));
  EXPECT_EQ(lost_health(target), 40);
  pea->object().destroy();
  const Ref<Unit> rapid = ready_plant("燃爆机关豌豆");
  target->特征_无敌 = true;
  // The misfire gets up to 120 seconds to turn up, so the target must outlast the shots fired
  // before it.
  ASSERT_TRUE(reaches_state(rapid, "attack_cw", 120));
  ASSERT_TRUE(reaches_state(rapid, "stand", 2));
  // The interval counts upwards, so 0 means that the whole wait still lies ahead.
  EXPECT_EQ(rapid->攻击_间隔, 0);
  EXPECT_EQ(catch_shots(4, 3).size(), 4);
}

TEST_F(BlastTest, TheTreeSpendsACoconutOnEachWorseningAndTheRestAtItsEnd) {
  const Ref<Unit> tree = place("燃爆椰子树", 3, 0), enemy = dummy_zombie(3, 4.5f), friendly = dummy_plant(2, 0);
  run_frames(2);
  hurt(tree, 2500, fire);
  run_frames(2);
  EXPECT_EQ(lost_health(enemy), 400);
  EXPECT_EQ(lost_health(friendly), 200);
  tree->生命值_当前值 = tree->生命值_上限值 / 2;
  run_frames(2);
  // Half health brings no further throw: one of three coconuts went with the fire damage, and two
  // are kept for the end.
  EXPECT_EQ(tree->object().get<CoconutBearer>()->coconuts(), 2);
  tree->生命值_当前值 = 0;
  ASSERT_TRUE(ends(tree));
  EXPECT_EQ(lost_health(enemy), 3 * 400);
  // A coconut costs a friend 200 and an enemy 400. The final blast adds 800 for the friend alone,
  // 1400 in all, while the enemy stops at 1200.
  EXPECT_EQ(lost_health(friendly), 3 * 200 + 800);
}

TEST_F(BlastTest, ATreeFelledAtOneBlowStillSpendsAllThreeCoconuts) {
  const Ref<Unit> tree = place("燃爆椰子树", 3, 0), enemy = dummy_zombie(3, 4.5f);
  run_frames(2);
  hurt(tree, tree->生命值_上限值 + 10);
  run_frames(1);
  EXPECT_EQ(lost_health(enemy), 2 * 400) << "one for the wear and one for the fall";
  run_seconds(2);
  EXPECT_EQ(lost_health(enemy), 3 * 400);
}

TEST_F(BlastTest, ItsFamilysBlastsRefuelTheTreeUpToThree) {
  const Ref<Unit> tree = place("燃爆椰子树", 3, 0);
  // This reference points at the tree's own counter, so the blasts below show up in it. The first
  // pea lifts it from 2 to 3 and the second finds it full.
  int& coconuts = tree->object().get<CoconutBearer>()->coconuts();
  coconuts = 2;
  for (int peas = 0; peas < 2; ++peas) {
    const Ref<Unit> pea = place("燃爆豌豆", 3, 2.5f);
    pea->生命值_当前值 = 0;
    ASSERT_TRUE(ends(pea));
    EXPECT_EQ(coconuts, 3);
  }
  EXPECT_EQ(lost_health(tree), 0);
}

}  // namespace
}  // namespace lawn
