/*
 * Checks what happens to a unit from its first frame to its death: difficulty, perks and level
 * rules at the start, drowning, knockback and thorns while it lives, and the rewards and new units
 * that follow when it dies. The tests set the level and keys first, create a unit, adjust its
 * fields and only then run a frame, because the adjustments are made when the unit starts.
 * Expected values are written as sums and products that show the order of these steps. Deaths are
 * mostly brought about through the fixture's kill.
 */
#include "tests/support/battle_test.h"

namespace lawn {
namespace {

class UnitTest : public BattleTest {
 protected:
  static Ref<Unit> tagged(Ref<Unit> unit, Name tag) {
    unit->标签 = tag;
    return unit;
  }

  // Destroying alone is not enough for the checks that follow; the extra frame lets the
  // consequences of the death take place.
  void kill(Unit* unit) {
    unit->object().destroy();
    run_frames(1);
  }
};

TEST_F(UnitTest, DifficultyMultipliesZombiesAndAnUnsetOneCountsAsOne) {
  level().更高难度开启 = true;
  for (const int difficulty : {0, 3}) {
    key::难度值.set(difficulty);
    Ref<Unit> zombie = dummy_zombie(3, 0);
    Ref<Unit> plant = dummy_plant(3, 0);
    // Only the limit is set. The start fills the current armour from it and multiplies by the
    // difficulty, so 100 becomes 300 at difficulty 3, while a difficulty of 0 leaves 100.
    zombie->防具_上限值 = 100;
    run_frames(1);
    const float factor = difficulty == 0 ? 1 : 3;
    EXPECT_EQ(zombie->生命值_当前值, dummy_health * factor);
    EXPECT_EQ(zombie->防具_当前值, 100 * factor);
    EXPECT_EQ(plant->生命值_当前值, dummy_health);
  }
}

TEST_F(UnitTest, PerksExperimentsAndLevelRulesChangeAUnitAsItStarts) {
  // The values go in between creation and the first frame, so that the start adjusts these numbers
  // and not the template's.
  const auto started = [this](Ref<Unit> unit) {
    unit->攻击_伤害值 = 20;
    unit->攻击_范围 = 30;
    run_frames(1);
    return unit;
  };
  key::开关实验模式.set(1);
  level().level_title = "缩衣减食";
  Ref<Unit> fume = started(tagged(dummy_plant(3, 0), "大喷菇"));
  // The subtraction comes first: 20 - 5 = 15, halved to 7.5. Halving first would give 5.
  EXPECT_EQ(fume->攻击_伤害值, (20 - 5) * 0.5f);
  EXPECT_EQ(fume->攻击_范围, 32);
  EXPECT_EQ(fume->生命值_上限值, dummy_health / 2);
  // Only the limit is halved; the current health is not cut down to it.
  EXPECT_EQ(fume->生命值_当前值, dummy_health);

  level().模式_PVP = true;
  level().阵营2 = {.负重训练 = true, .士兵营地 = true, .心之柔 = true};
  Ref<Unit> zombie = started(dummy_zombie(3, 0));
  EXPECT_FLOAT_EQ(zombie->生命值_当前值, dummy_health * 1.75f * 0.95f);
  EXPECT_EQ(zombie->攻击_范围, 10);
  EXPECT_EQ(started(dummy_plant(3, 0))->攻击_伤害值, 20);
}

TEST_F(UnitTest, NoExperimentTakesAllOfAUnitsDamageOrInterval) {
  key::开关实验模式.set(1);
  set_speed(0);
  for (const Name path : content.names("template")) {
    const Unit* authored = find_template(path).get<Unit>();
    if (!authored) continue;
    SCOPED_TRACE(path.view());
    Unit& unit = *make(path).get<Unit>();
    // Starting by hand applies the experiments without running a frame. Comparing only whether a
    // value is above 0 lets an experiment change the numbers freely, as long as it does not wipe
    // out damage or an interval that the template has.
    unit.start();
    EXPECT_EQ(unit.攻击_伤害值 > 0, authored->攻击_伤害值 > 0);
    EXPECT_GE(unit.攻击_伤害值, 0);
    EXPECT_EQ(unit.攻击_间隔上限 > 0, authored->攻击_间隔上限 > 0);
  }
}

TEST_F(UnitTest, SomeDeathsLeaveNewPlants) {
  level().挑战关卡标签 = "蘑菇派对";
  dummy_plant(3, -1)->生命值_当前值 = 0;
  run_frames(2);
  ASSERT_EQ(instances("Obj_小喷菇").size(), 1u);

  level().无尽模式数 = roguelike_mode;
  key::肉鸽_彼岸不死.set(200);
  Ref<Unit> lily = place("彼岸花", 1, -1);
  afflict(lily, "鲜血花圈", 1);
  kill(lily);
  EXPECT_GT(units("彼岸花").size(), 180u);
  // The place of the surviving mushroom counts as occupied, so none of the many new lilies may
  // stand on it.
  const Vec2 taken = instances("Obj_小喷菇")[0]->position();
  for (const Unit* sprout : units("彼岸花")) EXPECT_NE(sprout->position(), taken);
}

TEST_F(UnitTest, RoguelikeItemsGrowBothSides) {
  level().无尽模式 = level().更高难度开启 = level().竞赛模式 = true;
  level().无尽模式数 = 6;
  key::难度值.set(2);
  key::肉鸽_礼物.set(1);
  key::肉鸽_铁砧.set(2);
  key::肉鸽_社区支持.set(10);
  level().endless_mode()->current_wave().set(3);
  Ref<Unit> zombie = dummy_zombie(3, 0);
  Ref<Unit> shooter = dummy_plant(3, 0);
  Ref<Unit> pumpkin = tagged(dummy_plant(3, 0), "灵魂南瓜罩");
  zombie->攻击_伤害值 = 100;
  shooter->攻击_伤害值 = 20;
  shooter->攻击_间隔上限 = 1.5f;
  pumpkin->攻击_间隔上限 = 4;
  run_frames(1);
  // Difficulty 2 doubles health and damage, and for damage the flat 6 goes in before the doubling:
  // (100 + 6) * 2 = 212.
  EXPECT_EQ(zombie->生命值_当前值, dummy_health * 2 * 7);
  EXPECT_EQ(zombie->攻击_伤害值, (100 + 6) * 2);
  EXPECT_EQ(shooter->攻击_伤害值, 30 + 40);
  // Both plants lose 0.5 from their interval: 1.5 becomes 1 here, and 4 becomes 3.5 for the
  // pumpkin.
  EXPECT_EQ(shooter->攻击_间隔上限, 1);
  EXPECT_EQ(pumpkin->生命值_当前值, dummy_health + 400 + 8000);
  EXPECT_EQ(pumpkin->攻击_间隔上限, 3.5f);
  kill(zombie);
  // The score reads 1380 where no death has paid, as in the test of the costumed double, so this
  // kill adds 25.
  EXPECT_EQ(level().真积分, 1380 + 10 + 15);
}

TEST_F(UnitTest, TheCostumedDoubleIsAdjustedOnceAndTheUnitItReplacesPaysNothing) {
  level().更高难度开启 = level().竞赛模式 = level().我是僵尸 = true;
  level().level_title = "半路杀出";
  key::难度值.set(3);
  key::开关奇特服饰.set(1);
  Ref<Unit> original = place("路障僵尸", 3, 15);
  original->生命值_上限值 = 100;
  run_frames(2);
  EXPECT_FALSE(original);
  ASSERT_EQ(instances("Obj_独特路障僵尸").size(), 1u);
  const Unit& twin = *instances("Obj_独特路障僵尸")[0]->get<Unit>();
  // The limit of 100 is carried over and multiplied by 3 once; adjusting both the original and its
  // double would give 900.
  EXPECT_EQ(twin.生命值_当前值, 300);
  // The double appears in the middle of the lawn and not at the 15 where the original was placed.
  // The wide tolerance accepts a range of places.
  EXPECT_NEAR(twin.position().x, 3.5f, 1.5f);
  EXPECT_EQ(level().真积分, 1380);
  EXPECT_EQ(level().资源_阳光, 0);
}

TEST_F(UnitTest, SandboxTextThatIsNoNumberLeavesTheTemplatesValue) {
  level().沙盒模式 = true;
  // Only 3 and -0.5 are usable. Empty text and a word are no numbers, and inf must be refused
  // although common parsers read it as a float, so those three fields keep the template's values.
  level().shot_texts = {.子弹速度 = "", .子弹数量 = "3", .子弹高度 = "高", .子弹方向 = "inf", .子弹偏转 = "-0.5"};
  Ref<Unit> plant = dummy_plant(3, 0);
  run_frames(1);
  EXPECT_EQ(plant->射击_子弹速度, 12);
  EXPECT_EQ(plant->射击_子弹数量, 3);
  EXPECT_EQ(plant->射击_子弹高度, 1);
  EXPECT_EQ(plant->射击_子弹方向, 1);
  EXPECT_EQ(plant->射击_子弹方向2, -0.5f);
}

TEST_F(UnitTest, WhereThePlayerLeadsTheZombiesAShellSowsASecondSeed) {
  level().无尽模式 = level().无尽模式3 = true;
  Ref<Unit> zombie = dummy_zombie(3, 0);
  Ref<Unit> first = tagged(dummy_plant(1, 0), "天使棉");
  Ref<Unit> second = tagged(dummy_plant(2, 0), "天使棉");
  // Apart from the row, 底座抹除 is the only difference between the two shells. The marked one is gone
  // after a frame, and the mark turns up again on a seed.
  first->判断_外层植物 = second->判断_外层植物 = second->底座抹除 = true;
  run_frames(1);
  EXPECT_EQ(zombie->判断_前进方向, 1);
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  ASSERT_EQ(units("小种子").size(), 2u);
  EXPECT_TRUE(units("小种子")[0]->底座抹除);
}

TEST_F(UnitTest, WaterDrownsAllButCarriedAndFlyingUnitsEvenInAPause) {
  use_lawn("pool_lawn");
  set_speed(0);
  // Rows 3 and 4 are water. The pad may stay in it and carries the rider at its own height of 0.3,
  // so the rider survives in the same row where a walker at x 0 drowns.
  Ref<Unit> pad = dummy_plant(3, -6);
  pad->底座_水承载 = pad->特性_可下水 = true;
  pad->判断_身高 = 0.3f;
  Ref<Unit> rider = dummy_plant(3, -6);
  Ref<Unit> flyer = dummy_zombie(4, 0);
  flyer->判断_碰撞类型 = 低空;
  const Ref<Unit> walkers[] = {dummy_zombie(2, 0), dummy_zombie(3, 0), dummy_zombie(4, 0), dummy_zombie(5, 0)};
  run_frames(2);
  EXPECT_TRUE(walkers[0] && walkers[3] && flyer);
  EXPECT_FALSE(walkers[1] || walkers[2]);
  ASSERT_TRUE(rider);
  EXPECT_EQ(rider->判断_高度, 0.3f);
  EXPECT_EQ(pad->承载单位.size(), 1u);
}

TEST_F(UnitTest, KnockbackDecaysAndStopsAtTheBaseLineExceptForBalloons) {
  const float line = battle().地图右底线;
  Ref<Unit> free = dummy_zombie(3, 0);
  Ref<Unit> cornered = dummy_zombie(3, line - 1);
  Ref<Unit> balloon = tagged(dummy_zombie(3, line - 1), "气球僵尸");
  for (Unit* unit : {free, cornered, balloon}) afflict(unit, "一次性击退", 3);
  run_seconds(3);
  // A push of 3 carries a unit 2.5 in all. One unit before the line, the zombie is stopped at the
  // line, while the balloon travels the full way to line - 1 + 2.5.
  EXPECT_NEAR(free->position().x, 2.5f, 0.05f);
  EXPECT_EQ(free->击退_击退距离, 0);
  EXPECT_NEAR(cornered->position().x, line, 0.05f);
  EXPECT_NEAR(balloon->position().x, line + 1.5f, 0.05f);

  use_lawn("suburb_lawn", "场景_沙盒_郊外白天");
  Ref<Unit> suburban = dummy_zombie(3, 15);
  afflict(suburban, "一次性击退", 3);
  run_seconds(3);
  // Unhindered, the zombie would reach 17.5; this lawn has its own limit at 16.5.
  EXPECT_NEAR(suburban->position().x, 16.5f, 0.05f);
}

TEST_F(UnitTest, ThornsPulseAtEnemiesAndBurningThornsAtEveryoneOnceASecond) {
  level().模式_PVP = true;
  Ref<Unit> thorny = dummy_plant(3, 0);
  Ref<Unit> ally = dummy_plant(3, -1);
  Ref<Unit> enemy = dummy_zombie(3, 1);
  Ref<Unit> distant = dummy_zombie(3, 1.6f);
  run_frames(1);
  afflict(thorny, "反伤", 1.5f);
  run_seconds(3);
  // In its 1.5 seconds the status pulses twice, for 20 each time. It has long ended by the next
  // part, so the 20 added there comes from the burning thorns alone, which also hurt the ally but
  // not the bearer.
  EXPECT_EQ(lost_health(enemy), 40);
  EXPECT_EQ(lost_health(ally), 0);

  level().阵营1.燃烧荆棘 = thorny->种族_火属性 = true;
  run_seconds(0.5f);
  EXPECT_EQ(lost_health(enemy), 60);
  EXPECT_EQ(lost_health(ally), 20);
  EXPECT_EQ(lost_health(thorny), 0);
  EXPECT_EQ(lost_health(distant), 0);
}

TEST_F(UnitTest, ScorpionToxinBurstsOnceOverThreeRowsThroughAnyProtection) {
  Ref<Unit> near = dummy_zombie(2, 5);
  // Each of these fails one condition: two rows away, too far along the row, or of the other camp.
  const Ref<Unit> spared[] = {dummy_zombie(1, 0), dummy_zombie(3, 6), dummy_plant(3, 1)};
  near->特征_无敌 = true;
  run_frames(1);
  Ref<Unit> victim = dummy_zombie(3, 0);
  // No frame has run since the victim was created, and it dies in its first one, so the row is set
  // by hand for the burst to use.
  victim->判断_行 = 3;
  victim->生命值_当前值 = 0;
  afflict(victim, "毒蝎草毒素", 1);
  run_frames(1);
  EXPECT_FALSE(victim);
  EXPECT_EQ(lost_health(near), 50);
  EXPECT_GT(near->状态_毒蝎草毒素, 4.9f);
  for (const Unit* unit : spared) EXPECT_EQ(lost_health(unit), 0);
}

TEST_F(UnitTest, VersusPerksPayForDeathsAndNoMoreThanFourSunflowersDieWithoutAGhost) {
  level().模式_PVP = true;
  level().阵营1 = {.Z科技保险公司 = true, .幽灵向日葵 = true};
  level().阵营2 = {.大锅 = true};
  kill(tagged(dummy_plant(3, 0), "Z科技旗帜"));
  EXPECT_EQ(level().资源_阳光, 300);
  EXPECT_EQ(level().资源_阳光2, 20);

  for (int deaths = 1; deaths <= 40; ++deaths) {
    Ref<Unit> flower = dummy_plant(3, 0);
    flower->种族_向日葵 = true;
    kill(flower);
    // Ghosts come by chance, with a guarantee. Integer division makes the 4th death demand at
    // least one ghost and the 8th two, and checking after every death catches a gap that a final
    // total would hide.
    ASSERT_GE(std::ssize(instances("Obj_幽灵向日葵")), deaths / 4);
  }
  EXPECT_LT(instances("Obj_幽灵向日葵").size(), 25u);
}

TEST_F(UnitTest, AMushroomsDeathCallsTheWakingAvengersOfItsRow) {
  const Ref<Unit> avengers[] = {place("复仇菇", 3, -6), place("复仇菇", 3, -1), place("复仇菇", 2, -6)};
  Ref<Unit> mushroom = place("小喷菇", 3, 4);
  run_frames(1);
  // The states are set after a frame so that the start does not overwrite them. The second avenger
  // is kept out by its state, the third by its row.
  for (Unit* avenger : avengers) avenger->状态机_状态 = avenger == avengers[1] ? Name("sj") : Name("stand");
  kill(mushroom);
  for (const Unit* avenger : avengers) EXPECT_EQ(avenger->状态机_状态 == "attack", avenger == avengers[0]);
}

TEST_F(UnitTest, LeavingTheSceneIsNoDeath) {
  level().竞赛模式 = true;
  dummy_zombie(3, 0);
  run_frames(1);
  use_lawn("lawn");
  // Loading a lawn removes the zombie without counting a kill; the same zombie killed below raises
  // the difficulty to 1.
  EXPECT_EQ(key::难度值.get(), 0);

  level().竞赛模式 = true;
  kill(dummy_zombie(3, 0));
  EXPECT_EQ(key::难度值.get(), 1);
  EXPECT_EQ(level().真积分, 1380);
}

}  // namespace
}  // namespace lawn
