/*
 * Checks mushrooms: sleep by day, growth, hiding, and attacks triggered by something other than an
 * enemy ahead. A mushroom that is merely placed falls asleep by day, while ready_plant keeps it
 * awake, and several tests use that difference for a sleeping control. Setting the state to "xl"
 * wakes a sleeper.
 */
#include "core/keys.h"
#include "engine/animation/armature.h"
#include "tests/plants/shooter_test.h"

namespace lawn {
namespace {

using MushroomTest = ShooterTest;

TEST_F(MushroomTest, SleepersSleepByDayUntilWokenAndOthersNever) {
  struct Case {
    Name tag;
    Name by_day;
  };
  // The second value is the state one frame after planting by day. "sj" marks the sleepers, which
  // begin with "stand" at night. The other two are in the same state by day and by night.
  for (const Case& each : {Case{"小喷菇", "sj"}, Case{"胆小菇", "sj"}, Case{"复仇菇", "sj"}, Case{"侍卫菇", "stand"},
                           Case{"特殊胆小菇", "attack"}}) {
    for (const bool day : {true, false}) {
      use_lawn("lawn");
      battle().游戏属性_白天 = day;
      const Ref<Unit> mushroom = place(each.tag, 3, 0);
      run_frames(1);
      const bool sleeps = each.by_day == "sj";
      EXPECT_EQ(mushroom->状态机_状态, sleeps && !day ? Name("stand") : each.by_day) << each.tag;
      // What follows concerns sleepers by day: they must ignore an enemy in front of them until
      // they are woken.
      if (!sleeps || !day) continue;
      dummy_zombie(3, 6);
      EXPECT_TRUE(catch_shots(1, 4).empty());
      mushroom->状态机_状态 = "xl";
      EXPECT_TRUE(reaches_state(mushroom, "stand", 2)) << each.tag;
    }
  }
}

TEST_F(MushroomTest, ThePuffGrowsTwiceButNotInItsSleep) {
  const Ref<Unit> puff = ready_plant("小喷菇");
  const Ref<Unit> sleeper = place("小喷菇", 1, 0);
  const float damage = puff->攻击_伤害值;
  set_speed(4);
  run_seconds(44);
  // The first growth falls between 44 and 46 seconds at this speed. Checking on both sides catches
  // a growth that comes too early as well as one that is late.
  EXPECT_EQ(puff->判断_碰撞类型, 低矮);
  run_seconds(2);
  EXPECT_EQ(puff->判断_碰撞类型, 地面);
  EXPECT_EQ(puff->攻击_伤害值, 2 * damage);
  run_seconds(100);
  EXPECT_EQ(puff->攻击_伤害值, 4 * damage);
  // Two growth steps of 1.3 give 1.3 * 1.3 = 1.69, while the damage doubles twice to 4 times its
  // start.
  EXPECT_FLOAT_EQ(puff->属性修正_尺寸, 1.69f);
  sleeper->状态机_状态 = "xl";
  dummy_zombie(3, puff->攻击_范围 + 1);
  EXPECT_TRUE(catch_shots(1, 2).empty()) << "its range does not grow";
  // The sleeper was planted at the same time and has just been woken, so its size of 1 shows that
  // sleep does not count towards growth.
  EXPECT_EQ(sleeper->属性修正_尺寸, 1);
}

TEST_F(MushroomTest, TimidOnesHideFromAWalkerCloseAheadInThreeRows) {
  for (const Name tag : {Name("胆小菇"), Name("特殊胆小菇")}) {
    use_lawn("lawn");
    const Ref<Unit> timid = ready_plant(tag);
    // None of these four may frighten it: one is too far ahead, one is behind, one is two rows
    // away and one occupies a cell.
    dummy_zombie(3, 9);
    dummy_zombie(3, -1);
    dummy_zombie(5, 1);
    dummy_zombie(2, 1)->判断_占据格子 = true;
    EXPECT_FALSE(reaches_state(timid, "st", 3));
    const Ref<Unit> close = dummy_zombie(4, 4.5f);
    ASSERT_TRUE(reaches_state(timid, "stand_st", 3));
    EXPECT_EQ(timid->判断_碰撞类型, 低矮);
    // Clears away shots fired before it went into hiding, which would otherwise spoil the next
    // check.
    catch_shots(99, 0.1f);
    EXPECT_TRUE(catch_shots(1, 3).empty());
    close->生命值_当前值 = 0;
    EXPECT_FALSE(catch_shots(1, 3).empty());
    EXPECT_EQ(timid->判断_碰撞类型, 地面);
  }
}

TEST_F(MushroomTest, TheExperimentalTimidOneSpeedsUpUntilItHides) {
  key::开关实验模式.set(2);
  const Ref<Unit> timid = ready_plant("胆小菇");
  dummy_zombie(3, 9);
  catch_shots(40, 80);
  // Forty shots are enough to bring the attack speed to about 6.1 times normal. Hiding resets it,
  // so the next attack starts near 1 again.
  EXPECT_NEAR(timid->Data_Arm->time_scale, 6.1f, 0.35f);
  const Ref<Unit> close = dummy_zombie(3, 2);
  ASSERT_TRUE(reaches_state(timid, "stand_st", 3));
  close->生命值_当前值 = 0;
  ASSERT_TRUE(reaches_state(timid, "attack", 3));
  EXPECT_NEAR(timid->Data_Arm->time_scale, 1, 0.21f);
}

TEST_F(MushroomTest, TheDreamerFiresAtNothingAtTwiceItsInterval) {
  const Ref<Unit> dreamer = place("特殊胆小菇", 3, 0);
  const std::vector<Fired> shots = catch_shots(2);
  ASSERT_EQ(shots.size(), 2u);
  // The time between shots is half the interval plus about 0.3 seconds.
  EXPECT_NEAR(shots[1].time - shots[0].time, dreamer->攻击_间隔上限 / 2 + 0.3f, 0.1f);
}

TEST_F(MushroomTest, TheGuardTurnsToStabAnEnemyJustBehindIt) {
  const Ref<Unit> guard = ready_plant("侍卫菇");
  const Ref<Unit> enemy = dummy_zombie(3, -4.5f);
  EXPECT_FALSE(gets_hurt(enemy, 2));
  // At -4.5 the enemy was out of reach, and one unit closer it can be stabbed. Moving the same
  // enemy keeps everything else equal.
  enemy->object().local_position.x = -3.5f;
  ASSERT_TRUE(gets_hurt(enemy, 1));
  EXPECT_EQ(lost_health(enemy), 2 * guard->攻击_伤害值);
  EXPECT_EQ(guard->判断_当前方向, -1);
  enemy->生命值_当前值 = 0;
  run_frames(1);
  EXPECT_EQ(guard->判断_当前方向, 1);
}

TEST_F(MushroomTest, TheAvengerFiresOnlyWhenAMushroomOfItsRowDies) {
  const Ref<Unit> avenger = ready_plant("复仇菇");
  // Ordinary attacks are switched off, so damage can only come from the reaction to a death. The
  // second avenger, placed without coffee, stays asleep.
  avenger->状态_无法攻击 = true;
  place("复仇菇", 3, -5);
  const Ref<Unit> enemy = dummy_zombie(3, 6);
  const Ref<Unit> friend_in_row = place("小喷菇", 3, -2.5f);
  const Ref<Unit> stranger = place("小喷菇", 2, -2.5f);
  run_seconds(1);
  stranger->生命值_当前值 = 0;
  EXPECT_FALSE(gets_hurt(enemy, 3));
  friend_in_row->生命值_当前值 = 0;
  run_seconds(4);
  // Exactly one hit: the death in row 2 causes none, and the sleeping avenger in the same row adds
  // none.
  EXPECT_EQ(lost_health(enemy), avenger->攻击_伤害值) << "the sleeping one does not join in";
}

}  // namespace
}  // namespace lawn
