/*
 * Tests plants that strike an area and not a single target: which rows, distances and heights they
 * reach, how hard they hit and which statuses they leave. Still dummies are placed around a plant
 * in row 3, the plant runs through one or more attacks, and the lost health is compared with exact
 * numbers. Tests that loop over several plants call use_lawn for each one, so earlier zombies
 * cannot be hit again. Later tests follow single plants through states of their own, such as a
 * frenzy, a rebirth or a cooldown.
 */
#include "core/keys.h"
#include "core/projectile.h"
#include "engine/animation/armature.h"
#include "tests/plants/shooter_test.h"
#include "tools/harness/hands.h"

namespace lawn {
namespace {

class AreaPlantTest : public ShooterTest {
 protected:
  /// Runs through the plant's next attack.
  void attack_once(const Ref<Unit>& plant) {
    // Returns at once if the plant is already attacking, so a call made in mid-attack only sees
    // that attack out.
    ASSERT_TRUE(reaches_state(plant, "attack", 15));
    // Some plants are used up by their attack, so a plant that is gone also counts as finished.
    ASSERT_TRUE(run_until([&] { return !plant || plant->状态机_状态 != "attack"; }, 3));
  }

  // The pointer to member picks the running gear to switch on: tyres by default, tracks when
  // asked.
  Ref<Unit> vehicle(float x, bool Unit::*gear = &Unit::判断_轮胎) {
    const Ref<Unit> zombie = dummy_zombie(3, x);
    zombie.get()->*gear = true;
    return zombie;
  }
};

TEST_F(AreaPlantTest, EachHitsWhatIsInItsAreaAndNothingElse) {
  struct Place {
    int row;
    float x;
    单位_碰撞类型 height = 地面;
  };
  struct Case {
    Name tag;
    float damage;
    std::vector<Place> hit, spared;
  };
  // Places lie just inside and just outside each limit. 大喷菇, for example, hits its own row from 1
  // to 9, low fliers included, but not 10, not behind itself, not row 2 and not a zombie lying
  // flat.
  const Case cases[] = {
      {"大喷菇", 20, {{3, 1}, {3, 9, 低空}}, {{3, -1}, {2, 2}, {3, 10}, {3, 2, 伏地}}},
      {"黏液菇", 20, {{3, 1}, {3, 9}}, {{3, -1}, {3, 2, 飞行}}},
      {"忧郁菇", 80, {{2, -3.9f}, {4, 3.9f}}, {{1, 0}, {3, 4.1f}}},
      {"大锤菇", 120, {{3, 1, 伏地}, {3, 4.2f}}, {{3, -1}, {3, 2, 低空}, {3, 4.5f}}},
      {"雷蘑菇", 45, {{4, -1, 飞行}}, {{3, 4}, {1, 0}, {3, 1, 伏地}}},
      {"棱镜香瓜", 30, {{2, 10}, {4, 1, 低空}}, {{3, -1}, {3, 2, 低矮}, {5, 2}}},
      {"荆棘地刺", 20, {{3, -1}, {3, 1, 低矮}}, {{3, 0, 低空}, {3, 2}}},
      {"蔓延地刺", 15, {{3, -11}, {3, 20}}, {{2, 0}, {3, 22}}},
      {"蒲公英", 140, {{2, -2}, {3, 4.7f}}, {{3, 5}, {3, 1, 飞行}}},
      {"鼓风草", 45, {{3, -3}, {3, 3}}, {{2, 0}, {3, 4.5f}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.tag.view());
    use_lawn("lawn");
    std::vector<std::pair<Ref<Unit>, float>> expected;
    const auto add = [&](const Place& at, float damage) {
      // The pair is built first, and the height is then set through the reference in it, so the
      // dummy has its height before the plant exists.
      expected.emplace_back(dummy_zombie(at.row, at.x), damage).first->判断_碰撞类型 = at.height;
    };
    for (const Place& at : test.hit) add(at, test.damage);
    for (const Place& at : test.spared) add(at, 0);
    const auto plant = ready_plant(test.tag);
    attack_once(plant);
    attack_once(plant);
    // Two attacks must cost exactly twice the listed damage, 160 for 忧郁菇, and nothing for the
    // spared.
    for (const auto& [zombie, damage] : expected) EXPECT_EQ(lost_health(zombie), 2 * damage) << zombie->position().x;
  }
}

TEST_F(AreaPlantTest, TheShortestReachesMeetARealWalkerBeforeItCanEat) {
  for (const Name tag : std::initializer_list<Name>{"土豆地雷", "窝瓜", "大锤菇", "荆棘地刺", "油糊地衣"}) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    // A real walking zombie is used because the dummies do not come closer. These plants reach so
    // little that the order of events matters: they must attack before the zombie does.
    const auto plant = ready_plant(tag), zombie = place("普通僵尸", 3, 5);
    ASSERT_TRUE(reaches_state(plant, "attack", 15));
    EXPECT_NE(zombie->状态机_状态, "attack");
    run_seconds(10);
    // A missing zombie was killed, and 油糊地衣 may leave only its oil, so either counts as a hit. A
    // missing plant was used up, but one that is still there must not have been bitten.
    EXPECT_TRUE(!zombie || lost_health(zombie) > 0 || zombie->状态_油糊地衣油糊 > 0);
    EXPECT_TRUE(!plant || lost_health(plant) == 0);
  }
}

TEST_F(AreaPlantTest, SandInItsEyesHoldsBackEachStrikeUntilItWearsOff) {
  for (const Name tag : std::initializer_list<Name>{"棱镜香瓜", "大锤菇", "雷蘑菇", "荆棘地刺", "蒲公英"}) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    const auto zombie = dummy_zombie(3, 1), plant = ready_plant(tag);
    afflict(plant, "沙子", 4);
    // The sand lasts 4 seconds. The strike has to stay away for 3.9 of them and land soon after.
    EXPECT_FALSE(gets_hurt(zombie, 3.9f));
    EXPECT_TRUE(gets_hurt(zombie, 2));
  }
}

TEST_F(AreaPlantTest, MushroomsSleepByDayUntilWoken) {
  for (const Name tag : std::initializer_list<Name>{"大喷菇", "黏液菇", "忧郁菇", "大锤菇", "雷蘑菇"}) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    // Uses place and not ready_plant, which the other tests use to get a mushroom that attacks;
    // this one stays asleep until its state is set by hand.
    const auto mushroom = place(tag, 3, 0), zombie = dummy_zombie(3, 2);
    EXPECT_FALSE(gets_hurt(zombie, 5));
    mushroom->状态机_状态 = "xl";
    EXPECT_TRUE(gets_hurt(zombie, 2));
  }
}

