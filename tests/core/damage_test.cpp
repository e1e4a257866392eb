/*
 * Checks what a hit costs and whom it costs it. A hit goes through the armour's factors first, and
 * what is left over goes on to the body with the body's own. Around that path the tests cover
 * redirected damage, the special defences of tagged plants, and what a hit sets off besides the
 * loss, such as thorns, shed sun or a zombie that splits. Losses are read as differences from the
 * full health of a dummy.
 */
#include <gmock/gmock.h>

#include "core/hit.h"
#include "tests/support/battle_test.h"

namespace lawn {
namespace {

constexpr DamageKind pea{钝伤, 物理, 直线弹药};

class DamageTest : public BattleTest {
 protected:
  Ref<Unit> armoured_zombie(float armour) {
    Ref<Unit> zombie = dummy_zombie(3, 0);
    // The name is needed as well as the value: armour without a name stops nothing, and the whole
    // hit goes to the health.
    zombie->防具_名称 = "铁桶";
    zombie->防具_当前值 = armour;
    return zombie;
  }

  /// Every factor is a prime of its own, so a product tells exactly which of them applied.
  Ref<Unit> zombie_of_primes() {
    // The armour is named but starts at 0, so a direct hit on it leaves exactly the negated
    // product of the factors.
    Ref<Unit> zombie = armoured_zombie(0);
    Unit& u = *zombie;
    u.状态_切割抗性 = 2, u.状态_穿刺抗性 = 3, u.状态_钝击抗性 = 5, u.状态_爆炸抗性 = 7, u.状态_物理抗性 = 11;
    u.状态_防具物理抗性 = 13, u.状态_毒液抗性 = 17, u.状态_魔法抗性 = 19, u.状态_火焰抗性 = 23, u.状态_暗影抗性 = 29;
    u.防具_修正_切割抗性 = 31, u.防具_修正_穿刺抗性 = 37, u.防具_修正_钝击抗性 = 41, u.防具_修正_爆炸抗性 = 43;
    u.防具_修正_元素抗性 = 47, u.防具_修正_物理抗性 = 53, u.防具_修正_火焰抗性 = 59, u.防具_修正_暗影抗性 = 61;
    u.属性修正_切割抗性 = 67, u.属性修正_穿刺抗性 = 71, u.属性修正_钝击抗性 = 73, u.属性修正_爆炸抗性 = 79;
    u.属性修正_元素抗性 = 83, u.属性修正_物理抗性 = 89, u.属性修正_毒液抗性 = 97, u.属性修正_火焰抗性 = 101;
    u.属性修正_暗影抗性 = 103, u.属性修正_近战抗性 = 107, u.属性修正_正面物理抗性 = 109;
    return zombie;
  }
};

// Each hit is of 1, so the loss equals the product of the factors. The first case costs the armour
// 31 * 2 = 62 by the usual path and 31 by the direct call, and the body 67 * 2 = 134. The direct
// call leaves out the status factor for cutting and piercing, and the armour's own 59 or 61 for
// fire and shadow.
TEST_F(DamageTest, EachChainAppliesExactlyItsOwnFactors) {
  const struct {
    DamageKind kind;
    float armour, armour_alone, body;
  } cases[] = {
      {{切割, 能量, 直线弹药}, 31 * 2, 31, 67 * 2},
      {{刺穿, 音波, 投掷弹药}, 37 * 3, 37, 71 * 3},
      {{钝伤, 闪电, 常规近战}, 41 * 5, 41 * 5, 73 * 5 * 107},
      {{爆炸, 能量, 啃食近战}, 43 * 7, 43 * 7, 79 * 7 * 107},
      {{元素, 物理, 特殊弹药}, 47 * 53 * 11 * 13, 47 * 53 * 11 * 13, 83 * 109 * 89 * 11},
      {{元素, 毒液, 范围伤害}, 47 * 17, 47 * 17, 83 * 97 * 17},
      {{元素, 魔法, 范围伤害}, 47 * 19, 47 * 19, 83 * 19},
      {{元素, 火焰, 范围伤害}, 47 * 59 * 23, 47 * 23, 83 * 101 * 23},
      {{元素, 暗影, 范围伤害}, 47 * 61 * 29, 47 * 29, 83 * 103 * 29},
  };
  // 2^24 is the bound up to which a float holds every whole number, so the subtraction below is
  // exact. It also exceeds the largest armour product, 356213, so no hit here breaks through.
  constexpr float plenty = 1 << 24;
  for (const auto& c : cases) {
    Ref<Unit> zombie = zombie_of_primes();
    输出::输出_防具伤害(zombie->object(), zombie->object(), 1, c.kind);
    EXPECT_EQ(zombie->防具_当前值, -c.armour_alone);

    zombie->防具_当前值 = plenty;
    hurt(zombie, 1, c.kind);
    EXPECT_EQ(plenty - zombie->防具_当前值, c.armour);
    EXPECT_EQ(lost_health(zombie), 0);

    // The armour is still almost full, so it is the flag alone that lets this hit reach the
    // health.
    hurt(zombie, 1, c.kind, /*pierces_armour=*/true);
    EXPECT_EQ(lost_health(zombie), c.body);
  }
}

TEST_F(DamageTest, WhatBreaksThroughArmourKeepsTheArmoursFactorsUnlessItIsAbsorbed) {
  Ref<Unit> zombie = armoured_zombie(10);
  zombie->防具_修正_钝击抗性 = 2;
  zombie->属性修正_钝击抗性 = 0.5f;
  // The armour's factor turns 20 into 40. The armour takes 10 of that, and the other 30 is not
  // scaled back before the body's factor halves it to 15.
  hurt(zombie, 20);
  EXPECT_EQ(zombie->防具_当前值, 0);
  EXPECT_EQ(lost_health(zombie), (40 - 10) * 0.5f);

  Ref<Unit> absorbing = armoured_zombie(10);
  absorbing->防具_特性_吸收多余伤害 = true;
  hurt(absorbing, 1800);
  EXPECT_EQ(lost_health(absorbing), 0);

  Ref<Unit> nameless = armoured_zombie(10);
  nameless->防具_名称 = {};
  hurt(nameless, 20);
  EXPECT_EQ(lost_health(nameless), 20);
}

TEST_F(DamageTest, AShieldLetsOnlyDirectHitsFromBehindPast) {
  Object& behind = dummy_plant(3, 0)->object();
  for (const auto ammo : {啃食近战, 常规近战, 直线弹药, 投掷弹药, 特殊弹药, 范围伤害}) {
    Ref<Unit> zombie = armoured_zombie(100);
    zombie->防具_特性_仅前端保护 = true;
    // A factor of 0 would wipe out the loss, so losing 20 shows that the hit passed the shield and
    // skipped the frontal resistance too.
    zombie->属性修正_正面物理抗性 = 0;
    输出::输出_伤害(behind, zombie->object(), 20, {钝伤, 物理, ammo});
    EXPECT_EQ(lost_health(zombie), ammo == 投掷弹药 || ammo == 范围伤害 ? 0 : 20);
  }
}

TEST_F(DamageTest, ADoubleResistanceShotMeetsTypedFactorsTwiceAndGeneralOnesOnce) {
  author("test_shot: {Data_子弹主属性: {特性_双倍抗性: true}}");
  Ref<Unit> zombie = dummy_zombie(3, 0);
  zombie->属性修正_钝击抗性 = 0.5f;
  zombie->状态_伤害抗性 = 0.5f;
  // The typed 0.5 applies twice and the general 0.5 once: 80, 40, 20, 10.
  输出::输出_伤害(make("test_shot"), zombie->object(), 80, pea);
  EXPECT_EQ(lost_health(zombie), 10);
}

TEST_F(DamageTest, ASubstituteTakesDamageButOnlyAProxyPassesOnStatuses) {
  Ref<Unit> front = dummy_zombie(3, 0);
  Ref<Unit> shield = dummy_zombie(3, 1);
  Ref<Unit> boss = dummy_zombie(3, 2);
  front->替受伤害 = shield;
  front->替受伤害_判定点 = boss;
  // Being 无敌 does not stop the redirection: the hit on front still costs shield its 20.
  front->特征_无敌 = true;
  hurt(front, 20);
  afflict(front, "冰冻", 3);
  EXPECT_EQ(lost_health(shield), 20);
  EXPECT_EQ(shield->状态_冰冻, 0);
  EXPECT_EQ(front->状态_冰冻, 3);
  EXPECT_EQ(boss->状态_冰冻, 3);

  // With the substitute gone, the damage falls to the proxy, and front itself still loses nothing.
  shield->object().destroy();
  run_frames(1);
  hurt(front, 20);
  EXPECT_FLOAT_EQ(lost_health(boss), 20 * 1.2f);  // Chilled by now.
  EXPECT_EQ(lost_health(front), 0);
}

TEST_F(DamageTest, ParticularDefences) {
  Ref<Unit> nut = dummy_plant(3, 0);
  nut->标签 = "宇宙坚果";
  nut->宇宙能量_当前值 = 2;
  // Only the last of the three hits spends energy. A bite of 1000 and another hit of 999 go
  // through in full, which makes 1999; a hit of 1000 that is no bite costs one energy instead.
  hurt(nut, 1000, bite_kind);
  hurt(nut, 999);
  hurt(nut, 1000);
  EXPECT_EQ(lost_health(nut), 1999);
  EXPECT_EQ(nut->宇宙能量_当前值, 1);
  EXPECT_EQ(nut->状态_宇宙坚果BUFF, 2);

  Ref<Unit> ally = dummy_plant(3, 2);
  Ref<Unit> tree = dummy_plant(3, 0);
  tree->标签 = "燃爆椰子树";
  输出::输出_伤害(ally->object(), tree->object(), 1, pea);
  ally->种族_燃爆 = true;
  输出::输出_伤害(ally->object(), tree->object(), 10, pea);
  EXPECT_EQ(lost_health(tree), 1);

  // The fire takes no health from a unit that its friends cannot hurt, yet it still ends 状态_冰封.
  ally->特性_不受友方伤害 = true;
  ally->状态_冰封 = 4;
  输出::输出_伤害(tree->object(), ally->object(), 10, {元素, 火焰, 范围伤害});
  EXPECT_EQ(lost_health(ally), 0);
  EXPECT_EQ(ally->状态_冰封, 0);
}

TEST_F(DamageTest, ThornsPrickTheAttackerAndTheFirstEnemyOfTheRowFourTimesASecond) {
  Ref<Unit> far = dummy_zombie(3, 9);
  Ref<Unit> biter = dummy_zombie(3, 1);
  Ref<Unit> thorn = dummy_plant(3, 0);
  thorn->标签 = "反伤荆棘";
  far->攻击_伤害值 = 40;
  far->判断_轮胎 = true;
  biter->攻击_伤害值 = 100;
  run_frames(1);
  // A bite lands in every frame, but the 20 frames hold only two pricks. Each costs its victim a
  // quarter of that victim's own attack: 25 of 100 for biter and 10 of 40 for far.
  for (int frame = 0; frame < 20; ++frame) {
    输出::输出_伤害(biter->object(), thorn->object(), 1, bite_kind);
    run_frames(1);
  }
  EXPECT_EQ(lost_health(biter), 2 * 25);
  EXPECT_EQ(lost_health(far), 2 * 10);
  EXPECT_EQ(far->状态机_状态, Name("stand_bt"));
}

TEST_F(DamageTest, OnlyTheKillingBiteCounts) {
  Ref<Unit> plant = dummy_plant(3, 0);
  plant->生命值_当前值 = 10;
  hurt(plant, 9, bite_kind);
  hurt(dummy_zombie(3, 0), dummy_health);
  EXPECT_THAT(level().bitten_camps, testing::IsEmpty());
  hurt(plant, 1, bite_kind);
  // The plant has no health left by now, so this bite must not enter its camp a second time.
  hurt(plant, 1, bite_kind);
  EXPECT_THAT(level().bitten_camps, testing::ElementsAre(1));
}

TEST_F(DamageTest, ASunflowerShedsSunForTheZombiePlayerAndTheRestAtItsDeath) {
  level().无尽模式 = level().无尽模式3 = true;
  Ref<Unit> flower = dummy_plant(3, 0);
  Ref<Unit> zombie = dummy_zombie(3, 1);
  flower->种族_向日葵 = true;
  run_frames(1);
  for (int i = 0; i < 3; ++i) {
    输出::输出_伤害(zombie->object(), flower->object(), 1, bite_kind);
    flash(flower->object());
  }
  EXPECT_EQ(flower->阳光剩余数, 180);
  flower->object().destroy();
  // What the death releases needs time to land before it is paid.
  run_seconds(3);
  EXPECT_EQ(level().资源_阳光, 200);
}

TEST_F(DamageTest, TheVirusSplitsAZombieOnceHoweverOftenItIsHitAndEndsWithImps) {
  level().挑战关卡标签 = "病毒性扩散";
  Ref<Unit> host = dummy_zombie(1, 5);
  hurt(host, dummy_health);
  // This hit falls in the same frame, on a host already without health. It must not bring a second
  // pair.
  hurt(host, 20);
  run_frames(1);
  EXPECT_FALSE(host);
  const std::vector<Object*> offspring = instances("Obj_普通僵尸");
  ASSERT_EQ(offspring.size(), 2u);
  for (const Object* zombie : offspring) EXPECT_THAT(zombie->get<Unit>()->判断_行, testing::AnyOf(1, 2));

  hurt(offspring[0]->get<Unit>(), dummy_health);
  run_frames(1);
  ASSERT_EQ(units("普通小鬼").size(), 2u);
  for (Unit* imp : units("普通小鬼")) hurt(imp, dummy_health);
  run_frames(1);
  // The one left is the second of the pair, which nothing has hit; the imps leave no offspring.
  EXPECT_EQ(units("普通僵尸").size(), 1u);
}

}  // namespace
}  // namespace lawn
