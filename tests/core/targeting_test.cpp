/*
 * Checks how a unit finds its targets and how a hit and wear then treat a unit. Gathering collects
 * the units of some rows, passes judges one candidate against a TargetTest, and scan ranks the
 * accepted ones by a Pick and leaves the winner in 判断_当前目标. The fixture keeps one plant as the
 * seeker in row 3 and places zombies around it. The last tests turn to hit, which divides damage
 * between armour and health, and to the wear functions, which report damage stages through a
 * callback.
 */
#include "core/targeting.h"

#include <gmock/gmock.h>

#include "core/hit.h"
#include "core/wear.h"
#include "tests/support/battle_test.h"

namespace lawn {
namespace {

using testing::ElementsAre;

class TargetingTest : public BattleTest {
 protected:
  /// A zombie half a unit thick, level with the plants of its row.
  Ref<Unit> enemy_at(float x, int row = 3) {
    const Ref<Unit> enemy = dummy_zombie(row, x);
    enemy->object().set_position({x, row_y(row) - 0.5f});
    run_frames(1);
    return enemy;
  }

  Unit* picked(Pick pick) {
    // The scan leaves its result in the seeker, so an old target is cleared first; otherwise a
    // scan that finds nothing could look like a success. The seeker stands in row 3 itself and
    // must be filtered out.
    seeker->判断_当前目标 = nullptr;
    scan(*seeker, gather_row(3), pick, [this](const Unit& other) { return &other != seeker.get(); });
    return seeker->判断_当前目标;
  }

