/*
 * Follows common zombies through walking, eating, losing limbs and armour, and dying, and checks
 * that a pause or a restore changes this as it should. Tests place units by row and x, deal damage
 * or set values, and step the battle by frames or seconds before looking. Many numbers depend on
 * those steps, since losses show only once a frame has run.
 */
#include "tests/zombies/zombie_test.h"

namespace lawn {
namespace {

TEST_F(ZombieTest, WalksUpToTheNearestPlantEatsItAndWalksOn) {
  const Ref<Unit> far = dummy_plant(3, -6);
  const Ref<Unit> near = dummy_plant(3, 1.5f);
  const Ref<Unit> other_row = dummy_plant(2, 4);
  const Ref<Unit> zombie = place("普通僵尸", 3, 8);
  // From 8 to 5.5 in five seconds is half a unit a second. Six more bring it to about 2.5, near
  // enough to bite the plant at 1.5.
  run_seconds(5);
  EXPECT_NEAR(zombie->position().x, 5.5f, 0.3f);

  run_seconds(6);
  ASSERT_EQ(zombie->状态机_状态, "attack");
  // Biting takes 100 a second: two seconds leave 100 of 300, and 1.2 more finish the plant with a
  // moment left to walk on.
  near->生命值_当前值 = 300;
  run_seconds(2);
  EXPECT_NEAR(near->生命值_当前值, 100, 2);
  run_seconds(1.2f);
  EXPECT_EQ(zombie->状态机_状态, "walk");
  EXPECT_EQ(lost_health(far) + lost_health(other_row), 0);
}

TEST_F(ZombieTest, LosesArmAndHeadThenBleedsHarmlesslyToDeath) {
  const Ref<Unit> plant = dummy_plant(3, 4);
  const Ref<Unit> zombie = place("普通僵尸", 3, 5);
  run_seconds(0.5f);
  // The arm holds at 99 points of damage and goes at 100; a further 100 takes the head.
  hurt(zombie, 99);
  run_frames(1);
  EXPECT_EQ(zombie->生命值_临界状态, 0);
  hurt(zombie, 1);
  run_frames(1);
  EXPECT_EQ(zombie->Data_Arm->display("右手"), 1);
  EXPECT_EQ(instances("Dl_普通僵尸_胳膊").size(), 1u);

  hurt(zombie, 100);
  const float eaten = lost_health(plant);
  run_seconds(1);
  EXPECT_EQ(zombie->Data_Arm->display("头部"), -1);
  EXPECT_EQ(instances("Dl_普通僵尸_头部").size(), 1u);
  EXPECT_NEAR(zombie->生命值_当前值, 40, 1);
  // The headless zombie stays in its attack state, but its bites no longer do harm.
  EXPECT_EQ(zombie->状态机_状态, "attack");
  EXPECT_EQ(lost_health(plant), eaten);

  run_seconds(1.5f);
  EXPECT_EQ(zombie->状态机_状态, "death");
  run_seconds(2.5f);
  EXPECT_FALSE(zombie);
}

TEST_F(ZombieTest, APauseStopsWalkingBitingBleedingAndDying) {
  const Ref<Unit> plant = dummy_plant(1, 4);
  const Ref<Unit> biter = place("普通僵尸", 1, 5);
  const Ref<Unit> bleeder = place("普通僵尸", 2, 5);
  const Ref<Unit> corpse = place("普通僵尸", 3, 5);
  set_speed(0);
  run_frames(1);
  bleeder->生命值_当前值 = 50;
  // Even in a pause, zero health leads to the death state; what stands still is the removal of the
  // body.
  corpse->生命值_当前值 = 0;
  run_seconds(4);
  EXPECT_EQ(biter->状态机_状态, "attack");
  EXPECT_EQ(lost_health(plant), 0);
  EXPECT_EQ(bleeder->生命值_当前值, 50);
  EXPECT_EQ(bleeder->position().x, 5);
  ASSERT_TRUE(corpse);
  EXPECT_EQ(corpse->状态机_状态, "death");
}

TEST_F(ZombieTest, SizeZeroStillsTheWalkInsteadOfRacingIt) {
  const Ref<Unit> zombie = place("普通僵尸", 3, 5);
  zombie->属性修正_尺寸 = 0;
  run_frames(5);
  EXPECT_EQ(zombie->Data_Arm->time_scale, 0);
}

TEST_F(ZombieTest, HeadArmourWearsThroughThreeLooksAndFalls) {
  struct Kind {
    Name tag, slot, piece;
  };
  for (const Kind& kind : {Kind{"路障僵尸", "路障", "Dl_路障"}, Kind{"铁桶僵尸", "铁桶", "Dl_铁桶"}}) {
    SCOPED_TRACE(kind.tag.view());
    const Ref<Unit> zombie = place(kind.tag, 3, 8);
    // Armour refilled to 0.9 keeps its worst look: wear is not undone.
    for (const auto& [share, look] : {std::pair{0.67f, 0}, {0.66f, 1}, {0.33f, 2}, {0.9f, 2}, {0.0f, -1}}) {
      zombie->防具_当前值 = zombie->防具_上限值 * share;
      run_frames(1);
      EXPECT_EQ(zombie->Data_Arm->display(kind.slot), look);
    }
    EXPECT_EQ(instances(kind.piece).size(), 1u);
  }
}

TEST_F(ZombieTest, ArmourFallsOneFrameAfterTheHead) {
  const Ref<Unit> zombie = place("铁桶僵尸", 3, 8);
  run_frames(2);
  hurt(zombie, 210, {钝伤, 物理, 直线弹药}, true);
  // The head falls in this frame and the bucket in the next, so the two checks must stay one frame
  // apart.
  run_frames(1);
  EXPECT_EQ(instances("Dl_普通僵尸_头部").size(), 1u);
  EXPECT_TRUE(instances("Dl_铁桶").empty());
  run_frames(1);
  EXPECT_EQ(instances("Dl_铁桶").size(), 1u);
}

TEST_F(ZombieTest, ARestoredZombieShowsItsLossesButDropsNothing) {
  const Ref<Unit> zombie = place("铁桶僵尸", 3, 8);
  // The mark has to be set before the first frame, or the losses would drop pieces.
  zombie->无尽创建 = true;
  zombie->防具_当前值 = 0;
  zombie->生命值_当前值 = 60;
  run_frames(3);
  EXPECT_EQ(zombie->生命值_临界状态, 2);
  EXPECT_EQ(zombie->Data_Arm->display("铁桶"), -1);
  EXPECT_EQ(fallen_pieces(), 0u);
}

TEST_F(ZombieTest, OnlySomeKindsKeepQuietAboutAnArmLostBeforeTheRestore) {
  for (const auto& [tag, heard] : {std::pair{Name("普通僵尸"), 0}, {Name("小丑盒子僵尸"), 0}, {Name("普通小鬼"), 1}}) {
    use_lawn("lawn");
    const Ref<Unit> zombie = place(tag, 3, 8);
    zombie->无尽创建 = true;
    // One point above the critical value is low enough to cost the arm while the head stays on.
    zombie->生命值_当前值 = zombie->生命值_临界值 + 1;
    run_frames(1);
    EXPECT_EQ(sounds("limb") + sounds("head_pop"), heard) << tag;
  }
}

TEST_F(ZombieTest, OneHeavyHitTakesArmAndHeadAtOnce) {
  const Ref<Unit> maimed = place("普通僵尸", 3, 8), killed = place("普通僵尸", 2, 8);
  run_frames(2);
  // Leaves exactly the critical value, so arm and head go in one frame while the zombie walks on.
  // The other, struck for 5000, dies at once but drops both pieces too, hence two of each.
  hurt(maimed, maimed->生命值_上限值 - maimed->生命值_临界值);
  hurt(killed, 5000);
  run_frames(1);
  EXPECT_EQ(instances("Dl_普通僵尸_胳膊").size(), 2u);
  EXPECT_EQ(instances("Dl_普通僵尸_头部").size(), 2u);
  EXPECT_EQ(maimed->状态机_状态, "walk");
  EXPECT_EQ(killed->状态机_状态, "death");
}

}  // namespace
}  // namespace lawn
