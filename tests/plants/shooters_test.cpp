/*
 * Checks the plants that shoot, from the values handed to a shot to armour, target choice and
 * special attacks. Tests about the shot itself use catch_shots, which removes shots before they
 * can hit. Tests about damage leave them flying and wait with gets_hurt. Plants come from
 * ready_plant when they should act at once and from place when the normal waiting time matters.
 * States and intervals are also set by hand to reach a situation quickly.
 */
#include <algorithm>

#include "core/keys.h"
#include "core/planting_hooks.h"
#include "tests/plants/shooter_test.h"

namespace lawn {
namespace {

// The expected values of a plant's attack, for a plant at normal size and facing right. The test
// turns and enlarges the plant and converts the values accordingly.
struct Volley {
  Name plant;
  std::size_t shots;  ///< Of one attack. The rest is of the first of them.
  // Distance ahead of the plant at which the shot appears. A negative value puts it behind.
  float x;
  float speed;
  float height;
  float hits;
  // True if the shot's damage ignores the cheer that the test gives to the plant.
  bool raw_damage = false;
  float lifetime = 0;  ///< 0 for the template's.
};

class StraightShooterTest : public ShooterTest, public testing::WithParamInterface<Volley> {};

TEST_P(StraightShooterTest, HandsItsShotTheRightValues) {
  const Volley& expected = GetParam();
  SCOPED_TRACE(expected.plant.view());
  const Ref<Unit> plant = ready_plant(expected.plant);
  // Facing left mirrors the start position, direction and horizontal scale, and a size of 1.25
  // shows whether the shot is scaled with its plant. A shot with fixed values would pass unnoticed
  // on a plain plant.
  plant->判断_前进方向 = -1;
  plant->属性修正_尺寸 = 1.25f;
  dummy_zombie(3, -7);
  run_frames(1);
  afflict(plant, "小弟芽BUFF", 100);
  std::vector<Fired> fired = catch_shots(1);
  ASSERT_FALSE(fired.empty());
  const Fired first = fired.front();
  // The first catch ends with the first shot, and 0.4 seconds more collect the rest of the same
  // attack. The window must stay shorter than the pause before the next one.
  EXPECT_EQ(fired.size() + catch_shots(99, 0.4f).size(), expected.shots);
  EXPECT_EQ(first.position, plant->position() - Vec2(expected.x, 0));
  EXPECT_EQ(first.scale, Vec2(-1.25f, 1.25f));
  EXPECT_EQ(first.record.移动_方向, Vec2(-1, 0));
  EXPECT_EQ(first.record.移动_移动速度, expected.speed);
  EXPECT_EQ(first.record.判断_高度, expected.height);
  EXPECT_EQ(first.record.生命值_当前值, expected.hits);
  // With the cheer the damage is multiplied by 1.25, except for plants whose shots carry the bare
  // value.
  EXPECT_EQ(first.record.攻击_伤害值, plant->攻击_伤害值 * (expected.raw_damage ? 1 : 1.25f));
  if (expected.lifetime > 0) {
    EXPECT_EQ(first.record.生命周期, expected.lifetime);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, StraightShooterTest,
    testing::Values(Volley{"豌豆射手", 1, 1, 12, 1.2f, 1, true}, Volley{"寒冰豌豆", 1, 1, 12, 1.2f, 1, true},
                    Volley{"双重豌豆", 2, 1, 12, 1.2f, 1, true}, Volley{"豌豆教父", 1, 1, 12, 1.2f, 1, true},
                    Volley{"裂荚豌豆", 3, 1, 12, 1.2f, 1}, Volley{"机枪豌豆", 2, 1, 12, 1.2f, 1},
                    Volley{"魔法柠檬", 1, 1, 12, 0.5f, 1}, Volley{"火龙果炮", 1, 1, 20, 0.8f, 1},
                    Volley{"竹笋炮", 1, 1, 15, 0.9f, 1}, Volley{"小蛙", 1, 1, 18, 1.3f, 5, true},
                    Volley{"荆棘射手", 3, 1, 15, 0.9f, 4, false, 1},
                    Volley{"荆棘刺王蓟", 6, -1, 15, 0.9f, 3, false, 0.7f}, Volley{"蛙蛙", 1, 1, 2, 0, 5, true},
                    Volley{"嘈杂石榴", 1, 1, 15, 1.4f, 1}, Volley{"复制松果", 1, 1, 18, 2.1f, 1, true},
                    Volley{"小喷菇", 1, 0.25f, 12, 0.1f, 1, false, 0.75f}, Volley{"胆小菇", 1, 1, 12, 1.1f, 1},
                    Volley{"特殊胆小菇", 1, 1, 12, 1.1f, 1}, Volley{"侍卫菇", 1, 0.25f, 12, 1.5f, 1, false, 0.8f},
                    Volley{"魔法闪耀根", 1, 1, 18, 1.4f, 1}, Volley{"冰花", 1, 1, 12, 1.2f, 1, true},
                    Volley{"毒蝎草", 1, 1, 15, 1.2f, 3}));

TEST_F(ShooterTest, EveryShooterKeepsHurtingAnEnemyAtTheEndOfItsRange) {
  for (const Name tag : std::initializer_list<Name>{
           "寒冰豌豆",   "双重豌豆",     "豌豆教父", "裂荚豌豆",   "机枪豌豆",   "魔法柠檬", "魔法玫瑰", "火龙果炮",
           "竹笋炮",     "小蛙",         "荆棘射手", "荆棘刺王蓟", "荆棘剑龙",   "狙击豌豆", "蛙蛙",     "西瓜投手",
           "冰西瓜投手", "恶魔西瓜投手", "星瓜投手", "榴莲投手",   "豌豆迫击炮", "玉米投手", "鸡草",     "西瓜迫击炮",
           "嘈杂石榴",   "复制松果",     "小喷菇",   "胆小菇",     "特殊胆小菇", "侍卫菇",   "魔法莲蓬", "魔法闪耀根",
           "X样本",      "冰花",         "刺猬",     "毒蝎草"}) {
    use_lawn("lawn");
    const Ref<Unit> plant = ready_plant(tag);
    plant->object().local_position.x = -11;
    // The enemy stands 0.1 inside the range, at most 20 away so that it stays on the lawn. A plant
    // without a positive range gets an enemy at 3.
    const float distance = plant->攻击_范围 > 0 ? std::min(plant->攻击_范围 - 0.1f, 20.0f) : 3;
    const Ref<Unit> enemy = dummy_zombie(3, -11 + distance);
    for (int round = 0; round < 3; ++round) {
      // Refilled each round so that strong plants cannot kill it, which would look like a plant
      // that has stopped attacking.
      enemy->生命值_当前值 = dummy_health;
      EXPECT_TRUE(gets_hurt(enemy, 15)) << tag << " in round " << round;
      run_seconds(2);
    }
  }
}

TEST_F(ShooterTest, TheGodfathersBlessingAddsUpAndInterruptsHim) {
  const Ref<Unit> godfather = ready_plant("豌豆教父");
  run_frames(1);
  const Ref<Unit> pea = place("豌豆射手", 2, 0);
  pea->生命值_当前值 = 100;
  // Both blessings come within one frame, so neither may be lost or replace the other. Health
  // rises from 100 to 700, 300 for each, and the size grows by 1.15 twice.
  for (int i = 0; i < 2; ++i) godfather->object().get<PeaPatron>()->Buff(*pea);
  run_frames(5);
  EXPECT_EQ(pea->攻击_伤害值, 60);
  EXPECT_EQ(pea->生命值_上限值, 900);
  EXPECT_EQ(pea->生命值_当前值, 700);
  EXPECT_FLOAT_EQ(pea->属性修正_尺寸, 1.15f * 1.15f);
  EXPECT_GT(pea->状态_豌豆教父BUFF, 0);
  EXPECT_EQ(godfather->状态机_状态, "spell");
  EXPECT_TRUE(reaches_state(godfather, "stand", 2));
}

TEST_F(ShooterTest, TheSplitPeaAnswersAnEnemyBehindIt) {
  ready_plant("裂荚豌豆");
  const Ref<Unit> behind = dummy_zombie(3, -4);
  run_seconds(1.5f);
  EXPECT_EQ(lost_health(behind), 40);
}

TEST_F(ShooterTest, TheMachineGunFiresWithoutRestUntilItsTargetIsGone) {
  const Ref<Unit> gun = place("机枪豌豆", 3, 0);
  const Ref<Unit> enemy = dummy_zombie(3, 8);
  // About 20 shots in 6 seconds. After the target's death at most one more attack of 2 shots may
  // follow.
  EXPECT_NEAR(static_cast<float>(catch_shots(99, 6).size()), 20, 1);
  enemy->生命值_当前值 = 0;
  EXPECT_LE(catch_shots(99, 3).size(), 2u);
  EXPECT_EQ(gun->状态机_状态, "stand");
}

TEST_F(ShooterTest, OneRoseShotInFourIsBig) {
  const Ref<Unit> rose = ready_plant("魔法玫瑰");
  dummy_zombie(3, 8);
  set_speed(4);
  int big_shots = 0;
  for (const Fired& shot : catch_shots(200, 200)) {
    const bool big = shot.kind == "QZ_子弹_魔法玫瑰大";
    big_shots += big ? 1 : 0;
    EXPECT_EQ(shot.record.攻击_伤害值, rose->攻击_伤害值 * (big ? 3 : 1));
    EXPECT_EQ(shot.record.移动_移动速度, big ? 15 : 12);
  }
  // A quarter of 200 is 50. The standard deviation is about 6, so a margin of 18 rarely fails by
  // chance.
  EXPECT_NEAR(big_shots, 50, 18);
}

TEST_F(ShooterTest, ThePomegranateTauntsWithEachShot) {
  ready_plant("嘈杂石榴");
  dummy_zombie(3, 8);
  catch_shots(1);
  EXPECT_EQ(instances("Qz_嘈杂石榴字幕").size(), 1u);
}

TEST_F(ShooterTest, TheThistlesFansReachTheNeighbouringRows) {
  ready_plant("荆棘刺王蓟");
  dummy_zombie(3, 8);
  const Ref<Unit> above = dummy_zombie(2, 8);
  const Ref<Unit> below = dummy_zombie(4, 8);
  EXPECT_TRUE(gets_hurt(above, 2));
  EXPECT_TRUE(gets_hurt(below, 2));
}

TEST_F(ShooterTest, TheStegosaurLashesBehindBeforeItShootsAhead) {
  const Ref<Unit> beast = ready_plant("荆棘剑龙");
  const Ref<Unit> ahead = dummy_zombie(3, 2);
  const Ref<Unit> shielded = dummy_zombie(3, -3);
  shielded->判断_当前方向 = 1;
  shielded->防具_名称 = "door";
  shielded->防具_当前值 = 1000;
  // The shield faces the plant and covers the front, yet the lash must hurt armour and body in
  // full, 6 times the plant's damage each.
  shielded->防具_特性_仅前端保护 = true;
  // At -4.8 the zombie is reached by the lash but is too far away to start one. Once the shielded
  // one is dead, the plant therefore turns to the enemy ahead.
  const Ref<Unit> at_the_tip = dummy_zombie(3, -4.8f);
  ASSERT_TRUE(gets_hurt(shielded, 2));
  const float lash = 6 * beast->攻击_伤害值;
  EXPECT_EQ(lost_health(shielded), lash);
  EXPECT_EQ(shielded->防具_当前值, 1000 - lash);
  EXPECT_EQ(lost_health(at_the_tip), lash);
  EXPECT_EQ(lost_health(ahead), 0);
  shielded->生命值_当前值 = 0;
  EXPECT_TRUE(gets_hurt(ahead, 3)) << "the other is too far behind to be a target";
}

TEST_F(ShooterTest, ThePlantsThatFightUpCloseChooseByTheEnemysNearEdge) {
  struct Case {
    Name plant;
    float x;  ///< Of an enemy half a unit thick, level with the plant.
    Name attack;
  };
  // What counts is the distance to the near edge, x less the thickness of 0.5. The guard stabs up
  // to 3.5 (4 - 0.5) and shoots at 3.6. The scorpion stings at 3.99 but shoots at 4. The stegosaur
  // still lashes at exactly 4 behind it and does nothing at 4.1.
  const Case cases[] = {
      {"侍卫菇", 4, "attack_jz"},       {"侍卫菇", 4.1f, "attack"},   {"毒蝎草", 4.49f, "attack_jz"},
      {"毒蝎草", 4.5f, "attack"},       {"荆棘剑龙", 0, "attack"},    {"荆棘剑龙", -0.6f, "attack_jz"},
      {"荆棘剑龙", -4.5f, "attack_jz"}, {"荆棘剑龙", -4.6f, "stand"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", test.plant.view(), test.x));
    use_lawn("lawn");
    const Ref<Unit> plant = ready_plant(test.plant);
    const Ref<Unit> enemy = dummy_zombie(3, 0);
    enemy->object().set_position({test.x, plant->position().y});
    enemy->判断_厚度 = 0.5f;
    // Stops at the first state other than "stand". For the case that expects "stand" the full
    // second passes.
    run_until([&] { return plant->状态机_状态 != "stand"; }, 1);
    EXPECT_EQ(plant->状态机_状态, test.attack);
  }
}

TEST_F(ShooterTest, TheHedgehogFiresAtOnceAndDrainsItsTargetWhileHurt) {
  const Ref<Unit> hedgehog = ready_plant("刺猬");
  const Ref<Unit> enemy = dummy_zombie(3, 8);
  // Invincibility keeps the spines from doing damage, so whatever is lost later comes from the
  // drain, which must work all the same.
  enemy->特征_无敌 = true;
  const std::vector<Fired> spines = catch_shots(1, 0.2f);
  ASSERT_EQ(spines.size(), 1u);
  EXPECT_EQ(spines[0].record.生命周期, 10);
  EXPECT_EQ(hedgehog->状态机_状态, "stand");
  EXPECT_EQ(lost_health(enemy), 0);
  afflict(hedgehog, "受伤", 0.5f);
  run_seconds(1);
  EXPECT_NEAR(lost_health(enemy), 5 * hedgehog->攻击_伤害值, 4);
}

TEST_F(ShooterTest, AHedgehogPlantedInASandboxAtThreeInTheMorningIsAGhost) {
  // The level needs an object that reads the real time. The test sets the date of its system
  // itself, so the result does not depend on when it is run.
  author("wall_clock: {获取现实时间: {}}");
  make("wall_clock");
  level().沙盒模式 = true;
  system.date.hour = 3;
  // Minute 2 comes first as the counterexample: the plant stays and the achievement remains off.
  // At 3:01 it is replaced by one unit of camp 1.
  for (const int minute : {2, 1}) {
    system.date.minute = minute;
    // One frame lets the clock object take over the new minute before the hedgehog is planted.
    run_frames(1);
    const Ref<Unit> hedgehog = place("刺猬", 3, 0);
    run_frames(2);
    EXPECT_EQ(!hedgehog, minute == 1);
    EXPECT_EQ(key::成就_刺猬2.get(), minute == 1 ? 1 : 0);
  }
  ASSERT_EQ(units("害羞鬼").size(), 1u);
  EXPECT_EQ(units("害羞鬼")[0]->判断_阵营, 1);
}

TEST_F(ShooterTest, TheSniperFollowsTheToughestEnemyAheadWithOneMark) {
  const Ref<Unit> sniper = place("狙击豌豆", 3, 0);
  // It has twice the health of the others but stands behind the sniper, so it must not be chosen.
  dummy_zombie(3, -3)->set_full_health(2 * dummy_health);
  const Ref<Unit> tough = dummy_zombie(1, 12);
  const Ref<Unit> weak = dummy_zombie(5, 3);
  weak->set_full_health(1000);
  run_seconds(1);
  EXPECT_EQ(sniper->状态机_状态, "redy_s");
  EXPECT_EQ(instances("Tx_特效_狙击豌豆瞄准标志").size(), 1u);
  ASSERT_TRUE(gets_hurt(tough, 5));
  EXPECT_EQ(sniper->状态机_状态, "attack_s");
  EXPECT_EQ(sniper->攻击_间隔, 1) << "a survivor gives it a head start";
  // Raising the threshold to the current health makes the tough one count as finished without
  // removing it. The sniper then has to turn from row 1 to the weaker enemy in row 5, and to rest
  // when that is gone too.
  tough->生命值_临界值 = tough->生命值_当前值;
  EXPECT_TRUE(reaches_state(sniper, "redy_x", 1));
  weak->生命值_当前值 = 0;
  EXPECT_TRUE(reaches_state(sniper, "stand", 0.1f));
}

TEST_F(ShooterTest, TheSniperHitsFullArmourHarderAndShootsPastPartialArmour) {
  const Ref<Unit> sniper = ready_plant("狙击豌豆");
  const Ref<Unit> enemy = dummy_zombie(3, 5);
  enemy->防具_名称 = "helmet";
  enemy->防具_当前值 = 1000;
  ASSERT_TRUE(run_until([&] { return enemy->防具_当前值 < 1000; }, 2));
  // Changed between two shots: the first hits closed armour with 1.5 times the damage, the second
  // passes the now partial armour and hits the body with the plain damage.
  enemy->防具_特性_仅局部保护 = true;
  ASSERT_TRUE(gets_hurt(enemy, 5));
  EXPECT_EQ(enemy->防具_当前值, 1000 - 1.5f * sniper->攻击_伤害值);
  EXPECT_EQ(lost_health(enemy), sniper->攻击_伤害值);
}

TEST_F(ShooterTest, TheBigFrogFindsAnotherRowButIgnoresLowEnemies) {
  ready_plant("蛙蛙");
  const Ref<Unit> enemy = dummy_zombie(1, 6);
  enemy->判断_碰撞类型 = 低矮;
  EXPECT_TRUE(catch_shots(1, 2).empty());
  enemy->判断_碰撞类型 = 地面;
  EXPECT_TRUE(gets_hurt(enemy, 8));
}

TEST_F(ShooterTest, TheLotusSpinsUpEmptiesItsMagazineAndReloads) {
  const Ref<Unit> lotus = ready_plant("魔法莲蓬");
  const Ref<Unit> enemy = dummy_zombie(3, 8);
  const float start = clock_time();
  const std::vector<Fired> seeds = catch_shots(41);
  ASSERT_EQ(seeds.size(), 41u);
  EXPECT_NEAR(seeds[0].time - start, 2.1f, 0.1f);
  EXPECT_LT(seeds[39].time - seeds[38].time, 0.2f);
  // The magazine holds 40, so seeds 38 and 39 (counting from 0) follow each other quickly, and the
  // gap of about 1.05 before number 40 is the reload. The 2.1 seconds before the first seed are
  // the spin-up.
  EXPECT_NEAR(seeds[40].time - seeds[39].time, 1.05f, 0.1f);
  enemy->生命值_当前值 = 0;
  EXPECT_TRUE(reaches_state(lotus, "stand", 0.5f));
}

TEST_F(ShooterTest, TheExperimentalShiningRootWaitsToBeTold) {
  key::开关实验模式.set(1);
  const Ref<Unit> root = ready_plant("魔法闪耀根");
  dummy_zombie(3, 8);
  EXPECT_TRUE(catch_shots(1, 5).empty());
  const auto is_tap_area = [](const Object* object) { return object->tag == "点击碰撞"; };
  // The plant has to offer an area that can be tapped, since in this mode it does not fire by
  // itself.
  EXPECT_TRUE(std::ranges::any_of(overlap_point(root->position() + Vec2{0, 1.5f}), is_tap_area));
  root->状态机_状态 = "attack";
  // Two shots are asked for and one must come: an order is good for a single attack, even though
  // an enemy is still there.
  EXPECT_EQ(catch_shots(2, 5).size(), 1u);
}

TEST_F(ShooterTest, AWeaknessToMagicCountsTwiceAgainstTheShiningRoot) {
  const Ref<Unit> root = ready_plant("魔法闪耀根");
  const Ref<Unit> enemy = dummy_zombie(3, 8);
  afflict(enemy, "魔法柠檬BUFF", 5);
  ASSERT_TRUE(gets_hurt(enemy, 2));
  // The weakness is applied twice, 1.75 * 1.75 = 3.0625 times the damage.
  EXPECT_FLOAT_EQ(lost_health(enemy), root->攻击_伤害值 * 1.75f * 1.75f);
}

TEST_F(ShooterTest, TheSampleSpitsVenomAtWhateverItAimsAt) {
  const Ref<Unit> sample = ready_plant("X样本");
  const Ref<Unit> enemy = dummy_zombie(3, 3);
  enemy->判断_碰撞类型 = 低矮;
  enemy->属性修正_毒液抗性 = 2;
  ASSERT_TRUE(run_until([] { return !instances("QZ_子弹_X样本").empty(); }, 30));
  // Earlier mist may already have hurt the enemy. Refilling once the venom is in the air leaves
  // just its hit to measure, doubled by the resistance factor of 2.
  enemy->set_full_health(dummy_health);
  ASSERT_TRUE(gets_hurt(enemy, 0.5f));
  EXPECT_EQ(lost_health(enemy), 2 * sample->攻击_伤害值);
}

TEST_F(ShooterTest, ShotsMeetTheShippedArmourAsTheAlmanacSays) {
  struct Case {
    Name plant;
    Name zombie;
    float to_body;  ///< Both in times the plant's damage, when its first shot arrives.
    float to_armour;
  };
  const Case cases[] = {
      {"豌豆射手", "铁栅门僵尸", 0, 1}, {"西瓜投手", "铁栅门僵尸", 1, 1}, {"火龙果炮", "铁栅门僵尸", 2, 2},
      {"竹笋炮", "路障僵尸", 0, 1.5f},  {"狙击豌豆", "橄榄球僵尸", 1, 0}, {"荆棘射手", "橄榄球僵尸", 1, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.plant.view());
    use_lawn("lawn");
    const Ref<Unit> plant = ready_plant(test.plant);
    const Ref<Unit> zombie = place(test.zombie, 3, 8);
    const auto lost_armour = [&] { return zombie->防具_上限值 - zombie->防具_当前值; };
    // Waits for the first loss of either kind, so that one hit is measured before a second can
    // arrive. A shot may go to the body, the armour or both.
    ASSERT_TRUE(run_until([&] { return lost_health(zombie) + lost_armour() > 0; }, 3));
    EXPECT_FLOAT_EQ(lost_health(zombie), test.to_body * plant->攻击_伤害值);
    EXPECT_FLOAT_EQ(lost_armour(), test.to_armour * plant->攻击_伤害值);
  }
}

TEST_F(ShooterTest, PineConesSpreadThroughRootedNeighboursUnlessRestored) {
  // The planted cone converts this one, which then converts the plant at row 1. The distant plant
  // stands next to a cone marked 无尽创建, which must not spread. The unit with a walking speed and
  // the one not planted as 普通 are passed over.
  const Ref<Unit> neighbour = dummy_plant(2, 2.5f);
  const Ref<Unit> its_neighbour = dummy_plant(1, 5);
  const Ref<Unit> distant = dummy_plant(3, -5);
  const Ref<Unit> walker = dummy_plant(4, 0);
  walker->移动_移动速度 = 1;
  const Ref<Unit> shell = dummy_plant(3, 0);
  shell->种植判断_普通 = false;
  place("复制松果", 4, -5)->无尽创建 = true;
  run_frames(1);
  battle().单位集_添加(2, *neighbour);
  place("复制松果", 3, 0);
  run_seconds(5);
  EXPECT_FALSE(neighbour || its_neighbour);
  EXPECT_TRUE(distant && walker && shell);
  // The marked cone, the planted one and the two converted plants make 4. Adding the neighbour to
  // the unit set by hand must not produce a fifth.
  EXPECT_EQ(units("复制松果").size(), 4u);
}

TEST_F(ShooterTest, TheIceFlowerChillsFriendAndFoeEvenInAPause) {
  const Ref<Unit> flower = place("冰花", 3, 0);
  // Without its immunity the flower would be frozen like the others if it did not leave itself
  // out.
  flower->特性_免疫冰冻 = false;
  const Ref<Unit> ally = dummy_plant(2, -3);
  const Ref<Unit> enemy = dummy_zombie(4, 4);
  const Ref<Unit> distant = dummy_plant(1, 0);
  const Ref<Unit> immune = dummy_zombie(4, 1);
  immune->特性_免疫负面效果 = true;
  set_speed(0);
  run_seconds(1.3f);
  // The pause keeps the freeze from running down, so the full 5 can be compared exactly.
  EXPECT_EQ(ally->状态_冰冻, 5);
  EXPECT_EQ(enemy->状态_冰冻, 5);
  EXPECT_EQ(flower->状态_冰冻 + distant->状态_冰冻 + immune->状态_冰冻, 0);
}

TEST_F(ShooterTest, TheSamplesMistReachesAllRoundAndDoublesOnThePoisoned) {
  const Ref<Unit> sample = ready_plant("X样本");
  const Ref<Unit> behind = dummy_zombie(4, -2);
  const Ref<Unit> poisoned = dummy_zombie(2, 3);
  const Ref<Unit> distant = dummy_zombie(5, 0);
  afflict(poisoned, "毒蝎草毒素", 100);
  ASSERT_TRUE(gets_hurt(behind, 30));
  EXPECT_EQ(lost_health(behind), sample->攻击_伤害值);
  // Poison already in the body doubles the mist. Row 5 is two rows away and out of its reach.
  EXPECT_EQ(lost_health(poisoned), 2 * sample->攻击_伤害值);
  EXPECT_EQ(lost_health(distant), 0);
  EXPECT_FALSE(catch_shots(1, 30).empty());
}

TEST_F(ShooterTest, TheScorpionStingsAllInFrontAndPoisonsTheLiving) {
  key::开关实验模式.set(2);
  const Ref<Unit> scorpion = ready_plant("毒蝎草");
  const Ref<Unit> living = dummy_zombie(3, 2);
  const Ref<Unit> machine = dummy_zombie(3, 4);
  machine->判断_生物 = false;
  const Ref<Unit> headless = dummy_zombie(3, 1);
  // With the threshold raised to full health this zombie already counts as finished, so the sting
  // must pass it by although it stands closest.
  headless->生命值_临界值 = dummy_health;
  ASSERT_TRUE(gets_hurt(living, 1));
  EXPECT_EQ(living->状态_毒蝎草毒素, 6.5f);
  // After a sting the interval starts half full in this mode, so a second one lands within the
  // next 1.5 seconds. The machine then shows two hits but no poison.
  EXPECT_NEAR(scorpion->攻击_间隔, scorpion->攻击_间隔上限 / 2, 0.1f);
  run_seconds(1.5f);
  EXPECT_EQ(lost_health(machine), 2 * scorpion->攻击_伤害值);
  EXPECT_EQ(machine->状态_毒蝎草毒素 + lost_health(headless), 0);
  EXPECT_EQ(instances("Tx_特效_毒蝎草Buff").size(), 1u);
}

}  // namespace
}  // namespace lawn