  Ref<Unit> seeker = dummy_plant(3, 0);
};

TEST_F(TargetingTest, SidesAndReachesHaveExactEdgesForEitherFacing) {
  struct Case {
    TargetTest test;
    float inside;
    float outside;
  };
  // The reach is 4 * 1.5 = 6, and measuring to the edge adds the zombie's thickness of 0.5, which
  // gives 6.5. A reach given in the test is not scaled by size: 2 + 0.5 = 2.5, where scaling would
  // give 3.5.
  const Case cases[] = {
      {{}, 0, -0.01f},
      {{}, 6, 6.01f},
      {{.side = Side::strictly_ahead}, 0.01f, 0},
      {{.side = Side::ahead_or_touching}, -0.5f, -0.51f},
      {{.side = Side::behind}, -0.51f, -0.5f},
      {{.side = Side::behind_or_level}, -0.5f, -0.49f},
      {{.measure = Measure::to_edge}, 6.5f, 6.51f},
      {{.side = Side::any, .measure = Measure::x_to_edge, .reach = 2}, -2.5f, -2.51f},
  };
  const Ref<Unit> enemy = enemy_at(0);
  seeker->攻击_范围 = 4;
  seeker->属性修正_尺寸 = 1.5f;
  for (const float facing : {1.0f, -1.0f}) {
    seeker->判断_当前方向 = facing;
    for (const Case& each : cases) {
      // Multiplying by the facing mirrors the whole table, so one set of numbers serves both
      // directions.
      enemy->object().local_position.x = facing * each.inside;
      EXPECT_TRUE(passes(*seeker, *enemy, each.test)) << each.inside << " facing " << facing;
      enemy->object().local_position.x = facing * each.outside;
      EXPECT_FALSE(passes(*seeker, *enemy, each.test)) << each.outside << " facing " << facing;
    }
  }
}

TEST_F(TargetingTest, EachConditionRefusesUntilItIsRelaxed) {
  struct Case {
    void (*spoil)(Unit&);
    TargetTest relaxed;
  };
  const Case cases[] = {
      {[](Unit& unit) { unit.判断_阵营 = 1; }, {.camp = Camp::own}},
      {[](Unit& unit) { unit.生命值_当前值 = 0; }, {.health = Health::any}},
      {[](Unit& unit) { unit.判断_碰撞类型 = 飞行; }, {.heights = heights::upright_or_flying}},
      {[](Unit& unit) { unit.判断_行 = 2; }, {.rows = 1}},
      {[](Unit& unit) { unit.特性_无法被单位检测 = true; }, {.hidden_too = true}},
  };
  seeker->攻击_范围 = 4;
  for (const Case& each : cases) {
    const Ref<Unit> enemy = enemy_at(2);
    // The enemy has to pass first, so that the refusal after spoil can only come from the one
    // condition it broke.
    EXPECT_TRUE(passes(*seeker, *enemy, {}));
    each.spoil(*enemy);
    EXPECT_FALSE(passes(*seeker, *enemy, {}));
    EXPECT_TRUE(passes(*seeker, *enemy, each.relaxed));
  }
  // Even with its own camp allowed, a unit does not accept itself.
  EXPECT_FALSE(passes(*seeker, *seeker, {.camp = Camp::own}));
}

TEST_F(TargetingTest, PicksRankTiesAndObstacles) {
  const Ref<Unit> far = enemy_at(8);
  const Ref<Unit> near = enemy_at(4);
  const Ref<Unit> as_near = enemy_at(4);
  const Ref<Unit> grave = enemy_at(1);
  grave->判断_障碍物 = true;
  EXPECT_EQ(picked(Pick::first), far.get());
  EXPECT_EQ(picked(Pick::last), grave.get());
  EXPECT_EQ(picked(Pick::nearest), grave.get());
  // near and as_near are level, and the picks settle the tie in opposite ways: this one keeps the
  // earlier unit, toughest takes the later.
  EXPECT_EQ(picked(Pick::nearest_obstacles_last), near.get());
  EXPECT_EQ(picked(Pick::toughest), as_near.get());
  far->防具_当前值 = 1;
  // Thickness counts towards nearness: the edge of far is now at 8 - 5 = 3, ahead of 3.5 for the
  // two at 4.
  far->判断_厚度 = 5;
  EXPECT_EQ(picked(Pick::toughest), far.get());
  EXPECT_EQ(picked(Pick::nearest_obstacles_last), far.get());
}

TEST_F(TargetingTest, AGatheringKeepsItsOrderWhileTheRowsChange) {
  enemy_at(1, 2);
  enemy_at(2, 4);
  enemy_at(3, 4)->object().destroy();
  enemy_at(4, 5);
  std::vector<float> visited;
  for (Unit& unit : gather_three_rows(3)) {
    visited.push_back(unit.position().x);
    // Every visited unit is moved to row 2, which is visited last. Reading the rows live would
    // meet the seeker and the unit at 2 again; the gathering was fixed beforehand and yields row
    // 3, then 4, then 2. The destroyed unit and the one in row 5 do not appear.
    battle().单位集_删除(unit.判断_行, unit);
    battle().单位集_添加(2, unit);
    EXPECT_EQ(gather_lawn().count([](const Unit&) { return true; }), 4);
  }
  EXPECT_THAT(visited, ElementsAre(0, 2, 1));
}

TEST_F(TargetingTest, AHitTreatsOnlyTheArmourThatItNames) {
  struct Case {
    Armour strikes;
    Armour pierces;
    float armour_lost;
    float health_lost;
  };
  // The armour here is only partial, so naming front changes nothing and it absorbs the 10 as
  // usual. Piercing sends the 10 to health, and striking takes 10 from the armour on top of what
  // it absorbs, hence 20 in the last case.
  for (const Case& each : {Case{Armour::none, Armour::none, 10, 0}, Case{Armour::front, Armour::front, 10, 0},
                           Case{Armour::none, Armour::front_or_partial, 0, 10}, Case{Armour::any, Armour::any, 10, 10},
                           Case{Armour::front_or_partial, Armour::none, 20, 0}}) {
    const Ref<Unit> enemy = enemy_at(2);
    enemy->防具_名称 = "helmet";
    enemy->防具_当前值 = 100;
    enemy->防具_特性_仅局部保护 = true;
    hit(seeker->object(), *enemy,
        {.damage = 10, .kind = {钝伤, 物理, 常规近战}, .strikes = each.strikes, .pierces = each.pierces});
    EXPECT_EQ(100 - enemy->防具_当前值, each.armour_lost);
    EXPECT_EQ(lost_health(enemy), each.health_lost);
    EXPECT_GT(enemy->状态_受伤, 0);
  }
}

TEST_F(TargetingTest, OneWayWearPassesEveryStageAndTwoWayWearHeals) {
  std::vector<int> shown;
  const auto show = [&shown](int stage) { shown.push_back(stage); };
  // The drop from full health to 1 skips no stage, so 1 and 2 are both shown, and healing shows
  // nothing.
  for (const float health : {dummy_health, 1.0f, dummy_health}) {
    seeker->生命值_当前值 = health;
    wear_down_body(*seeker, show);
  }
  EXPECT_THAT(shown, ElementsAre(1, 2));
  shown.clear();
  // Two-way wear reports changes only: the repeated half is silent, full health returns to 0, and
  // the fall to 1 goes straight to stage 2.
  for (const float health : {dummy_health / 2, dummy_health / 2, dummy_health, 1.0f}) {
    seeker->生命值_当前值 = health;
    wear_both_ways(*seeker, show);
  }
  EXPECT_THAT(shown, ElementsAre(1, 0, 2));
}

}  // namespace
}  // namespace lawn
