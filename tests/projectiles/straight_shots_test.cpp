/*
 * Fires shots along row 3 and checks whom they strike, how often, with what damage and what they
 * leave behind. The tests place dummies to the right of the launch point at x = -8, set traits on
 * them, launch with fire() and read blows(), lost_health() or status timers once play_out()
 * reports the shot gone. The number of hits a shot has decides how many victims it can take, and
 * several tests put one more unit behind the last victim to show that it stops there. Units and
 * their logs last through a test unless use_lawn() starts a new battle.
 */
#include "core/keys.h"
#include "tests/projectiles/shot_test.h"

namespace lawn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class StraightShotTest : public ShotTest {
 protected:
  // Speed and height repeat the defaults of fire(), which are lost as a whole when a caller passes
  // values of its own.
  Shot fire_with_hits(std::string_view kind, float hits, float damage = 100) {
    return fire(kind, {.damage = damage, .speed = 12, .height = 1, .hits = hits});
  }
};

TEST_F(StraightShotTest, EachKindDealsItsDamageToTheFirstEnemyOfItsRowAndEnds) {
  // Blows are listed in the order they arrive. The bamboo entry has an armour blow although its
  // victim wears none: the message is sent all the same.
  const std::pair<std::string_view, Blows> cases[] = {
      {"豌豆射手", {"100 钝伤 物理 直线弹药"}},
      {"寒冰豌豆", {"100 钝伤 物理 直线弹药"}},
      {"燃爆豌豆", {"100 爆炸 物理 直线弹药"}},
      {"火焰豌豆", {"100 钝伤 物理 直线弹药", "20 元素 火焰 范围伤害"}},
      {"燃爆豌豆火焰", {"100 爆炸 火焰 直线弹药", "20 爆炸 火焰 范围伤害"}},
      {"火龙果炮", {"100 爆炸 火焰 直线弹药", "100 元素 火焰 范围伤害"}},
      {"气功", {"100 爆炸 火焰 直线弹药", "100 元素 火焰 范围伤害"}},
      {"复仇菇", {"100 爆炸 物理 直线弹药"}},
      {"复制松果", {"100 元素 能量 直线弹药"}},
      {"小喷菇", {"100 元素 毒液 直线弹药"}},
      {"胆小菇特殊", {"100 元素 毒液 直线弹药"}},
      {"小蛙", {"100 元素 音波 直线弹药"}},
      {"嘈杂石榴", {"100 元素 音波 直线弹药"}},
      {"魔法玫瑰", {"100 元素 魔法 直线弹药"}},
      {"魔法玫瑰大", {"100 元素 魔法 直线弹药"}},
      {"魔法柠檬", {"100 元素 魔法 直线弹药"}},
      {"魔法闪耀根", {"100 元素 魔法 直线弹药"}},
      {"荆棘射手", {"100 刺穿 物理 直线弹药"}},
      {"荆棘剑龙", {"100 刺穿 物理 直线弹药"}},
      {"毒蝎草", {"100 刺穿 物理 直线弹药"}},
      {"冰花", {"100 刺穿 物理 直线弹药"}},
      {"Z科技压制者机器人", {"100 刺穿 物理 直线弹药"}},
      {"竹笋炮", {"armour 50 爆炸 物理 直线弹药", "100 爆炸 物理 直线弹药"}},
      {"根除者枪炮", {"100 元素 能量 直线弹药"}},
      {"根除者导弹", {"100 爆炸 物理 直线弹药"}},
      {"宇宙苹果", {"100 元素 能量 直线弹药"}},
      {"宇宙苹果大", {"100 元素 能量 直线弹药"}},
      {"宇宙榛子炮", {"100 爆炸 能量 范围伤害"}},
  };
  for (const auto& [kind, expected] : cases) {
    SCOPED_TRACE(kind);
    use_lawn("lawn");
    // Two are passed in the neighbouring rows and one stands behind the victim.
    const Ref<Unit> spared[] = {enemy(-4, 2), enemy(-4, 4), enemy(6)};
    const Ref<Unit> first = enemy(0);
    const Shot shot = fire(kind);
    // Some shots stay for a while after they strike, so the strike must come within a second and
    // the object gets one more to disappear.
    ASSERT_TRUE(run_until([&] { return !shot || !shot->flying(); }, 1));
    run_seconds(1);
    EXPECT_FALSE(shot);
    EXPECT_EQ(blows(first), expected);
    for (const Unit* unit : spared) EXPECT_THAT(blows(unit), IsEmpty());
  }
}