TEST_F(AreaPlantTest, FumesSeepRoundAShieldAndIntoACaravanAndTheirCloudClears) {
  const auto shielded = dummy_zombie(3, 2), caravan = dummy_zombie(3, 4), mushroom = ready_plant("大喷菇");
  shielded->防具_名称 = "铁门";
  shielded->防具_上限值 = shielded->防具_当前值 = 100;
  shielded->防具_特性_仅前端保护 = true;
  caravan->标签 = "大篷车僵尸";
  attack_once(mushroom);
  // The same 20 points hit both the shield, 100 to 80, and the zombie behind it, which a shield
  // that covers only the front does not prevent.
  EXPECT_EQ(shielded->防具_当前值, 80);
  EXPECT_EQ(lost_health(shielded), 20);
  // The caravan takes the blow three times over, 3 * 20.
  EXPECT_EQ(lost_health(caravan), 60);
  EXPECT_EQ(instances("Tx_特效_大喷菇烟雾").size(), 1u);
  run_seconds(0.5f);
  EXPECT_TRUE(instances("Tx_特效_大喷菇烟雾").empty());
}

TEST_F(AreaPlantTest, StatusesStickOnlyToThoseWhoAreOpenToThem) {
  struct Case {
    Name tag;
    // Pointers to members let one loop read a different timer and set a different protection for
    // each plant.
    float Unit::*timer;
    bool Unit::*protection;
  };
  const Case cases[] = {
      {"黏液菇", &Unit::状态_黏糊, &Unit::特性_免疫黏糊},
      {"毒樟木", &Unit::状态_毒樟木毒素, &Unit::特性_免疫负面效果},
      {"油糊地衣", &Unit::状态_油糊地衣油糊, &Unit::特性_免疫黏糊},
      {"蒲公英", &Unit::状态_蒲公英花粉, &Unit::判断_机械},
      {"荆棘钢地刺", &Unit::状态_钢地刺BUFF, &Unit::特性_免疫负面效果},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.tag.view());
    use_lawn("lawn");
    const auto immune = dummy_zombie(3, 0.5f), open = dummy_zombie(3, 1);
    immune.get()->*test.protection = true;
    attack_once(ready_plant(test.tag));
    EXPECT_GT(open.get()->*test.timer, 3);
    // Both zombies stand within reach of the same attack, so a zero here comes from the protection
    // and not from a miss.
    EXPECT_EQ(immune.get()->*test.timer, 0);
  }
}

