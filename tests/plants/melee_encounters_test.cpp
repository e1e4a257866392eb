// The melee and instant plants against the units that they were made for.

#include "tests/plants/shooter_test.h"
#include "tools/harness/hands.h"

namespace lawn {
namespace {

using MeleeEncounterTest = ShooterTest;

// A spike can stop a vehicle, be destroyed by it, or both. The table covers three outcomes,
// including a spike that neither stops the tracked vehicle nor suffers from it.
TEST_F(MeleeEncounterTest, WhichSpikeStopsWhichVehicle) {
  struct Case {
    Name spike, vehicle;
    bool stops, survives;
  };
  const Case cases[] = {
      {"荆棘地刺", "大篷车僵尸", true, false},      {"荆棘魔地刺", "大篷车僵尸", true, false},
      {"蔓延地刺", "大篷车僵尸", true, true},       {"荆棘钢地刺", "大篷车僵尸", true, true},
      {"荆棘地刺", "Z科技磁暴履带车", false, true}, {"荆棘钢地刺", "Z科技磁暴履带车", true, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.spike.str() + " under " + test.vehicle.str());
    use_lawn("lawn");
    const auto spike = ready_plant(test.spike), vehicle = place(test.vehicle, 3, 5);
    // The result is ignored on purpose: in the case where nothing happens this runs for the full
    // 20 seconds. Otherwise it ends at the first of the two events, and the extra frames let the
    // other follow.
    run_until([&] { return !spike || vehicle->状态_无法移动; }, 20);
    run_frames(3);
    EXPECT_EQ(vehicle->状态_无法移动, test.stops);
    EXPECT_EQ(spike && spike->alive(), test.survives);
  }
}

TEST_F(MeleeEncounterTest, TheCloverBlowsBalloonsOffTheLawn) {
  const auto balloon = place("气球僵尸", 1, 0), bomber = place("爆破气球僵尸", 5, 0), walker = place("普通僵尸", 3, 0);
  place("三叶草", 3, -6);
  run_seconds(4);
  // A balloon may already have been removed by now, which counts as blown away. The walker is
  // pushed as well but has to stay on the lawn.
  for (const Unit* flyer : {balloon, bomber}) EXPECT_TRUE(!flyer || flyer->position().x > 12);
  EXPECT_GT(walker->position().x, 1);
  EXPECT_LT(walker->position().x, 12);
}

TEST_F(MeleeEncounterTest, TheBigMouthSwallowsNeitherGiantNorGravestone) {
  for (const Name tag : std::initializer_list<Name>{"普通巨尸", "墓碑", "大篷车僵尸"}) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    place("大嘴花", 3, 0);
    const auto meal = place(tag, 3, 3.5f);
    if (tag == "墓碑") meal->判断_行 = 3;  // It is told its row.
    // A bite and a disappearance both end the wait. The next check then tells them apart, since a
    // swallowed unit would be gone.
    EXPECT_TRUE(run_until([&] { return !meal || lost_health(meal) > 0; }, 2));
    EXPECT_TRUE(meal);
  }
}

TEST_F(MeleeEncounterTest, TheNestMelonCrushesASwimmerAndSinks) {
  use_lawn("pool_lawn");
  const auto lily = place("睡莲", 3, -1);
  // The lily gets two frames to settle before the melon is planted on the same cell.
  run_frames(2);
  const auto melon = place("窝瓜", 3, -1), swimmer = place("救生圈普通僵尸", 3, 3);
  ASSERT_TRUE(run_until([&] { return !melon || !melon->alive(); }, 8));
  run_frames(3);
  EXPECT_FALSE(melon);
  EXPECT_TRUE(!swimmer || !swimmer->alive());
  // The melon sinks after its jump, but the lily that it started from must survive.
  EXPECT_TRUE(lily);
}

TEST_F(MeleeEncounterTest, ADogWhoseHopEndsInMidAirStillComesDownInARow) {
  const auto dog = place("玉米狗", 3, -1), intruder = dummy_zombie(2, 1);
  ASSERT_TRUE(run_until([&] { return dog->判断_碰撞类型 == 飞行; }, 2));
  // The hop then ends far below the lawn. The dog must still end up in a row, that of the intruder
  // it was after, and be able to fight there.
  dog->object().translate({0, -15});  // Farther than it can fly before its hop is over.
  ASSERT_TRUE(reaches_state(dog, "stand", 1));
  run_frames(2);
  EXPECT_EQ(dog->判断_行, 2);
  EXPECT_TRUE(gets_hurt(intruder, 2));
}

TEST_F(MeleeEncounterTest, AStormRaisedOnTheOtherWingTravelsTheOtherWay) {
  for (const float aim : {8.0f, -8.0f}) {
    use_lawn("lawn");
    level().无尽模式4 = true;
    battle().地图左底线 = 1.5f;
    battle().地图右底线 = -1.5f;
    const auto flower = place("焰皇花", 3, 4);
    // A full interval makes the storm available at once.
    flower->攻击_间隔 = flower->攻击_间隔上限;
    run_frames(2);
    drag_world(flower->position(), {aim, 0});
    run_seconds(1);
    // The storm starts where the drag ends and has moved 0.75 outwards after a second: about 8.75
    // for the right wing and -8.75 for the left.
    EXPECT_NEAR(instances("QZ_子弹_焰皇花").at(0)->position().x, aim + std::copysign(0.75f, aim), 0.2f);
  }
}

}  // namespace
}  // namespace lawn