TEST_F(StraightShotTest, OnlySomeReachLowUnitsAndNoneReachesFliersAlliesOrTheDead) {
  // The hovering enemy is the furthest, so the pea has to pass the low one, the flier, the dead
  // one and the ally before it strikes.
  const Ref<Unit> low = enemy(-4), hovering = enemy(4);
  const Ref<Unit> spared[] = {enemy(-2), enemy(0), ally(2)};
  low->判断_碰撞类型 = 低矮;
  hovering->判断_碰撞类型 = 低空;
  spared[0]->判断_碰撞类型 = 飞行;
  spared[1]->生命值_当前值 = 0;
  play_out(fire("豌豆射手"));
  EXPECT_THAT(blows(low), IsEmpty());
  EXPECT_THAT(blows(hovering), SizeIs(1));
  for (const Unit* unit : spared) EXPECT_THAT(blows(unit), IsEmpty());
  play_out(fire("小喷菇"));
  EXPECT_THAT(blows(low), SizeIs(1));
}

TEST_F(StraightShotTest, NoSpeedJumpsAUnitInEitherDirectionAndOneHitHurtsOneOfACrowd) {
  const Ref<Unit> right[] = {enemy(4), enemy(4)};
  const Ref<Unit> left = enemy(-20);
  // With frames of 1/60 second this pea moves 7 units at a time, from -8 to -1 to 6, and would
  // step right over the enemies at 4.
  play_out(fire("豌豆射手", {.damage = 100, .speed = 420}));
  play_out(fire("豌豆射手", {.damage = 100, .direction = Vec2{-1, 0}, .speed = 420, .scale = Vec2{-1, 1}}));
  // The two stand on one spot, so a sum of 100 means that exactly one of them was hurt.
  EXPECT_EQ(lost_health(right[0]) + lost_health(right[1]), 100);
  EXPECT_EQ(lost_health(left), 100);
}

TEST_F(StraightShotTest, APauseHoldsAShotAndItsLifetimeButNotItsDeath) {
  const Shot held = fire("豌豆射手", {.speed = 12, .lifetime = 0.5f});
  const Shot spent = fire("豌豆射手");
  const Vec2 place = held->object().position();
  set_speed(0);
  // Running out of hits ends a shot even while the battle stands still.
  spent->生命值_当前值 = 0;
  run_seconds(1);
  EXPECT_FALSE(spent);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->object().position(), place);
  set_speed(2);
  // At double speed this is 0.52 seconds of battle, just over the lifetime of 0.5. Had the pause
  // used up any of it, the shot would have been gone at the check above.
  run_seconds(0.26f);
  EXPECT_FALSE(held);
}

TEST_F(StraightShotTest, ATorchLightsPeasWithTheHitsTheyHaveLeftAndIsChilledByIce) {
  const Ref<Unit> before = enemy(-5), stump = torch(-2), after = enemy(2), beyond = enemy(8);
  // Ends at the torch, where the pea is replaced by a burning one. One of its two hits went to the
  // first enemy, so the new pea has one left.
  play_out(fire_with_hits("豌豆射手", 2));
  EXPECT_THAT(instances("QZ_子弹_火焰豌豆"), SizeIs(1));
  run_seconds(2);
  EXPECT_EQ(lost_health(before), 100);
  // 100 from the burning pea and 20 from its splash. The enemy beyond stays unhurt because only
  // the remaining hit was passed on.
  EXPECT_EQ(lost_health(after), 120);
  EXPECT_EQ(lost_health(beyond), 0);

  play_out(fire_with_hits("燃爆豌豆", 2));
  EXPECT_THAT(instances("QZ_子弹_燃爆豌豆火焰"), SizeIs(1));
  play_out(fire_with_hits("寒冰豌豆", 2));
  EXPECT_GT(stump->状态_冰冻, 0);
  // The ice pea still had its second hit for this enemy, so chilling the torch cost it nothing.
  EXPECT_GT(after->状态_冰冻, 0);
  EXPECT_THAT(blows(stump), IsEmpty());
}

TEST_F(StraightShotTest, FireSpreadsInListOrderWeakeningUntilABlocker) {
  // The order of creation matters here: the fire visits units in this order and not by distance.
  const Ref<Unit> far = enemy(0.6f), struck = enemy(0), out_of_reach = enemy(5), near = enemy(0.3f);
  const Ref<Unit> blocker = enemy(0.4f), sheltered = enemy(0.5f);
  // A blocker out of the fire's reach does not stop it; the one within reach does, and takes no
  // damage itself.
  out_of_reach->特性_穿透抵挡 = blocker->特性_穿透抵挡 = true;
  afflict(near, "冰冻", 9);
  play_out(fire("火焰豌豆"));
  EXPECT_EQ(lost_health(far), 20);
  // Each victim leaves three quarters for the next: 20 for the far one, 15 here on top of the
  // direct 100, then 11.25.
  EXPECT_EQ(lost_health(struck), 115);
  EXPECT_EQ(lost_health(near), 11.25f);
  EXPECT_EQ(near->状态_冰冻, 0);
  EXPECT_EQ(lost_health(blocker) + lost_health(sheltered), 0);
}