TEST_F(AreaPlantTest, TheGloomyMushroomHitsThePoisonedTwiceAsHard) {
  const auto zombie = dummy_zombie(3, 2);
  afflict(zombie, "毒爆菇BUFF", 20);  // It also makes venom five times as strong.
  attack_once(ready_plant("忧郁菇"));
  EXPECT_EQ(lost_health(zombie), 80 * 2 * 5);
}

TEST_F(AreaPlantTest, TheExperimentalHammerStaysWeakerButSwingsEverFaster) {
  key::开关实验模式.set(1);
  const auto giant = dummy_zombie(3, 2), small = dummy_zombie(3, 3), hammer = ready_plant("大锤菇");
  giant->判断_体型 = 2;
  attack_once(hammer);
  // Against a body of size 2 the experimental hammer does 55 where the normal one does 120, and it
  // does not stun. The small zombie beside it is stunned.
  EXPECT_EQ(lost_health(giant), 55);
  EXPECT_EQ(giant->状态_眩晕, 0);
  EXPECT_GT(small->状态_眩晕, 2.5f);

  // Measures a difference because the giant keeps the damage of all earlier blows. More than
  // double in the same span shows that the swings have sped up.
  const auto damage_in_five_seconds = [&] {
    const float before = lost_health(giant);
    run_seconds(5);
    return lost_health(giant) - before;
  };
  const float early = damage_in_five_seconds();
  run_seconds(10);
  EXPECT_GT(damage_in_five_seconds(), 2 * early);
}

TEST_F(AreaPlantTest, ThePrismSpendsAChargeAnAttackAndAimsItsBeamAtTheVictim) {
  const auto zombie = dummy_zombie(2, 6), melon = ready_plant("棱镜香瓜");
  melon->宇宙能量_当前值 = 5;
  ASSERT_TRUE(gets_hurt(zombie, 2));
  // Each charge adds another 30 to the basic 30, so five charges make 30 + 5 * 30 = 180.
  EXPECT_EQ(lost_health(zombie), 180);
  EXPECT_FLOAT_EQ(zombie->状态_眩晕, 0.25f);
  EXPECT_EQ(melon->Data_Arm->display("能量槽1"), 5);
  // Turns the far end of the beam, 3.8 units along its own axis, into a world position. It has to
  // lie near the top of the victim, its position plus its height.
  const Vec2 beam_end = instances("Tx_特效_棱镜光束").at(0)->transform().point({0, 3.8f});
  EXPECT_LT(glm::distance(beam_end, zombie->position() + Vec2{0, zombie->判断_身高}), 0.3f);

  // gets_hurt stopped in the middle of the first attack, so this call finishes it and the next one
  // covers the second. One charge has been spent: 30 + 4 * 30 = 150.
  attack_once(melon);
  attack_once(melon);
  EXPECT_EQ(lost_health(zombie), 180 + 150);
  EXPECT_EQ(melon->攻击_间隔上限, 0);
}

TEST_F(AreaPlantTest, OnlyTheExperimentalBlowerDrawsBlood) {
  for (const int mode : {0, 1}) {
    key::开关实验模式.set(mode);
    use_lawn("lawn");
    const auto zombie = dummy_zombie(3, 2), blower = ready_plant("鼓风草");
    // The blower starts frozen for 20 seconds. Its own attack must thaw it in both modes, while
    // the bleeding belongs to mode 1.
    afflict(blower, "冰冻", 20);
    attack_once(blower);
    EXPECT_EQ(zombie->状态_流血 > 0, mode == 1);
    EXPECT_EQ(blower->状态_冰冻, 0);
  }
}

TEST_F(AreaPlantTest, WhatATyreDoesToEachSpike) {
  struct Case {
    Name tag;
    bool survives;
    bool goes_on;
  };
  // Every spike wrecks the van, which goes into state bt. The first two are used up by it; 蔓延地刺
  // survives but leaves the tank alone; 荆棘钢地刺 survives and wrecks the tank as well.
  for (const Case& test : {Case{"荆棘地刺", false, false}, Case{"荆棘魔地刺", false, false},
                           Case{"蔓延地刺", true, false}, Case{"荆棘钢地刺", true, true}}) {
    SCOPED_TRACE(test.tag.view());
    use_lawn("lawn");
    const auto van = vehicle(1);
    run_frames(2);
    const auto tank = vehicle(-1, &Unit::判断_履带), spike = ready_plant(test.tag);
    attack_once(spike);
    EXPECT_EQ(van->状态机_状态, "bt");
    // A destroyed spike makes the reference false, so it is tested before alive() is called.
    EXPECT_EQ(spike && spike->alive(), test.survives);
    EXPECT_EQ(lost_health(tank) > 0, test.goes_on);
    EXPECT_EQ(tank->状态机_状态 == "bt", test.goes_on);
  }
}

