// The lily, the blockers, the boosters, the mushrooms of the night and the units of particular modes.

#include <set>

#include "core/pickup.h"
#include "core/rows.h"
#include "engine/animation/armature.h"
#include "tests/support/battle_test.h"

namespace lawn {
namespace {

// Adds a bite without a real biter and a way to take suns one by one, so that tests can choose who
// bites and can compare payments in order.
class UtilityPlants : public BattleTest {
 protected:
  // Deals a single point, so the victim reacts to the kind of damage and hardly to its amount.
  // Distance plays no part, since biter and victim are passed in directly.
  static void bite(Unit* biter, Unit* victim) {
    输出::输出_伤害(biter->object(), victim->object(), 1, {切割, 物理, 啃食近战});
  }

  /// The value of the next sun to appear, or -1.
  int next_sun(float seconds) {
    if (!run_until([] { return !instances("Qz_阳光").empty(); }, seconds)) return -1;
    Object* sun = instances("Qz_阳光").front();
    const int value = sun->get<Pickup>()->阳光值;
    // The sun is removed and a frame run, so the next call cannot find the same one again. It is
    // never collected, so the level's currency is not credited by this.
    sun->destroy();
    run_frames(1);
    return value;
  }
};

TEST_F(UtilityPlants, LilyKeepsItsRidersAfloatUntilItIsGone) {
  use_lawn("pool_lawn");
  Ref<Unit> lily = place("睡莲", 3, -6);
  run_frames(2);
  EXPECT_TRUE(lily->特性_不能被铲掉);
  Ref<Unit> rider = dummy_plant(3, -6), swimmer = dummy_plant(3, -6), eaten = dummy_plant(3, -6);
  // This is the one difference between the swimmer and the rider, and it decides which of them
  // outlives the lily.
  swimmer->特性_天生可下水 = true;
  run_seconds(1);
  ASSERT_TRUE(rider);
  EXPECT_EQ(lily->状态机_状态, "cz");
  EXPECT_EQ(lily->判断_厚度, -0.5f);

  // One rider vanishes before the lily does, so the lily must cope with a passenger that no longer
  // exists.
  eaten->object().destroy();
  run_frames(1);
  lily->生命值_当前值 = 0;
  run_frames(3);
  EXPECT_FALSE(rider);
  EXPECT_TRUE(swimmer);
}

TEST_F(UtilityPlants, LilyLetsGoOfRidersThatLeaveOrDie) {
  use_lawn("pool_lawn");
  Ref<Unit> lily = place("睡莲", 3, -6);
  Ref<Unit> eaten = dummy_plant(3, -6), leaver = place("高坚果", 3, -6);
  run_frames(2);
  // The tall nut gives the ridden lily another state than the plain "cz" that dummies alone bring
  // about.
  EXPECT_EQ(lily->状态机_状态, "cz_fz");
  eaten->object().destroy();
  // A shift of 1.1 is enough to leave the lily. With the other rider dead it must return to
  // "stand" and to its unridden thickness, and the leaver's height must drop to 0.
  leaver->object().translate({1.1f, 0});
  run_frames(2);
  EXPECT_EQ(lily->状态机_状态, "stand");
  EXPECT_EQ(lily->判断_厚度, 0.5f);
  EXPECT_EQ(leaver->判断_高度, 0);
}

TEST_F(UtilityPlants, HealingMendsTheTallNutsShellButNotItsFaceNorTheBarricade) {
  Ref<Unit> nut = place("高坚果", 1, 0), barricade = place("路障", 2, 0);
  // The order matters: the walls are worn to 30% first, and the second pass heals them, so a
  // display still at 2 then shows damage that does not mend.
  for (const float share : {0.3f, 1.0f}) {
    for (Unit* wall : {nut.get(), barricade.get()}) wall->生命值_当前值 = wall->生命值_上限值 * share;
    run_frames(2);
    EXPECT_EQ(nut->Data_Arm->display("身体1"), share < 1 ? 2 : 0);
    EXPECT_EQ(nut->Data_Arm->display("眼睛"), 2);
    EXPECT_EQ(barricade->Data_Arm->display("路障"), 2);
  }
}

TEST_F(UtilityPlants, BookLeavesStrengthenMagicUnits) {
  for (const int row : {1, 2, 3}) place("魔法书叶", row, -11);
  Ref<Unit> mage = dummy_plant(5, 0);
  mage->种族_魔法 = true;
  mage->攻击_伤害值 = 100;
  run_seconds(1.2f);
  // Each of the three books adds 25 to the base of 100, giving 175. Compounding 1.25 three times
  // would give about 195.
  EXPECT_FLOAT_EQ(mage->攻击_伤害值, 175);
}

TEST_F(UtilityPlants, CharmMushroomTurnsOneBiterAndOnlyWhileAwake) {
  Ref<Unit> sleeper = place("魅惑菇", 1, 0), mushroom = place("魅惑菇", 2, 0);
  // This flag keeps the second mushroom awake, while the one in row 1 stays asleep and must not
  // charm its biter.
  mushroom->特性_使用咖啡豆 = true;
  Ref<Unit> other = dummy_zombie(1, 5), immune = dummy_zombie(1, 6), zombie = place("普通僵尸", 2, 2);
  immune->特性_免疫食物中毒 = true;
  run_frames(1);
  bite(other, sleeper);
  // An immune biter must neither turn nor use up the charm, which is still there for the walking
  // zombie.
  bite(immune, mushroom);
  ASSERT_TRUE(run_until([&] { return !mushroom; }, 6));
  const float x = zombie->position().x;
  run_seconds(3);
  // A charmed zombie turns round, so its x grows where an enemy's would shrink.
  EXPECT_GT(zombie->position().x, x);
  EXPECT_EQ(zombie->判断_阵营, 1);
  EXPECT_EQ(other->判断_阵营, 2);
  EXPECT_EQ(immune->判断_阵营, 2);
}

TEST_F(UtilityPlants, SunMushroomSleepsByDayAndGrowsTwiceOnceWoken) {
  Ref<Unit> mushroom = place("阳光菇", 3, 0);
  EXPECT_EQ(next_sun(25), -1);
  // Setting the state by hand wakes the mushroom, which gave no sun in the 25 seconds before.
  mushroom->状态机_状态 = "xl";
  std::vector<int> values;
  for (int sun = 0; sun < 28; ++sun) {
    const int value = next_sun(25);
    // Only changes of value are kept, so 28 suns shrink to one entry per stage. A fall back to an
    // earlier value would add an entry and fail.
    if (values.empty() || value != values.back()) values.push_back(value);
  }
  EXPECT_EQ(values, (std::vector{15, 25, 50}));
  // Two growths of 1.3 each give 1.3 * 1.3 = 1.69.
  EXPECT_NEAR(mushroom->属性修正_尺寸, 1.69f, 1e-4);
  EXPECT_EQ(mushroom->判断_碰撞类型, 地面);
}

TEST_F(UtilityPlants, VerbenaIsSetOffByThreeRowsAndServesFive) {
  place("美人樱", 3, 0);
  // None of these may set the verbena off: one is two rows away, one gets its male flag cleared
  // below, and one is a verbena itself.
  Ref<Unit> far = dummy_plant(5, 0), sexless = dummy_plant(3, 2), rival = place("美人樱", 3, -2);
  sexless->判断_雄性 = false;
  run_seconds(5);
  EXPECT_EQ(far->状态_美人樱BUFF, 0);
  // A plant in the next row is the trigger. The one in row 5, too far to cause the effect, must
  // then receive it as well.
  dummy_plant(4, 0);
  run_seconds(2);
  EXPECT_GT(far->状态_美人樱BUFF, 4);
  EXPECT_EQ(sexless->状态_美人樱BUFF, 0);
  EXPECT_EQ(rival->状态_美人樱BUFF, 0);
}

TEST_F(UtilityPlants, OrchidKeepsItsNeighboursQuickUnderOneOverlay) {
  place("蝴蝶兰", 3, 0);
  Ref<Unit> near = dummy_plant(2, 2.5f), far = dummy_plant(1, 0);
  run_seconds(3);
  // Three seconds let the first effect arrive, and from then on it must be renewed before it runs
  // out.
  EXPECT_FALSE(run_until([&] { return near->状态_蝴蝶兰加速 <= 0; }, 15));
  // Renewals over 18 seconds must reuse the overlay and not stack new ones.
  EXPECT_EQ(instances("Tx_特效_蝴蝶兰Buff").size(), 1u);
  EXPECT_EQ(far->状态_蝴蝶兰加速, 0);
}

TEST_F(UtilityPlants, TilesServeOnlyTheirOwnKindInReach) {
  Ref<Unit> field = place("豌豆田", 1, 0), pea = place("豌豆射手", 1, 0), beside = place("豌豆射手", 1, 2.5f);
  place("鲜血花圈", 3, 0);
  Ref<Unit> driven = dummy_plant(3, 2.5f), spared = dummy_plant(3, -2.5f), other_row = dummy_plant(4, 0);
  // The label alone exempts this plant, which is as far from the circle as the driven one.
  spared->标签 = "宅宅萝卜";
  run_seconds(5);
  EXPECT_EQ(pea->属性修正_攻击速度, 1.25f);
  EXPECT_EQ(beside->属性修正_攻击速度, 1);
  EXPECT_EQ(field->判断_厚度, 0);
  EXPECT_EQ(driven->属性修正_全局速度, 4);
  EXPECT_EQ(lost_health(spared) + lost_health(other_row), 0);
  pea->object().destroy();
  run_seconds(1.5f);
  // The field has no thickness while a pea stands on it and gets 0.25 back once the pea is gone.
  EXPECT_EQ(field->判断_厚度, 0.25f);
}

TEST_F(UtilityPlants, LampLightsByTouchAtOnceAndByPulseAllAround) {
  Ref<Unit> lamp = place("路灯花", 3, 0);
  Ref<Unit> touching = dummy_zombie(3, 0.5f), fog = dummy_zombie(2, -4), far = dummy_zombie(3, 4.2f);
  fog->特性_非实体单位 = true;
  run_frames(3);
  EXPECT_GT(touching->状态_照射, 0);
  EXPECT_EQ(fog->状态_照射, 0);
  EXPECT_EQ(lamp->状态机_状态, "cd");
  // Left to count down, 10 would still be well above 3 after 1.2 seconds, so the check below
  // proves that the pulse overwrites a longer time.
  touching->状态_照射 = 10;
  run_seconds(1.2f);
  EXPECT_LE(touching->状态_照射, 3);
  // The fog, 4 units away in the next row, was dark after three frames, so the pulse and not the
  // touch has lit it.
  EXPECT_GT(fog->状态_照射, 2);
  EXPECT_EQ(far->状态_照射, 0);
  EXPECT_EQ(lamp->状态机_状态, "stand");
}

TEST_F(UtilityPlants, TastyRadishSellsABiteAndDrawsInThreeRows) {
  place("鲜美萝卜", 3, 0);
  Ref<Unit> eater = dummy_zombie(3, -3), neighbour = dummy_zombie(2, 3), boss = dummy_zombie(4, 3);
  neighbour->移动_移动速度 = boss->移动_移动速度 = 1;
  boss->判断_Boss = true;
  EXPECT_EQ(next_sun(4), 20);
  run_seconds(2);
  EXPECT_GT(eater->状态_吃了宅宅萝卜, 0);
  EXPECT_EQ(neighbour->状态_吃了宅宅萝卜, 0);
  // The neighbour is drawn from row 2 into the radish's row, while the boss keeps its own.
  EXPECT_EQ(neighbour->判断_行, 3);
  EXPECT_EQ(boss->判断_行, 4);
}

TEST_F(UtilityPlants, TastyRadishDrainsAnEaterThatCannotBite) {
  Ref<Unit> radish = place("鲜美萝卜", 3, 0), eater = dummy_zombie(3, 2);
  eater->状态_无法攻击 = true;
  // The bound also admits -1, the result when no sun appears at all.
  EXPECT_LE(next_sun(4), 1);
  EXPECT_GT(eater->状态_鲜血花圈, 900);
  // A negative loss is a gain: the radish ends 100 above its full health.
  EXPECT_EQ(lost_health(radish), -100);
}

TEST_F(UtilityPlants, EachJarHoldsOneSurpriseThatMatchesItsLabel) {
  std::set<int> labels;
  for (int round = 0; round < 20; ++round) {
    Ref<Unit> jar = place("罐子", 3, 0);
    run_frames(1);
    // The label's display number doubles as the index into the contents below, so their order must
    // match the pictures.
    const int label = jar->Data_Arm->display("图标");
    labels.insert(label);
    jar->生命值_当前值 = 0;
    run_frames(2);
    EXPECT_FALSE(jar);
    const Name contents[] = {"Obj_樱桃炸弹", "Qz_阳光", "Obj_随机_魔术师僵尸"};
    for (int kind = 0; kind < 3; ++kind) {
      EXPECT_EQ(instances(contents[kind]).size(), kind == label ? 1u : 0u);
      // What came out is removed, so the next round counts only its own jar's contents.
      for (Object* released : instances(contents[kind])) released->destroy();
    }
  }
  // All three labels must turn up in 20 rounds. With equal odds, one would be missing in roughly 1
  // run of 1100.
  EXPECT_EQ(labels.size(), 3u);
}

TEST_F(UtilityPlants, AJarsZombieComesOutAsAnEnemy) {
  Ref<Unit> jar;
  // Jars are replaced until one bears the zombie's label, since the label cannot be chosen from
  // here.
  do {
    if (jar) jar->object().destroy();
    jar = place("罐子", 3, 0);
    run_frames(1);
  } while (jar->Data_Arm->display("图标") != 2);
  jar->生命值_当前值 = 0;
  run_seconds(4);
  // The spawned placeholder must have given way to a real zombie, which is then searched for by
  // camp because its kind is random.
  EXPECT_TRUE(instances("Obj_随机_魔术师僵尸").empty());
  const Unit* zombie = gather_row(3).find([](const Unit& unit) { return unit.alive() && unit.判断_阵营 == 2; });
  ASSERT_TRUE(zombie);
  EXPECT_EQ(zombie->判断_前进方向, -1);
}

TEST_F(UtilityPlants, RandomSeedBecomesSomethingFromThePool) {
  // With a single card in the pool, the random choice has only one possible result.
  author("pool: {children: {card: {extends: 卡_高坚果}}}");
  Object& pool = make("pool");
  pool.set_active(false);
  level().UI_随机_总选卡框 = pool;
  Ref<Unit> seed = place("随机_小种子", 3, 0);
  ASSERT_TRUE(run_until([&] { return !seed; }, 5));
  EXPECT_EQ(units("高坚果").size(), 1u);
}

TEST_F(UtilityPlants, BrainPaysOnArrivalAndScoresOnceWhenEaten) {
  Ref<Unit> brain = place("脑子", 3, 0);
  EXPECT_EQ(next_sun(1), 100);
  place("普通僵尸", 3, 1);
  ASSERT_TRUE(run_until([&] { return !brain; }, 6));
  // Exactly 1 also rules out a second score for further bites or for the frame of death.
  EXPECT_EQ(level().无尽3每波分数, 1);
}

}  // namespace
}  // namespace lawn