TEST_F(StraightShotTest, WhatBlocksPiercingStopsSomeShotsWhateverHitsTheyHave) {
  const std::pair<std::string_view, bool> cases[] = {
      {"荆棘射手", true},  {"Z科技压制者机器人", true}, {"毒蝎草", true},    {"火焰豌豆", true},
      {"荆棘剑龙", false}, {"火龙果炮", false},         {"豌豆射手", false},
  };
  for (const auto& [kind, stopped] : cases) {
    SCOPED_TRACE(kind);
    use_lawn("lawn");
    const Ref<Unit> blocker = enemy(-4), behind = enemy(2);
    arm(blocker, &Unit::防具_特性_穿透抵挡);
    EXPECT_TRUE(play_out(fire_with_hits(kind, 2)));
    // Armour entries begin with "armour", so this asks for a blow that reached the body.
    EXPECT_THAT(blows(blocker), testing::Contains(StartsWith("100")));
    EXPECT_EQ(blocker->状态_毒蝎草毒素 + blocker->状态_荆棘剑龙BUFF, 0);
    // Every shot has a second hit to spend, so an untouched unit behind means that the blocker
    // ended the shot.
    EXPECT_EQ(blows(behind).empty(), stopped);
  }
}

TEST_F(StraightShotTest, ShieldsAreStruckInEachKindsOwnWay) {
  // A thorn and a great apple both send 100 to the shield and 100 to the body; only the piercing
  // mark tells them apart.
  const std::pair<std::string_view, Blows> cases[] = {
      {"荆棘射手", {"armour 100 刺穿 物理 直线弹药", "100 刺穿 物理 直线弹药 piercing"}},
      {"宇宙苹果大", {"armour 100 元素 能量 直线弹药", "100 元素 能量 直线弹药"}},
      {"竹笋炮", {"armour 49.8 爆炸 物理 直线弹药", "100 爆炸 物理 直线弹药"}},
      {"火龙果炮",
       {"armour 130 爆炸 火焰 范围伤害", "100 爆炸 火焰 直线弹药 piercing", "armour 100 元素 火焰 范围伤害",
        "100 元素 火焰 范围伤害 piercing"}},
  };
  key::开关实验模式.set(1);
  for (const auto& [kind, expected] : cases) {
    use_lawn("lawn");
    const Ref<Unit> victim = enemy(0);
    arm(victim, &Unit::防具_特性_仅前端保护);
    play_out(fire(kind));
    EXPECT_EQ(blows(victim), expected) << kind;
  }
}

TEST_F(StraightShotTest, AThornLosesAQuarterAtEachVictim) {
  const Ref<Unit> row[] = {enemy(-4), enemy(-2), enemy(0), enemy(2)};
  play_out(fire_with_hits("荆棘射手", 3));
  // 100 * 0.75 = 75 and 75 * 0.75 = 56.25, which floats hold exactly. The three hits are then
  // spent and the fourth enemy gets nothing.
  const float expected[] = {100, 75, 56.25f, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lost_health(row[i]), expected[i]);
}

TEST_F(StraightShotTest, InsulatedArmourKeepsOffTheChillExceptFromBehindAShield) {
  const Ref<Unit> facing = enemy(-4), turned = enemy(-2), broken = enemy(0), immune = enemy(2);
  for (Unit* unit : {facing, turned, broken}) {
    arm(unit, &Unit::防具_特性_免疫冰冻);
    unit->防具_特性_仅前端保护 = true;
  }
  // Now it faces the way the shot flies, and a shield that covers only the front does not keep the
  // chill off.
  turned->判断_当前方向 = 1;
  // Less than the shot's 100, so the armour gives way and the chill gets through.
  broken->防具_当前值 = 50;
  immune->特性_免疫负面效果 = true;
  play_out(fire_with_hits("寒冰豌豆", 4));
  EXPECT_EQ(facing->状态_冰冻 + immune->状态_冰冻, 0);
  EXPECT_GT(turned->状态_冰冻, 0);
  EXPECT_GT(broken->状态_冰冻, 0);
}

