/*
 * Puts zombies with special moves, one kind at a time, against plain dummy plants whose position,
 * height and health the tests choose. A typical test places the units, waits for a named state or
 * a first wound, and then checks losses, positions and collision type. Damage is dealt directly
 * through hurt() or by writing the health, and a frame has to run before the zombie reacts to
 * written health. Several tests set the speed to 0 to show that timers and falls stop with the
 * game, and must set it back to 1 before they wait for further progress.
 */
#include "core/keys.h"
#include "engine/animation/armature.h"
#include "engine/render/camera.h"
#include "tests/zombies/zombie_test.h"

namespace lawn {
namespace {

// Adds the damage kinds that balloons and slimes react to, and a dummy plant for the water rows.
class SpecialZombieTest : public ZombieTest {
 protected:
  static constexpr DamageKind thorn{刺穿, 物理, 直线弹药};
  static constexpr DamageKind fire{元素, 火焰, 直线弹药};

  Ref<Unit> floating_plant(int row, float x) {
    const Ref<Unit> plant = dummy_plant(row, x);
    // Marks the dummy as able to stand in water, which the swimmers' prey has to be.
    plant->特性_可下水 = true;
    return plant;
  }
};

TEST_F(SpecialZombieTest, AKillingBlowShedsArmAndHeadInTheFrameItLands) {
  for (const Name tag : {Name("小丑盒子僵尸"), Name("Z射线僵尸"), Name("潜行小鬼")}) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    const Ref<Unit> zombie = place(tag, 3, 8);
    run_frames(2);
    // Health drops past the critical value and zero in one step, so the arm and the head have to
    // come off in the same frame and neither may be skipped.
    zombie->生命值_当前值 = 0;
    run_frames(1);
    EXPECT_EQ(zombie->状态机_状态, Name("death"));
    EXPECT_EQ(zombie->Data_Arm->display("头部"), -1);
    EXPECT_EQ(fallen_pieces(), 2u);
  }
}

TEST_F(SpecialZombieTest, PoleVaulterClearsOnePlantAndEatsTheNext) {
  const Ref<Unit> first = dummy_plant(3, 4);
  const Ref<Unit> second = dummy_plant(3, 1.5f);
  const Ref<Unit> vaulter = place("撑杆僵尸", 3, 8);
  // The vaulter counts as flying for the length of the leap and as a ground unit again by the time
  // it eats.
  ASSERT_TRUE(reaches_state(vaulter, "ty", 2.5f));
  EXPECT_EQ(vaulter->判断_碰撞类型, 飞行);
  ASSERT_TRUE(gets_hurt(second));
  EXPECT_EQ(vaulter->判断_碰撞类型, 地面);
  // The pole is used up, so the second plant gets eaten and not jumped.
  EXPECT_EQ(vaulter->Data_Arm->display("撑杆"), -1);
  EXPECT_EQ(lost_health(first), 0);
}

TEST_F(SpecialZombieTest, PoleVaulterRunsUnderWhatHovers) {
  const Ref<Unit> hovering = dummy_plant(3, 5);
  // A hovering plant leaves the ground free, so there is nothing to leap over and nothing to eat.
  hovering->判断_碰撞类型 = 低空;
  const Ref<Unit> vaulter = place("撑杆僵尸", 3, 8);
  run_seconds(4);
  EXPECT_LT(vaulter->position().x, 5);
  EXPECT_EQ(vaulter->判断_碰撞类型, 地面) << "it never leapt";
  EXPECT_EQ(lost_health(hovering), 0);
}

TEST_F(SpecialZombieTest, ATallBlockerStopsEveryLeapFromEitherSide) {
  for (const Name tag : {Name("撑杆僵尸"), Name("忍者僵尸"), Name("热狗小鬼")}) {
    for (const float heading : {-1.0f, 1.0f}) {
      SCOPED_TRACE(tag.view());
      use_lawn("lawn");
      const Ref<Unit> wall = place("高坚果", 3, 0);
      const Ref<Unit> behind = dummy_plant(3, heading);
      // Everything is mirrored by the heading: at -1 the leaper starts at 3 and the plant behind
      // the wall is at -1; at 1 the signs swap.
      const Ref<Unit> leaper = place(tag, 3, -3 * heading);
      // Both directions are set, or the leaper would go on facing the way it was placed.
      leaper->判断_前进方向 = leaper->判断_当前方向 = heading;
      ASSERT_TRUE(gets_hurt(wall));
      run_seconds(4);
      reaches_state(leaper, "stand", 2);  // Between two blows, if it deals any.
      // It ends half a unit clear of the wall's thickness on the side it came from. With a
      // thickness of 0.5 and a heading of -1, that is x = 1.
      EXPECT_NEAR(leaper->position().x, -heading * (wall->判断_厚度 + 0.5f), 0.01f);
      EXPECT_EQ(lost_health(behind), 0);
    }
  }
}

TEST_F(SpecialZombieTest, NinjaRunsUnseenOverAnObstacleUntilItStrikes) {
  const Ref<Unit> nut = place("坚果墙", 3, 4);
  const Ref<Unit> plant = dummy_plant(3, -3.5f);
  const Ref<Unit> ninja = place("忍者僵尸", 3, 9);
  run_frames(5);
  // A light hit early on, which must not keep the ninja from going unseen after its jump.
  hurt(ninja, 20);
  ASSERT_TRUE(reaches_state(ninja, "jump", 1));
  ASSERT_TRUE(reaches_state(ninja, "run", 1));
  EXPECT_TRUE(ninja->特性_无法被单位检测);
  ASSERT_TRUE(gets_hurt(plant, 3));
  // Exactly one blow has landed by the time it becomes visible.
  EXPECT_EQ(lost_health(plant), ninja->攻击_伤害值);
  EXPECT_FALSE(ninja->特性_无法被单位检测);
  EXPECT_EQ(lost_health(nut), 0);

  plant->object().destroy();
  ASSERT_TRUE(reaches_state(ninja, "walk"));
  hurt(ninja, 20);
  // The concealment is spent, so a hit after the strike must not bring it back.
  EXPECT_EQ(ninja->状态_忍者隐身, 0);
}

TEST_F(SpecialZombieTest, MinerComesUpAtTheBaseLineOrWhereItIsStopped) {
  const Ref<Unit> front = dummy_plant(3, 0);
  // Beyond the base line on the left, so the miner can reach it only after surfacing. It eats
  // facing right, while the plant at 0 is passed underneath.
  const Ref<Unit> back = dummy_plant(3, -11);
  const Ref<Unit> miner = place("矿工僵尸", 3, 9);
  const Ref<Unit> stopped = place("矿工僵尸", 1, 9);
  const Ref<Unit> wounded = place("矿工僵尸", 5, 9);
  run_seconds(1);
  // Set after a second of digging. Being held brings this miner up on the spot, still facing left
  // because it never reached the line where it would turn.
  stopped->状态_无法移动 = true;
  // This one is brought to its critical value underground and must be gone by the end.
  wounded->生命值_当前值 = wounded->生命值_临界值;
  ASSERT_TRUE(gets_hurt(back));
  EXPECT_EQ(miner->position().x, battle().地图左底线);
  EXPECT_EQ(miner->判断_当前方向, 1);
  EXPECT_EQ(miner->判断_碰撞类型, 地面);
  EXPECT_EQ(lost_health(front), 0);
  EXPECT_EQ(stopped->判断_碰撞类型, 地面);
  EXPECT_EQ(stopped->判断_当前方向, -1);
  EXPECT_FALSE(wounded);
}

TEST_F(SpecialZombieTest, HotDogImpRamsThroughAFileOfPlants) {
  const Ref<Unit> target = dummy_plant(3, 4);
  const Ref<Unit> behind = dummy_plant(3, 1.5f);
  const Ref<Unit> far = dummy_plant(3, -1);
  const Ref<Unit> imp = place("热狗小鬼", 3, 6);
  ASSERT_TRUE(gets_hurt(target));
  // Long enough for the ram to pass through the second plant, short enough to leave the one at -1
  // untouched. Each plant it passes is hit once.
  run_seconds(0.5f);
  EXPECT_EQ(lost_health(target), imp->攻击_伤害值);
  EXPECT_EQ(lost_health(behind), imp->攻击_伤害值);
  EXPECT_EQ(lost_health(far), 0);
  EXPECT_LT(imp->position().x, 3.5f);
}

TEST_F(SpecialZombieTest, HookThrowerWalksOnWhenItsHookKillsTheLastTarget) {
  const Ref<Unit> plant = dummy_plant(3, 1.5f);
  // The first pull of the hook kills it, which leaves the thrower in its hauling state with
  // nothing on the line.
  plant->生命值_当前值 = 1;
  const Ref<Unit> thrower = place("钩索僵尸", 3, 9);
  ASSERT_TRUE(reaches_state(thrower, "zq"));
  EXPECT_TRUE(reaches_state(thrower, "walk", 2));
  EXPECT_FALSE(plant->alive());
}

TEST_F(SpecialZombieTest, HookHaulsAShortPlantInAndItselfOverToATallOne) {
  // The limit lies at a height of 1.5, which is still hauled in; at 1.6 the thrower goes to the
  // plant.
  for (const auto& [height, hauled_in] : {std::pair{1.5f, true}, {1.6f, false}}) {
    SCOPED_TRACE(height);
    use_lawn("lawn");
    const Ref<Unit> plant = dummy_plant(3, 4);
    plant->判断_身高 = height;
    // Enough to outlive the three blows of the haul, so that there is still a plant to compare
    // positions with.
    plant->生命值_当前值 = 10000;
    const Ref<Unit> thrower = place("钩索僵尸", 3, 9);
    ASSERT_TRUE(reaches_state(thrower, "zq"));
    ASSERT_TRUE(run_until([&] { return thrower->状态机_状态 != Name("zq"); }, 3));
    EXPECT_EQ(lost_health(plant), 3 * thrower->攻击_伤害值);
    EXPECT_EQ(plant->position(), thrower->position());
    EXPECT_EQ(plant->position().x == 4, !hauled_in);
    EXPECT_TRUE(reaches_state(thrower, "attack", 0.1f));
  }
}

TEST_F(SpecialZombieTest, TeleporterShrugsOffTheFirstHitAndJumpsOnlyOnce) {
  const Ref<Unit> zombie = place("Z科技传送僵尸", 3, 9);
  run_frames(2);
  // Worked out before the hit. No frame runs between the hit and the check, so the jump has to
  // happen inside the damage call itself and walking cannot blur the result.
  const float landing = zombie->position().x - 10 * zombie->移动_移动速度;
  hurt(zombie, 100);
  hurt(zombie, 20);
  EXPECT_FLOAT_EQ(zombie->position().x, landing);
  // The first 100 vanish entirely and the second hit costs the armour its 20; 120 would mean that
  // nothing was shrugged off.
  EXPECT_EQ(zombie->防具_上限值 - zombie->防具_当前值, 20);
  EXPECT_EQ(instances("Tx_特效_传送").size(), 2u);
  run_seconds(1);
  EXPECT_TRUE(instances("Tx_特效_传送").empty());
}

TEST_F(SpecialZombieTest, EverySwimmerDivesInAttacksAndClimbsOut) {
  for (const Name tag : {Name("救生圈普通僵尸"), Name("救生圈塑料盆僵尸"), Name("潜水僵尸"), Name("电鱼僵尸")}) {
    SCOPED_TRACE(tag.view());
    use_lawn("pool_lawn");
    const Ref<Unit> plant = floating_plant(3, 6.5f);
    const Ref<Unit> swimmer = place(tag, 3, 12);
    ASSERT_TRUE(reaches_state(swimmer, "xs"));
    ASSERT_TRUE(reaches_state(swimmer, "walk_xs"));
    run_frames(3);
    // Out of the four, the diver alone is hidden from shots while it swims, and it gives that up
    // once it attacks.
    EXPECT_EQ(swimmer->特性_无法被子弹检测, tag == "潜水僵尸");
    ASSERT_TRUE(gets_hurt(plant));
    run_frames(2);
    EXPECT_FALSE(swimmer->特性_无法被子弹检测);
    plant->object().destroy();
    // With the plant gone, the swimmer needs up to 45 seconds to cross the rest of the pool and
    // climb out.
    ASSERT_TRUE(reaches_state(swimmer, "ql", 45));
    EXPECT_TRUE(reaches_state(swimmer, "walk", 2));
  }
}

TEST_F(SpecialZombieTest, AHeldSwimmerTreadsWaterAndTheDiverStaysUnder) {
  for (const Name tag : {Name("救生圈普通僵尸"), Name("潜水僵尸")}) {
    SCOPED_TRACE(tag.view());
    use_lawn("pool_lawn");
    const Ref<Unit> swimmer = place(tag, 3, 12);
    ASSERT_TRUE(reaches_state(swimmer, "walk_xs"));
    swimmer->状态_无法移动 = true;
    // Time for the held swimmer to change from swimming to treading water. The diver's cover has
    // to survive that change.
    run_frames(3);
    EXPECT_EQ(swimmer->状态机_状态, Name("stand_xs"));
    EXPECT_EQ(swimmer->特性_无法被子弹检测, tag == "潜水僵尸");
  }
}

TEST_F(SpecialZombieTest, EelShocksWhatFloatsAroundItAgainAndAgain) {
  use_lawn("pool_lawn");
  const Ref<Unit> target = floating_plant(3, 4);
  // One row over and 3.4 to the right of the eel, so the shock has to work behind it as well.
  const Ref<Unit> behind = floating_plant(4, 9);
  const Ref<Unit> ashore = dummy_plant(2, 4);
  const Ref<Unit> fisher = place("电鱼僵尸", 3, 5.6f);
  ASSERT_TRUE(gets_hurt(target));
  run_seconds(3);
  // Two discharges of five hits each: the one that ended the wait and one more within the three
  // seconds.
  EXPECT_EQ(lost_health(target), 2 * 5 * fisher->攻击_伤害值);
  EXPECT_EQ(lost_health(behind), lost_health(target));
  EXPECT_EQ(lost_health(ashore), 0);
  fisher->生命值_当前值 = fisher->生命值_临界值;
  EXPECT_TRUE(reaches_state(fisher, "death_xs"));
  // Reaching the critical value must not let off a last discharge.
  EXPECT_EQ(lost_health(target), 2 * 5 * fisher->攻击_伤害值);
}

TEST_F(SpecialZombieTest, EachKindComesApartAtItsOwnSharesOfItsHealth) {
  struct Step {
    float share;  ///< Of the health above the critical value.
    int tier;
  };
  struct Kind {
    Name tag;
    std::vector<Step> steps;
  };
  const Kind kinds[] = {
      {"电鱼僵尸", {{0.81f, 0}, {0.8f, 1}, {0.41f, 1}, {0.4f, 2}, {0.01f, 2}, {0, 3}}},
      {"气球僵尸", {{0.67f, 0}, {0.66f, 1}, {0.34f, 1}, {0.33f, 2}, {0.01f, 2}, {0, 3}}},
      // Its looks follow its health both ways, by shares of the whole of it.
      {"大篷车僵尸", {{0.76f, 0}, {0.75f, 1}, {0.45f, 2}, {0.6f, 1}, {0.9f, 0}, {0.26f, 2}, {0.25f, 3}}},
  };
  for (const Kind& kind : kinds) {
    use_lawn("lawn");
    const Ref<Unit> zombie = place(kind.tag, 3, 9);
    run_frames(2);
    for (const Step& step : kind.steps) {
      const float critical = zombie->生命值_临界值;
      // Share 0 is exactly the critical value, and 1 the full health. With a critical value of 100
      // and a maximum of 500, a share of 0.8 sets 420.
      zombie->生命值_当前值 = critical + (zombie->生命值_上限值 - critical) * step.share;
      run_frames(1);
      EXPECT_EQ(zombie->生命值_临界状态, step.tier) << kind.tag.view() << " at " << step.share;
    }
  }
}

TEST_F(SpecialZombieTest, BalloonRisesOverAPlantAndLandsAtTheBaseLine) {
  const Ref<Unit> plant = dummy_plant(3, -6);
  const Ref<Unit> flyer = place("气球僵尸", 3, -3);
  ASSERT_TRUE(reaches_state(flyer, "sq"));
  // The collision type changes in stages: low while rising, flying once it is up, ground after
  // landing.
  EXPECT_EQ(flyer->判断_碰撞类型, 低空);
  ASSERT_TRUE(reaches_state(flyer, "walk"));
  EXPECT_EQ(flyer->判断_碰撞类型, 飞行);

  // Held up over its target, it must fly on as soon as it may.
  flyer->状态_无法移动 = true;
  // Held in the air, it goes from walking to standing, and it must find its way back to the
  // landing from there.
  ASSERT_TRUE(reaches_state(flyer, "stand"));
  flyer->状态_无法移动 = false;
  ASSERT_TRUE(reaches_state(flyer, "jp"));
  EXPECT_NEAR(flyer->判断_高度, 0.75f, 0.05f);
  ASSERT_TRUE(reaches_state(flyer, "walk_jp"));
  EXPECT_EQ(flyer->判断_碰撞类型, 地面);
  EXPECT_EQ(lost_health(plant), 0);
}

TEST_F(SpecialZombieTest, OnlyPiercingBurstsBalloonsAndTheFallWaitsOutAPause) {
  const Ref<Unit> plant = dummy_plant(3, 3);
  const Ref<Unit> flyer = place("气球僵尸", 3, 6);
  run_frames(2);
  // As large as both thorn hits together, yet it must not burst a single balloon.
  hurt(flyer, 100);
  hurt(flyer, 40, thorn);
  run_frames(1);
  EXPECT_EQ(flyer->Data_Arm->display("气球2"), -1);
  // 40 points of piercing damage cost one balloon; the 60 that follow bring the total to 100 and
  // start the fall.
  EXPECT_EQ(flyer->Data_Arm->display("气球3"), 0);
  hurt(flyer, 60, thorn);
  // Eight frames into the fall, so the pause catches the zombie in mid-air.
  run_frames(8);
  set_speed(0);
  const float height = flyer->判断_高度;
  run_seconds(2);
  EXPECT_EQ(flyer->判断_高度, height);
  set_speed(1);
  EXPECT_TRUE(gets_hurt(plant));
}

TEST_F(SpecialZombieTest, BombingBalloonTurnsAtTheBaseLineAndBombsThreeRows) {
  const Ref<Unit> beside = dummy_plant(2, -6);
  const Ref<Unit> far = dummy_plant(1, -6);
  const Ref<Unit> bomber = place("爆破气球僵尸", 3, -11);
  ASSERT_TRUE(gets_hurt(beside));
  // The bomb adds a fixed 500 to the zombie's own damage value.
  EXPECT_EQ(lost_health(beside), bomber->攻击_伤害值 + 500);
  EXPECT_EQ(bomber->判断_当前方向, 1);

  run_seconds(0.8f);
  set_speed(0);
  // Read after the pause has begun, so the bomb count must stay frozen for five seconds of
  // waiting.
  const float bombed = lost_health(beside);
  run_seconds(5);
  EXPECT_EQ(lost_health(beside), bombed);

  set_speed(1);
  hurt(bomber, 150, thorn);
  EXPECT_TRUE(vanishes(bomber));
  EXPECT_EQ(lost_health(far), 0);
}

TEST_F(SpecialZombieTest, SlimesGetUpTwiceUnlessTheyBurn) {
  for (const Name tag : {Name("史莱姆僵尸"), Name("百变史莱姆僵尸")}) {
    const Ref<Unit> slime = place(tag, 3, 9);
    const Ref<Unit> burnt = place(tag, 1, 9);
    run_frames(2);
    // The fire comes first and deals almost nothing. It is the mark it leaves that must stop this
    // slime from getting up after the fatal hit.
    hurt(burnt, 1, fire);
    hurt(burnt, 1000);
    for (const int falls : {1, 2}) {
      // Added up, the three colour flags must give one for the changing slime and none for the
      // plain one.
      EXPECT_EQ(slime->火色 + slime->蓝色 + slime->白色, tag == "百变史莱姆僵尸");
      hurt(slime, 1000);
      // It stays down for at least six seconds and is walking again within three more.
      EXPECT_FALSE(reaches_state(slime, "fh", 6));
      ASSERT_TRUE(reaches_state(slime, "walk", 3));
      EXPECT_EQ(lost_health(slime), 0);
      // The head's look counts the falls: 1 after the first, 2 after the second. The third fall is
      // final.
      EXPECT_EQ(slime->Data_Arm->display("头部"), falls);
    }
    hurt(slime, 1000);
    EXPECT_TRUE(vanishes(slime, 3));
    EXPECT_FALSE(burnt);
  }
}

TEST_F(SpecialZombieTest, AFallenSlimeLiesStillInAPauseAndFireKeepsItDown) {
  constexpr DamageKind fire{元素, 火焰, 直线弹药};
  const Ref<Unit> slime = place("史莱姆僵尸", 3, 9);
  const Ref<Unit> burnt = place("史莱姆僵尸", 1, 9);
  run_frames(2);
  hurt(slime, 1000);
  hurt(burnt, 1000);
  run_frames(2);
  // Here the fire arrives when the slime is already down, the reverse order of the test above.
  hurt(burnt, 1, fire);
  set_speed(0);
  // Longer than the time it normally lies there, so a timer that ran on during the pause would
  // show as restored health.
  run_seconds(10);
  EXPECT_LE(slime->生命值_当前值, 0);
  set_speed(1);
  EXPECT_TRUE(reaches_state(slime, "walk", 8));
  EXPECT_FALSE(burnt);
}

TEST_F(SpecialZombieTest, HauntedZombieLeavesOneGhostThatSlowsWhatItDriftsThrough) {
  const Ref<Unit> plant = dummy_plant(3, 4);
  const Ref<Unit> zombie = place("闹鬼僵尸", 3, 7);
  run_frames(2);
  hurt(zombie, 1000);
  ASSERT_TRUE(vanishes(zombie));
  ASSERT_EQ(units("闹鬼幽灵").size(), 1u);
  const Ref<Unit> ghost = units("闹鬼幽灵").front();
  // At 3 the ghost has drifted past the plant at 4, which it slows to half speed without hurting.
  ASSERT_TRUE(run_until([&] { return ghost->position().x < 3; }, 15));
  EXPECT_EQ(plant->属性修正_全局速度, 0.5f);
  EXPECT_EQ(lost_health(plant), 0);
  hurt(ghost, 1000);
  EXPECT_TRUE(vanishes(ghost, 3));
}

TEST_F(SpecialZombieTest, AGhostHauntsEnemiesBehindItButNotItsOwnSideNorOtherRows) {
  const Ref<Unit> zombie = place("闹鬼僵尸", 3, 2);
  const Ref<Unit> ally = dummy_zombie(3, 1.8f);
  const Ref<Unit> other_row = dummy_plant(2, 2);
  run_frames(2);
  hurt(zombie, 1000);
  ASSERT_TRUE(vanishes(zombie));
  const Ref<Unit> ghost = units("闹鬼幽灵").front();
  // Placed slightly to the right of the ghost, which drifts left, so the haunting must also reach
  // a short way behind.
  const Ref<Unit> behind = dummy_plant(3, ghost->position().x + 0.3f);
  EXPECT_TRUE(run_until([&] { return behind->属性修正_全局速度 < 1; }, 3));
  EXPECT_EQ(ally->属性修正_全局速度, 1);
  EXPECT_EQ(other_row->属性修正_全局速度, 1);
}

TEST_F(SpecialZombieTest, MagicianConjuresOnlyIfItDiesInItsHat) {
  struct Case {
    float damage;
    DamageKind kind;
    bool lucky_dip;
    bool conjures;
  };
  constexpr DamageKind magic{元素, 魔法, 直线弹药};
  // Small thorn hits let it conjure and small magic hits do not; one huge thorn hit does not
  // either. Under the challenge tag even the huge magic hit ends in a conjuring.
  for (const Case& c : {Case{100, thorn, false, true}, Case{100, magic, false, false}, Case{1800, thorn, false, false},
                        Case{1800, magic, true, true}}) {
    // The count below covers the whole world, so the zombie conjured in the first case must be
    // gone before the second expects none.
    use_lawn("lawn");
    if (c.lucky_dip) level().挑战关卡标签 = "随机大作战";
    const Ref<Unit> plant = dummy_plant(3, 7);
    const Ref<Unit> magician = place("魔术师僵尸", 3, 5);
    // After these two frames the blows fall back to back with no frame between them, until the
    // magician is dead.
    run_frames(2);
    while (magician->alive()) hurt(magician, c.damage, c.kind);
    ASSERT_TRUE(vanishes(magician));
    EXPECT_EQ(std::ranges::count(world().find_all<Unit>(), true, &Unit::魔术师僵尸), c.conjures);
    // The same trick stuns the plant two units behind the magician, so both effects must come
    // together or not at all.
    EXPECT_EQ(plant->状态_眩晕 > 0, c.conjures);
  }
}

TEST_F(SpecialZombieTest, AJarsMagicianTurnsStraightIntoAnotherZombie) {
  const Ref<Unit> magician = place("随机_魔术师僵尸", 3, 5);
  magician->生命值_当前值 = 0;
  ASSERT_TRUE(vanishes(magician, 2));
  // The replacement is the one unit in the world, and it must keep the row of the zombie it came
  // from.
  ASSERT_EQ(world().find_all<Unit>().size(), 1u);
  EXPECT_EQ(world().find_all<Unit>().front()->判断_行, 3);
}

TEST_F(SpecialZombieTest, SneakingImpShowsItselfOnlyToEat) {
  const Ref<Unit> plant = dummy_plant(3, 4);
  const Ref<Unit> imp = place("潜行小鬼", 3, 7);
  run_seconds(1);
  EXPECT_TRUE(imp->特性_无法被单位检测);
  ASSERT_TRUE(gets_hurt(plant));
  // One frame for the imp to drop its cover after the bite.
  run_frames(1);
  EXPECT_FALSE(imp->特性_无法被单位检测);
}

TEST_F(SpecialZombieTest, AHeldSneakingImpStandsInSight) {
  const Ref<Unit> imp = place("潜行小鬼", 3, 7);
  run_seconds(1);
  imp->状态_无法移动 = true;
  run_frames(3);
  EXPECT_EQ(imp->状态机_状态, Name("stand"));
  EXPECT_FALSE(imp->特性_无法被单位检测);
}

TEST_F(SpecialZombieTest, ARestoredImpDropsItsArmAgainButNotItsHead) {
  const Ref<Unit> imp = place("潜行小鬼", 3, 7);
  imp->无尽创建 = true;
  // A living imp would lose both parts here. The restored one must still drop an arm, while its
  // head has to vanish without leaving a piece.
  imp->生命值_当前值 = imp->生命值_临界值;
  run_frames(2);
  EXPECT_EQ(instances("Dl_潜行小鬼_胳膊").size(), 1u);
  EXPECT_TRUE(instances("Dl_潜行小鬼_头部").empty());
}

TEST_F(SpecialZombieTest, DragonImpBurnsAPlantButPassesALowOne) {
  const Ref<Unit> low = dummy_plant(3, 6);
  low->判断_碰撞类型 = 低矮;
  const Ref<Unit> plant = dummy_plant(3, 1.5f);
  const Ref<Unit> imp = place("火龙小鬼", 3, 8);
  ASSERT_TRUE(gets_hurt(plant));
  // One burn ended the wait, and two more fit into the three seconds.
  run_seconds(3);
  EXPECT_EQ(lost_health(plant), 3 * imp->攻击_伤害值);
  EXPECT_EQ(lost_health(low), 0);
}

TEST_F(SpecialZombieTest, ShyGhostFollowsThePointerAndBitesTheLastEnemyAhead) {
  const Ref<Unit> upper = dummy_plant(1, -6);
  const Ref<Unit> lower = dummy_plant(5, -11);
  const Ref<Unit> behind = dummy_plant(5, 9);
  const Ref<Unit> ghost = place("害羞鬼", 3, 0);
  // Set by hand, so the ghost starts from a known row before the pointer calls it to another
  // height.
  ghost->判断_行 = 3;
  input().feed_move(world_to_screen({5, 2}));
  run_seconds(2);
  EXPECT_NEAR(ghost->position().x, 5, 0.01f);
  // Following the pointer costs about one health a second.
  EXPECT_NEAR(lost_health(ghost), 2, 0.1f);
  // Seen from the ghost at 5, the target is the enemy farthest to the left, even though it is in
  // another row. The plant at 9 is behind it and does not count.
  EXPECT_GT(lost_health(lower), 0);
  EXPECT_EQ(lost_health(upper) + lost_health(behind), 0);
}

TEST_F(SpecialZombieTest, ShyGhostWaitsAndKeepsWhileThePointerIsOffTheLawn) {
  const Ref<Unit> ghost = place("害羞鬼", 3, 0);
  ghost->判断_行 = 3;
  // The pointer has moved beyond the lawn's left edge, so the ghost neither follows nor pays
  // health for it.
  input().feed_move(world_to_screen({-9.5f, 2}));
  run_seconds(2);
  EXPECT_NEAR(ghost->position().x, 0, 0.01f);
  EXPECT_EQ(lost_health(ghost), 0);
}

TEST_F(SpecialZombieTest, PharaohBlessesThreeAlliesAheadAndShattersOnce) {
  const Ref<Unit> pharaoh = place("法老王僵尸", 3, 6);
  const Ref<Unit> behind = dummy_zombie(3, 9);
  // One ally more than it can bless, so that the limit of three shows.
  for (const float x : {4.0f, 2.0f, 0.0f, -2.0f}) dummy_zombie(3, x);
  ASSERT_TRUE(reaches_state(pharaoh, "attack"));
  ASSERT_TRUE(reaches_state(pharaoh, "stand"));
  EXPECT_EQ(std::ranges::count_if(units("dummy_zombie"), [](Unit* ally) { return ally->状态_法老王BUFF > 0; }), 3);
  EXPECT_EQ(instances("Tx_特效_法老王Buff").size(), 3u);
  EXPECT_EQ(behind->状态_法老王BUFF, 0);
  EXPECT_EQ(pharaoh->position().x, 6);

  hurt(pharaoh, 0.7f * pharaoh->生命值_上限值);
  run_frames(1);
  // 70 percent of its health gone puts the coffin lid at its second damaged look while the pharaoh
  // is still standing.
  EXPECT_EQ(pharaoh->Data_Arm->display("棺材盖1"), 2);
  hurt(pharaoh, 5000);
  EXPECT_TRUE(vanishes(pharaoh, 2));
  // A single copy of the piece shows that the shattering ran once, even though the last blow went
  // far past zero.
  EXPECT_EQ(instances("Dl_法老王僵尸_碎片6").size(), 1u);
}

TEST_F(SpecialZombieTest, ZRayKeepsItsTargetOutOfPhaseAndStillStrikesIt) {
  const Ref<Unit> plant = dummy_plant(3, 1.5f);
  const Ref<Unit> gunner = place("Z射线僵尸", 3, 8);
  ASSERT_TRUE(gets_hurt(plant));
  run_seconds(3.5f);
  EXPECT_EQ(lost_health(plant), 3 * gunner->攻击_伤害值);
  // The plant is hidden from unit detection at the end, yet the three hits above landed. The
  // gunner must therefore hold on to its target and not search for it anew.
  EXPECT_TRUE(plant->特性_无法被单位检测);
  EXPECT_GT(gunner->position().x, 6);
}

TEST_F(SpecialZombieTest, ClownBlowsUpThreeRowsEvenWithoutItsHead) {
  const Ref<Unit> target = dummy_plant(3, 4);
  const Ref<Unit> beside = dummy_plant(4, 9);
  const Ref<Unit> far = dummy_plant(5, 4);
  const Ref<Unit> clown = place("小丑盒子僵尸", 3, 7);
  // Copied now, because the clown is gone by the time the losses are compared.
  const float damage = clown->攻击_伤害值;
  ASSERT_TRUE(reaches_state(clown, "attack"));
  // The head comes off after the box has started, and the explosion must go ahead all the same.
  clown->生命值_当前值 = clown->生命值_临界值;
  ASSERT_TRUE(vanishes(clown, 3));
  EXPECT_EQ(lost_health(target), damage);
  EXPECT_EQ(lost_health(beside), damage);
  EXPECT_EQ(lost_health(far), 0);
}

TEST_F(SpecialZombieTest, AClownOnTheTopRowBlastsFlyersBelowButNotWhatDigs) {
  const Ref<Unit> target = dummy_plant(1, 4);
  const Ref<Unit> flying = dummy_plant(2, 4.5f);
  flying->判断_碰撞类型 = 飞行;
  const Ref<Unit> digging = dummy_plant(1, 4.5f);
  digging->判断_碰撞类型 = 地底;
  // Row 1 has no row above it, so the blast must cope with a missing neighbour and still reach row
  // 2.
  const Ref<Unit> clown = place("小丑盒子僵尸", 1, 7);
  ASSERT_TRUE(vanishes(clown, 20));
  EXPECT_GT(lost_health(target), 0);
  EXPECT_EQ(lost_health(flying), lost_health(target));
  EXPECT_EQ(lost_health(digging), 0);
}

TEST_F(SpecialZombieTest, CaravanCrushesAgainAfterBeingStoppedAndBurnsAtAQuarter) {
  const Ref<Unit> plant = dummy_plant(3, 4);
  plant->判断_碰撞类型 = 伏地;
  const Ref<Unit> caravan = place("大篷车僵尸", 3, 8);
  ASSERT_TRUE(gets_hurt(plant));
  afflict(caravan, "沙子", 1);
  ASSERT_TRUE(reaches_state(caravan, "stand", 0.1f));
  const float crushed = lost_health(plant);
  run_seconds(2);
  // One of the two seconds goes to the sand. The other is spent crushing, which costs about one
  // full damage value, so that value works out per second.
  EXPECT_NEAR(lost_health(plant) - crushed, caravan->攻击_伤害值, 50);

  // Exactly a quarter already counts as the last stage, and the caravan burns out from there.
  caravan->生命值_当前值 = caravan->生命值_上限值 / 4;
  ASSERT_TRUE(reaches_state(caravan, "death", 0.1f));
  ASSERT_TRUE(vanishes(caravan));
  EXPECT_EQ(instances("Dl_大篷车僵尸_碎片1").size(), 1u);
}

TEST_F(SpecialZombieTest, NoCaravanCrushesWhatFliesDigsOrCannotBeTouched) {
  // Three collision types the wheels must pass by, each on a lawn of its own; a failure prints the
  // type's number.
  for (const auto height : {飞行, 地底, 无}) {
    use_lawn("lawn");
    const Ref<Unit> plant = dummy_plant(3, 4);
    plant->判断_碰撞类型 = height;
    place("大篷车僵尸", 3, 6);
    run_seconds(4);
    EXPECT_EQ(lost_health(plant), 0) << static_cast<int>(height);
  }
}

TEST_F(SpecialZombieTest, ABurningCaravanDoesNotStrikeSpikesDuringAPause) {
  key::开关特效.set(1);
  const Ref<Unit> spikes = dummy_plant(3, 4);
  spikes->特性_扎破轮胎 = true;
  const Ref<Unit> caravan = place("大篷车僵尸", 3, 6.5f);
  // It is burning from the start, so its first contact with the spikes comes during its death.
  caravan->生命值_当前值 = caravan->生命值_上限值 / 4;
  ASSERT_TRUE(gets_hurt(spikes));
  set_speed(0);
  run_seconds(1);
  // Exactly one strike in total: the paused second must not add another.
  EXPECT_EQ(lost_health(spikes), caravan->攻击_伤害值);
}

TEST_F(SpecialZombieTest, BurstTyresStopACaravanAndTheHundredAndFirstEarnsTheAchievement) {
  // One short of 100, so the first caravan fills the counter and the second finds it full.
  key::成就_钢刺医生_判定.set(99);
  for (const bool earned : {false, true}) {
    const Ref<Unit> caravan = place("大篷车僵尸", 3, 8);
    run_seconds(1);
    // Stands in for the spikes and must stop the caravan on the spot, before it reaches its
    // standing state.
    caravan->状态机_状态 = "bt";
    const float x = caravan->position().x;
    ASSERT_TRUE(reaches_state(caravan, "stand_bt"));
    ASSERT_TRUE(reaches_state(caravan, "death", 20));
    EXPECT_EQ(caravan->position().x, x);
    // The counter stays at 100 on the second round, which is when the achievement is granted.
    EXPECT_EQ(key::成就_钢刺医生_判定.get(), 100);
    EXPECT_EQ(key::成就_钢刺医生.on(), earned);
  }
}

}  // namespace
}  // namespace lawn