TEST_F(AreaPlantTest, TheSteelSpikePaysBackABlowButNotABite) {
  const auto spike = place("荆棘钢地刺", 3, 0), van = vehicle(5);
  run_frames(2);
  输出::输出_伤害(van->object(), spike->object(), 100, {切割, 物理, 啃食近战});
  // A bite wrecks the vehicle but costs it no health; the ordinary blow below is the one that is
  // paid back, with 500.
  EXPECT_EQ(lost_health(van), 0);
  EXPECT_EQ(van->状态机_状态, "bt");
  输出::输出_伤害(van->object(), spike->object(), 3400, {钝伤, 物理, 常规近战});
  EXPECT_EQ(lost_health(van), 500);
  // The spike's picture follows its damage a frame later.
  run_frames(1);
  EXPECT_EQ(spike->Data_Arm->display("中刺1"), 2);
}

TEST_F(AreaPlantTest, TheDevilSpikeWorksUpAFrenzyAndOnlyTheShovelEndsIt) {
  const auto zombie = dummy_zombie(3, 1), spike = ready_plant("荆棘魔地刺");
  run_seconds(12);
  const float before = lost_health(zombie);
  run_seconds(2);
  // After twelve seconds of attacking, two seconds cost more than 200. A spike that has just come
  // back does at most 60 in the same time.
  EXPECT_GT(lost_health(zombie) - before, 200);

  // Death without the shovel is only a pause: the spike lies in its death state for about 25
  // seconds and then stands up with full health.
  spike->生命值_当前值 = 0;
  zombie->object().destroy();
  run_seconds(24.5f);
  EXPECT_EQ(spike->状态机_状态, "death");
  ASSERT_TRUE(reaches_state(spike, "stand", 1));
  EXPECT_EQ(lost_health(spike), 0);
  const auto next = dummy_zombie(3, 1);
  run_seconds(2);
  EXPECT_LE(lost_health(next), 60);

  // The shovel mark has to be set before the health runs out, because it decides between a rebirth
  // and a real removal.
  spike->铲除 = true;
  spike->生命值_当前值 = 0;
  run_frames(1);
  EXPECT_FALSE(spike);
}

TEST_F(AreaPlantTest, TheFlameEmperorRaisesAStormWhereItsMarkerIsDropped) {
  const auto flower = ready_plant("焰皇花"), zombie = dummy_zombie(1, 7);
  const Vec2 root = flower->position(), aim = zombie->position() - Vec2{1, 0};
  run_frames(2);
  // Three drags that must raise nothing: one that starts beside the flower, one that ends far off
  // the lawn and one made while a card is held. The flower has to keep standing, ready for the
  // valid drag below.
  drag_world(root + Vec2{1.2f, 0}, aim);
  drag_world(root, {0, 40});
  level().holds_card = true;
  drag_world(root, aim);
  level().holds_card = false;
  EXPECT_EQ(flower->状态机_状态, "stand");
  EXPECT_TRUE(instances("QZ_子弹_焰皇花").empty());

  drag_world(root, aim);
  EXPECT_LT(glm::distance(instances("QZ_子弹_焰皇花").at(0)->position(), aim), 0.1f);
  EXPECT_FALSE(flower->object().child("标记")->active());
  EXPECT_TRUE(gets_hurt(zombie, 1));
  // The storm is followed by a cooldown in which the same drag does nothing, and then the flower
  // stands ready again.
  EXPECT_TRUE(reaches_state(flower, "cd", 11));
  drag_world(root, aim);
  EXPECT_TRUE(instances("QZ_子弹_焰皇花").empty());
  EXPECT_TRUE(reaches_state(flower, "stand", 26));
}

TEST_F(AreaPlantTest, TheFlameEmperorScorchesItsOwnCellButNotItself) {
  // The shell shares the flower's cell, while the neighbour is 2.5 units away. Only the shell may
  // be burnt, so the losses of the other two must add up to zero.
  const auto flower = place("焰皇花", 3, 0), shell = dummy_plant(3, 0), neighbour = dummy_plant(3, 2.5f);
  run_seconds(2.5f);
  EXPECT_EQ(lost_health(shell), 40);
  EXPECT_EQ(lost_health(flower) + lost_health(neighbour), 0);
}

}  // namespace
}  // namespace lawn