TEST_F(StraightShotTest, ASecondHitRenewsAStatusWithoutASecondOverlay) {
  struct Case {
    std::string_view kind;
    float Unit::*timer;
    Name overlay;
  };
  const Case cases[] = {
      {"魔法柠檬", &Unit::状态_魔法柠檬BUFF, "Tx_特效_魔法柠檬Buff"},
      {"荆棘剑龙", &Unit::状态_荆棘剑龙BUFF, "Tx_特效_荆棘剑龙Buff"},
      {"毒蝎草", &Unit::状态_毒蝎草毒素, "Tx_特效_毒蝎草Buff"},
  };
  const Ref<Unit> victim = enemy(4);
  for (const auto& [kind, timer, overlay] : cases) {
    play_out(fire(kind));
    play_out(fire(kind));
    // The second pea needs about a second to cover the 12 units, so a timer that was not renewed
    // would have run down by that much.
    EXPECT_GT((*victim).*timer, 4.4f) << kind;
    EXPECT_THAT(instances(overlay), SizeIs(1)) << kind;
  }
}

TEST_F(StraightShotTest, AnIcicleCrossesTheChilledAndShattersWhomItFinishes) {
  const Ref<Unit> chilled = enemy(-5), doomed = enemy(0), below = enemy(1, 4), two_below = enemy(0, 5);
  afflict(chilled, "冰冻", 9);
  // A blow of 100 takes the unit 50 below this threshold, which finishes it although plenty of
  // health is left.
  doomed->生命值_临界值 = dummy_health - 50;
  play_out(fire("冰花"));
  // The icicle has a single hit, and striking a chilled enemy does not use it up.
  EXPECT_THAT(blows(chilled), SizeIs(1));
  EXPECT_FALSE(doomed);
  EXPECT_GT(below->状态_冰冻, 7);
  EXPECT_GT(below->状态_冻结, 3);
  EXPECT_EQ(two_below->状态_冰冻, 0);
  EXPECT_THAT(instances("Tx_特效_冻结Buff"), SizeIs(1));
}

TEST_F(StraightShotTest, TheShiningRayPassesItsKillsAndNeverHealsWhenItFades) {
  const Ref<Unit> weak = enemy(-6), first = enemy(-4), second = enemy(-2);
  weak->生命值_当前值 = 50;
  play_out(fire("魔法闪耀根"));
  // The weak enemy died of the same ray, yet this one takes the full 100: a kill costs neither the
  // hit nor any damage.
  EXPECT_EQ(lost_health(first), 100);
  EXPECT_EQ(lost_health(second), 0);

  key::开关实验模式.set(1);
  const Ref<Unit> shielded = enemy(0), sheltered = enemy(2);
  afflict(shielded, "Z护盾", 9);
  play_out(fire_with_hits("魔法闪耀根", 1, 70));
  // In this mode the ray goes on past its victims and fades. From 70 it is down to 0 here, and a
  // value below that would give health back.
  EXPECT_THAT(blows(second), ElementsAre("0 元素 魔法 直线弹药"));
  EXPECT_THAT(blows(shielded), SizeIs(1));
  // The ray ends at the unit under the shield status, so nothing gets past it.
  EXPECT_THAT(blows(sheltered), IsEmpty());
}

TEST_F(StraightShotTest, AWaveWashesOverAllUntilATallUnitAndDiesAshore) {
  const Ref<Unit> ashore = enemy(-4);
  play_out(fire("深海巨尸"));
  EXPECT_THAT(blows(ashore), IsEmpty());

  use_lawn("pool_lawn");
  const Ref<Unit> row[] = {enemy(-5), enemy(-3), enemy(-1), enemy(1)};
  for (Unit* unit : row) unit->特性_可下水 = true;
  // Lying low is no escape from a wave.
  row[0]->判断_碰撞类型 = 伏地;
  row[2]->特性_跨越阻挡 = true;
  EXPECT_TRUE(play_out(fire("深海巨尸")));
  // The unit with 跨越阻挡 is struck itself and then stops the wave, so the fourth stays dry.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lost_health(row[i]), i < 3 ? 100 : 0);
}

TEST_F(StraightShotTest, TheGreatHazelnutCoversThreeRows) {
  // The enemy at 0 sets off the burst, which covers the rows on both sides and 4 units either way.
  // The spared are 5 units along and two rows off.
  const Ref<Unit> hurt_units[] = {enemy(0), enemy(4, 2), enemy(-4, 4)};
  const Ref<Unit> spared[] = {enemy(5), enemy(0, 1)};
  EXPECT_TRUE(play_out(fire("宇宙榛子炮大")));
  for (const Unit* unit : hurt_units) EXPECT_THAT(blows(unit), ElementsAre("100 爆炸 能量 范围伤害"));
  for (const Unit* unit : spared) EXPECT_THAT(blows(unit), IsEmpty());
}

