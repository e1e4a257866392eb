/*
 * Checks plants that serve others: makers of sun, auras that mark their neighbours, a king who
 * posts guards, and menders. The tests surround a giver with dummies that differ in one respect,
 * such as distance, row, camp or trait, and read the status timers and counters left on them.
 * Counting the effect or sun objects shows how many were really served, and long waits let sun
 * reach the stock before it is counted.
 */
#include <cmath>

#include "core/pickup.h"
#include "plants/soul_light.h"
#include "tests/plants/shooter_test.h"

namespace lawn {
namespace {

class GiverTest : public ShooterTest {
 protected:
  // The caller names the trait by a pointer to member, so one helper makes sunflowers, knights and
  // brawlers out of plain dummies.
  Ref<Unit> ally(int row, float x, bool Unit::*trait) {
    const Ref<Unit> plant = dummy_plant(row, x);
    (*plant).*trait = true;
    return plant;
  }
};

TEST_F(GiverTest, TwinsMakeTwoSunsAndHurryTheirOwnCampsOtherSunflowers) {
  const Ref<Unit> twins = ready_plant("双子向日葵");
  const Ref<Unit> distant = ally(1, 9, &Unit::种族_向日葵), rival = ally(3, 2, &Unit::种族_向日葵);
  rival->判断_阵营 = 2;
  run_seconds(1);
  EXPECT_EQ(instances("Qz_阳光").size(), 2);
  // Distance does not matter here: this sunflower is two rows away at the far end, while the much
  // closer rival gets nothing because of its camp.
  EXPECT_GT(distant->状态_双子向日葵BUFF, 11);
  EXPECT_EQ(rival->状态_双子向日葵BUFF, 0);
  EXPECT_EQ(twins->状态_双子向日葵BUFF, 0);
}

TEST_F(GiverTest, TwinsFacingLeftDropTheirFirstSunOnTheRight) {
  const Ref<Unit> twins = place("双子向日葵", 3, 0);
  twins->判断_前进方向 = -1;
  // A full interval makes the twins produce at once.
  twins->攻击_间隔 = twins->攻击_间隔上限;
  ASSERT_TRUE(run_until([&] { return instances("Qz_阳光").size() == 2; }, 2));
  const std::vector<Object*> suns = instances("Qz_阳光");
  EXPECT_NEAR(suns[0]->position().x, 0.5f, 0.1f);
  EXPECT_NEAR(suns[1]->position().x, -0.5f, 0.1f);
}

TEST_F(GiverTest, AGhostSunflowerIsSpentAfterTwentySuns) {
  const Ref<Unit> ghost = place("幽灵向日葵", 3, 0);
  ghost->攻击_间隔上限 = 0.5f;
  ASSERT_TRUE(run_until([&] { return !ghost; }, 40));
  run_seconds(10);
  EXPECT_EQ(level().资源_阳光, 20 * 50);
}

TEST_F(GiverTest, AGhostSunflowerPaysTheSquareOfTheCrowdThatItRekindles) {
  const Ref<Unit> ghost = place("幽灵向日葵", 3, 0);
  const Ref<Unit> first = place("灵魂南瓜罩", 3, 2.5f), second = place("灵魂南瓜罩", 2, -2.5f);
  const Ref<Unit> distant = place("灵魂南瓜罩", 3, 5);
  run_frames(2);
  for (const Ref<Unit>& pumpkin : {first, second, distant}) {
    SoulLight& light = *pumpkin->object().get<SoulLight>();
    light.灵魂 = 20;
    light.透明度 = 0.3f;
  }
  // Fading ghosts flicker, and only those that are dim at that moment count.
  ASSERT_TRUE(run_until([&] { return first->升级等级 == 1; }, 15));
  ASSERT_TRUE(reaches_state(ghost, "stand", 3));
  EXPECT_EQ(second->升级等级, 1);
  EXPECT_EQ(distant->升级等级, 0);
  // The price is half the square of the number rekindled: two cost 2 of the 10 souls, and a third
  // would have raised it to 4.5. The distant pumpkin lies out of reach and is not counted.
  EXPECT_EQ(ghost->object().get<SoulLight>()->灵魂, 10 - 0.5f * 2 * 2);
}

TEST_F(GiverTest, AnInfusedGhostSunflowerStillProducesAfterALongPause) {
  const Ref<Unit> ghost = place("幽灵向日葵", 3, 0);
  afflict(ghost, "灵魂充盈", 1);
  run_frames(2);
  set_speed(0);
  run_frames(300);
  // No time passes in a paused frame. A speed worked out by dividing by that time would turn
  // infinite or undefined and could not recover once play resumes.
  EXPECT_TRUE(std::isfinite(ghost->属性修正_全局速度));
  set_speed(1);
  EXPECT_TRUE(reaches_state(ghost, "attack", 15));
}

TEST_F(GiverTest, AWreathHidesItsPlantFromZombiesAndThornsStillReachIt) {
  const Ref<Unit> plant = dummy_plant(3, 0), neighbour = dummy_plant(3, -2.5f), far = dummy_plant(3, -5);
  place("全息花圈", 3, 0);
  const Ref<Unit> walker = place("普通僵尸", 3, 2);
  // The walker comes from the right and meets the hidden plant first, yet has to pass it and bite
  // the neighbour behind.
  ASSERT_TRUE(gets_hurt(neighbour, 15));
  EXPECT_EQ(lost_health(plant), 0);
  walker->object().destroy();
  place("反伤荆棘", 3, 0);
  run_seconds(10);
  EXPECT_GT(plant->状态_反伤, 0);
  EXPECT_EQ(far->状态_反伤, 0);
  EXPECT_EQ(instances("Tx_特效_反伤Buff").size(), 2);
}

TEST_F(GiverTest, PrincessesStackUpToThreeOverBothCamps) {
  const Ref<Unit> knight = ally(1, 5, &Unit::种族_骑士), brawler = ally(5, -5, &Unit::判断_近战);
  const Ref<Unit> far = ally(3, 6, &Unit::种族_骑士);
  ready_plant("公主向日葵");
  run_seconds(2);
  EXPECT_EQ(knight->状态_公主向日葵状态, 1);
  EXPECT_EQ(brawler->状态_公主向日葵状态, 1);
  EXPECT_EQ(far->状态_公主向日葵状态, 0);
  for (int row = 1; row <= 3; ++row) place("公主向日葵", row, -10)->判断_阵营 = 2;
  run_seconds(10);
  // Four princesses now stand on the lawn, three of them in the other camp, and the count stops at
  // 3.
  EXPECT_EQ(knight->状态_公主向日葵状态, 3);
  EXPECT_EQ(instances("Tx_特效_公主向日葵Buff").size(), 2);
}

TEST_F(GiverTest, KnightsAvengeAPrincessUnlessSheWasDugUp) {
  const Ref<Unit> knight = ally(1, 2, &Unit::种族_骑士), brawler = ally(3, 2, &Unit::判断_近战);
  // The dug-up princess has to come first, as a rage left over from the other case would still be
  // running.
  for (const bool dug_up : {true, false}) {
    const Ref<Unit> princess = place("公主向日葵", 3, 0);
    run_frames(2);
    princess->铲除 = dug_up;
    princess->生命值_当前值 = 0;
    run_frames(2);
    EXPECT_EQ(knight->状态_骑士狂暴 > 7, !dug_up);
  }
  EXPECT_EQ(brawler->状态_骑士狂暴, 0);
}

TEST_F(GiverTest, AKingPostsGuardsOnFreeGroundOnlyAndNotWhenRestored) {
  use_lawn("pool_lawn");
  dummy_plant(2, 1.5f);
  place("南瓜罩", 2, -3.5f);
  place("国王菇", 2, -1);
  place("国王菇", 6, -11)->无尽创建 = true;
  run_frames(2);
  const std::vector<Unit*> guards = units("侍卫菇");
  // The king in row 2 has a plant on his right and the pool below, which leaves the cell above and
  // the one on his left, where a mere pumpkin shell does not count as taken. The restored king in
  // row 6 adds none.
  ASSERT_EQ(guards.size(), 2);
  EXPECT_EQ(guards[0]->position(), Vec2(-3.5f, row_y(2) - 0.5f));
  EXPECT_EQ(guards[1]->position(), Vec2(-1, row_y(1) - 0.5f));
}

TEST_F(GiverTest, AKingRulesOnceACoffeeBeanHasWokenHimAndHimAlone) {
  const Ref<Unit> king = place("国王菇", 3, -1), subject = place("小喷菇", 3, 1.5f);
  run_seconds(8);
  EXPECT_EQ(subject->状态_国王菇BUFF, 0);
  const Ref<Unit> bean = place("咖啡豆", 3, -1);
  EXPECT_TRUE(run_until([&] { return subject->状态_国王菇BUFF > 9; }, 6));
  EXPECT_TRUE(king->特性_使用咖啡豆);
  // The subject is still asleep although the king's influence has reached it, so the bean woke him
  // and nobody else.
  EXPECT_EQ(subject->状态机_状态, "sj");
  EXPECT_FALSE(bean);
}

TEST_F(GiverTest, CottonsMendHealthAndArmourUpToTheMaximum) {
  const Ref<Unit> scratched = dummy_plant(3, 0), fern = place("大盾蕨", 3, 2.5f), other_row = dummy_plant(2, 0);
  scratched->生命值_当前值 -= 100;
  other_row->生命值_当前值 -= 100;
  fern->生命值_当前值 = 100;
  fern->防具_当前值 = 1000;
  ready_plant("天使棉");
  ready_plant("天使棉护卫");
  run_seconds(1.5f);
  EXPECT_EQ(lost_health(scratched), 0);
  EXPECT_EQ(lost_health(other_row), 100);
  // Health and armour both gain 300. The scratched plant lacked only 100 and stops at its maximum,
  // and having no armour it gains none.
  EXPECT_EQ(fern->生命值_当前值, 400);
  EXPECT_EQ(fern->防具_当前值, 1300);
  EXPECT_EQ(scratched->防具_当前值, 0);
  EXPECT_GT(scratched->状态_天使棉BUFF, 6);
  EXPECT_GT(scratched->状态_Z护盾, 0);
}

TEST_F(GiverTest, AnAuraReachesJustItsRangeInItsOwnRowAndNeverItself) {
  struct Aura {
    Name tag;
    float Unit::*status;
  };
  for (const auto& [tag, status] : {Aura{"全息花圈", &Unit::状态_全息花圈}, {"反伤荆棘", &Unit::状态_反伤}}) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    const Ref<Unit> aura = place(tag, 3, 0);
    const float reach = aura->攻击_范围;
    // The range includes its own end: a plant exactly at it is reached, and one 0.01 further is
    // not.
    const Ref<Unit> edge = dummy_plant(3, reach), beyond = dummy_plant(3, -reach - 0.01f), moved = dummy_plant(3, 0.5f);
    for (Unit* ally : {edge.get(), beyond.get(), moved.get()}) {
      ally->种植判断_普通 = true;
      ally->判断_厚度 = 0.5f;
    }
    run_frames(1);
    // The plant was placed in row 3 and only its row field changes, so the aura has to go by that
    // field and not by where the plant stands.
    moved->判断_行 = 2;
    run_seconds(0.5f);
    EXPECT_GT((*edge).*status, 0);
    EXPECT_EQ((*beyond).*status, 0);
    EXPECT_EQ((*moved).*status, 0);
    EXPECT_EQ((*aura).*status, 0);
  }
}

}  // namespace
}  // namespace lawn