TEST_F(StraightShotTest, APatchBurnsEachEnemyOnceAndAFirestormAtEveryPulse) {
  const Ref<Unit> inside = enemy(-7), next_row = enemy(-7, 2);
  play_out(fire("豌豆燃烧", {.damage = 100}));
  EXPECT_THAT(blows(inside), ElementsAre("100 元素 火焰 范围伤害"));
  EXPECT_THAT(blows(next_row), IsEmpty());

  const Shot storm = fire("焰皇花", {.damage = 100});
  run_seconds(1.7f);
  set_speed(0);
  run_seconds(2);
  // The first 100 is left from the patch. The storm pulsed three times in 1.7 seconds, at half
  // strength in the next row, and not at all during the pause.
  EXPECT_EQ(lost_health(inside), 100 + 3 * 100);
  EXPECT_EQ(lost_health(next_row), 3 * 50);
  EXPECT_TRUE(storm->flying());
}

TEST_F(StraightShotTest, AFirestormTurnsBackOnlyWhenToldToInTheFourthEndlessMode) {
  for (const auto& [in_mode, told] : {std::pair{true, true}, {true, false}, {false, true}}) {
    level().无尽模式4 = in_mode;
    const Shot storm = fire("焰皇花", {.direction = Vec2{1, 0.5f}});
    storm->高级转折 = told;
    run_frames(1);
    // Either condition alone leaves the direction as it was launched.
    EXPECT_EQ(storm->移动_方向, in_mode && told ? Vec2(-1, 0) : Vec2(1, 0.5f));
  }
}

TEST_F(StraightShotTest, ATadpoleHuntsDownTheNearestEnemyAnywhere) {
  // The prey stands ahead, behind and level with the launch point, and never in the shot's own
  // row.
  for (const auto& [x, row] : {std::pair{4.0f, 1}, {-3.0f, 5}, {-11.0f, 2}, {-8.0f, 4}}) {
    use_lawn("lawn");
    // A low enemy right in the path is neither chased nor struck.
    enemy(-6)->判断_碰撞类型 = 低矮;
    const Ref<Unit> nearest = enemy(x, row), farther = enemy(9);
    play_out(fire("蛙蛙"));
    EXPECT_THAT(blows(nearest), ElementsAre("100 元素 音波 直线弹药")) << x;
    EXPECT_THAT(blows(farther), IsEmpty());
  }
}

TEST_F(StraightShotTest, AMechsShotsHitOnlyAtBodyHeightAndItsMissileFollows) {
  const Ref<Unit> overflown = enemy(-6), reached = enemy(2), aimed_at = enemy(0, 1);
  const Shot bullet = fire("根除者枪炮", {.damage = 100, .speed = 10, .height = 5});
  // After 2 units the bullet has dropped only from 5 to about 4.2 and passes overhead; after 10
  // units it is near 1 and strikes.
  bullet->移动_高度速度 = -4;
  play_out(bullet);
  EXPECT_THAT(blows(overflown), IsEmpty());
  EXPECT_THAT(blows(reached), SizeIs(1));

  const Shot missile = fire("根除者导弹", {.damage = 100, .speed = 10, .height = 7});
  missile->移动_高度速度 = -6;
  // The target is two rows away, so the missile has to leave its own row to hit it.
  missile->判断_当前目标 = aimed_at;
  EXPECT_TRUE(play_out(missile));
  EXPECT_THAT(blows(aimed_at), SizeIs(1));
}

TEST_F(StraightShotTest, FireSplashesReachByTheNearEdgeEachAsFarAsItsKind) {
  // The shot strikes the first enemy at x = -0.6; the other is a unit thick, 2.4 or 3.4 from there.
  const std::tuple<std::string_view, float, bool> cases[] = {
      {"火焰豌豆", 1.8f, true},      {"火焰豌豆", 2.8f, false}, {"燃爆豌豆火焰", 1.8f, true},
      {"燃爆豌豆火焰", 2.8f, false}, {"火龙果炮", 1.8f, true},  {"火龙果炮", 2.8f, true},
  };
  for (const auto& [kind, x, reached] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", kind, x));
    use_lawn("lawn");
    enemy(0);
    const Ref<Unit> beside = enemy(x);
    beside->判断_厚度 = 1;
    play_out(fire(kind));
    // The shot ends at the first enemy, so the only blow this unit can get is the splash.
    EXPECT_EQ(blows(beside).size(), reached ? 1u : 0u);
  }
}

}  // namespace
}  // namespace lawn
