/*
 * Wears walls down and lets them be bitten, then checks their looks, what they do to the biter and
 * how they end. The fixture plants a wall and gives it two frames, or sets its health and reads
 * the display of a slot. Harm comes from direct hits, from output calls with a chosen kind of
 * damage, or from real zombies that walk up and eat. Looks follow the state only when frames run,
 * so at least one passes between a change and the reading.
 */
#include "core/hit.h"
#include "core/keys.h"
#include "core/pickup.h"
#include "plants/soul_light.h"
#include "tests/support/battle_test.h"

namespace lawn {
namespace {

class WallTest : public BattleTest {
 protected:
  Ref<Unit> grown(Name tag, int row = 3) {
    const Ref<Unit> plant = place(tag, row, 0);
    run_frames(2);
    return plant;
  }

  // Writes the health directly, so no hit reaction is set off. The result is the slot's display
  // number, which is -1 when nothing is shown.
  int look_at_health(Unit* plant, float share, Name slot) {
    plant->生命值_当前值 = plant->生命值_上限值 * share;
    run_frames(1);
    return plant->Data_Arm->display(slot);
  }
};

TEST_F(WallTest, WearShowsAndOnlySomeWallsMend) {
  struct Case {
    Name tag, slot;
    int look_when_healed;
  };
  // The shares sit on either side of two thirds, where look 1 begins, and just below one third,
  // where look 2 shows. Going back to full health comes last, and only the 恶魔坚果墙 must keep its
  // worst look.
  for (const Case& test : {Case{"坚果墙", "身体1", 0}, Case{"大蒜", "身体", 0}, Case{"宇宙坚果", "身体", 0},
                           Case{"南瓜罩", "身体", 0}, Case{"恶魔坚果墙", "身体1", 2}}) {
    SCOPED_TRACE(test.tag.view());
    const Ref<Unit> wall = grown(test.tag);
    EXPECT_EQ(look_at_health(wall, 0.67f, test.slot), 0);
    EXPECT_EQ(look_at_health(wall, 0.65f, test.slot), 1);
    EXPECT_EQ(look_at_health(wall, 0.32f, test.slot), 2);
    EXPECT_EQ(look_at_health(wall, 1, test.slot), test.look_when_healed);
    wall->生命值_当前值 = 0;
    run_frames(1);
    EXPECT_FALSE(wall);
  }
}

TEST_F(WallTest, ANutFlinchesFromBitesOnlyAndItsFaceNeverHeals) {
  const Ref<Unit> nut = grown("坚果墙");
  // A heavy hit that is not a bite must leave the animation running. It also wears the face, which
  // the later healing does not undo.
  hurt(nut, 3000);
  run_frames(1);
  EXPECT_GT(nut->Data_Arm->time_scale, 0);
  look_at_health(nut, 1, "身体1");
  EXPECT_EQ(nut->Data_Arm->display("左眼"), 2);
  hurt(nut, 1, bite_kind);
  // The flinch stops the animation for about half a second: still frozen at 0.45, moving again by
  // 0.55.
  run_seconds(0.45f);
  EXPECT_EQ(nut->Data_Arm->time_scale, 0);
  run_seconds(0.1f);
  EXPECT_GT(nut->Data_Arm->time_scale, 0);
}

TEST_F(WallTest, EachDefenceLeavesItsMarkOnARealBiter) {
  struct Case {
    Name tag;
    // The lambdas capture nothing, so they convert to plain function pointers and fit in the
    // table.
    bool (*marked)(const Unit&);
  };
  const Case cases[] = {
      {"大蒜", [](const Unit& biter) { return biter.判断_行 == 2 || biter.判断_行 == 4; }},
      {"恶魔坚果墙", [](const Unit& biter) { return biter.状态_恶魔坚果墙诅咒 > 9; }},
      {"沉默苹果", [](const Unit& biter) { return biter.特征_无法攻击; }},
      {"宅宅萝卜", [](const Unit& biter) { return biter.状态_吃了宅宅萝卜 > 0; }},
      {"反伤荆棘", [](const Unit& biter) { return lost_health(&biter) > 0; }},
  };
  for (const Case& test : cases) {
    use_lawn("lawn");
    place(test.tag, 3, -1);
    // A real zombie walks and bites by itself, so each mark is tested through the whole attack and
    // not through a prepared hit.
    const Ref<Unit> biter = place("普通僵尸", 3, 1);
    EXPECT_TRUE(run_until([&] { return test.marked(*biter); }, 12)) << test.tag;
  }
}

TEST_F(WallTest, OnlyTheKillingBiteOfASusceptibleEaterIsSilenced) {
  const Ref<Unit> apple = grown("沉默苹果");
  const Ref<Unit> early = dummy_zombie(3, 1), immune = dummy_zombie(3, 1);
  const Ref<Unit> eater = dummy_zombie(3, 1), late = dummy_zombie(3, 1);
  immune->特性_免疫食物中毒 = true;
  输出::输出_伤害(early->object(), apple->object(), 1, bite_kind);
  // The early biter also deals this 999, but as a projectile, and must stay unsilenced. Of the
  // bites that follow, the immune one passes without effect, the eater's is silenced, and the late
  // one finds the effect spent.
  输出::输出_伤害(early->object(), apple->object(), 999, {钝伤, 物理, 直线弹药});
  for (Unit* biter : {immune.get(), eater.get(), late.get()})
    输出::输出_伤害(biter->object(), apple->object(), 1, bite_kind);
  for (Unit* biter : {early.get(), immune.get(), eater.get(), late.get()}) {
    EXPECT_EQ(biter->状态_沉默苹果沉默 > 0, biter == eater.get());
  }
}

TEST_F(WallTest, TheRadishPaysOnceByTheHourButNotWhenRestoredOrInTheSandbox) {
  const auto payment = [&](auto prepare) {
    use_lawn("lawn");
    // The change is made before the first frame, so it is in force when the radish decides whether
    // and how much to pay.
    prepare(*place("宅宅萝卜", 3, 0));
    run_frames(2);
    const auto suns = world().find_all<Pickup>();
    return suns.empty() ? 0 : suns[0]->阳光值;
  };
  EXPECT_EQ(payment([](Unit&) {}), 100);
  EXPECT_EQ(payment([](Unit&) { battle().游戏属性_白天 = false; }), 50);
  EXPECT_EQ(payment([](Unit& radish) { radish.无尽创建 = true; }), 0);
  EXPECT_EQ(payment([](Unit&) { level().沙盒模式 = true; }), 0);
  // The radish from the last call is still on the lawn, and even without paying it must end up
  // removable.
  EXPECT_FALSE(units("宅宅萝卜")[0]->特性_不能被铲掉);
}

TEST_F(WallTest, TheFernsShieldTakesFrontalHitsUntilItIsGone) {
  const Ref<Unit> fern = grown("大盾蕨");
  hurt(fern, 2000);
  run_frames(1);
  EXPECT_EQ(fern->Data_Arm->display("盾牌"), 1);
  hurt(fern, 3000);
  run_frames(1);
  // After 5000 damage in all the shield is hidden, yet the fern itself has not been scratched.
  EXPECT_EQ(fern->Data_Arm->display("盾牌"), -1);
  EXPECT_EQ(lost_health(fern), 0);
}

TEST_F(WallTest, AChilledTorchRelightsTenSecondsAfterTheChill) {
  const Ref<Unit> torch = grown("火炬树桩");
  afflict(torch, "冰冻", 3);
  // A chill of 3 seconds plus 10 more makes 13: at 12.8 the torch is still out, and at 13.2 it
  // burns.
  run_seconds(12.8f);
  EXPECT_FALSE(torch->特性_点燃豌豆);
  EXPECT_EQ(torch->Data_Arm->display("火焰1"), -1);
  run_seconds(0.4f);
  EXPECT_EQ(torch->Data_Arm->display("火焰1"), 0);
  // The shooter stands behind the torch, so its peas must cross the flame to become fire peas.
  place("豌豆射手", 3, -5);
  dummy_zombie(3, 8);
  EXPECT_TRUE(run_until([&] { return !instances("QZ_子弹_火焰豌豆").empty(); }, 4));
}

TEST_F(WallTest, APumpkinWrapsItsPlantIsEatenFirstAndLeavesNothing) {
  const Ref<Unit> plant = grown("向日葵"), pumpkin = grown("南瓜罩");
  EXPECT_FALSE(pumpkin->特性_跨越阻挡);
  // The flag is set on the plant only. The pumpkin must take it over while it wraps the plant and
  // drop it once the plant dies.
  plant->特性_跨越阻挡 = true;
  place("普通僵尸", 3, 2.5f);
  ASSERT_TRUE(run_until([&] { return pumpkin->生命值_临界状态 == 1; }, 30));
  EXPECT_EQ(lost_health(plant), 0);
  EXPECT_TRUE(pumpkin->特性_跨越阻挡);
  const Ref<Armature> back = instances("南瓜罩_内部").at(0)->get<Armature>();
  EXPECT_EQ(back->display("内部"), 1);
  // The back half is a separate object with a lower order than the plant, so the plant is drawn
  // between the two halves. It must vanish with the pumpkin.
  EXPECT_LT(back->order, sorting_order(plant->position().y));
  plant->生命值_当前值 = 0;
  run_frames(2);
  EXPECT_FALSE(pumpkin->特性_跨越阻挡);
  pumpkin->object().destroy();
  run_frames(1);
  EXPECT_FALSE(back);
}

TEST_F(WallTest, ASoulPumpkinWinsBackOneOrbAtATimeAndEndsWithItsSoul) {
  const Ref<Unit> pumpkin = grown("灵魂南瓜罩");
  // This reference points into the pumpkin's component, so it may be read only while the pumpkin
  // lives.
  float& soul = pumpkin->object().get<SoulLight>()->灵魂;
  soul = 5;
  // Ten hits at once must not bring ten orbs: in 4 seconds the soul loses 4 and wins back 2, so 5
  // becomes 3. The further 3.2 seconds outlast that rest.
  for (int hits = 0; hits < 10; ++hits) hurt(pumpkin, 1);
  run_seconds(4);
  EXPECT_NEAR(soul, 5 - 4 + 2, 0.1f);
  EXPECT_LE(pumpkin->状态_透明度, 0.5f);
  run_seconds(3.2f);
  EXPECT_FALSE(pumpkin);
}

TEST_F(WallTest, EachInfusionGrowsASoulPumpkinOnce) {
  // Starting at 98 leaves two infusions to the achievement, so it must be off after the first and
  // on after the second.
  key::成就_灵魂之王_判定.set(98);
  const Ref<Unit> pumpkin = grown("灵魂南瓜罩");
  pumpkin->set_full_health(1000);
  place("灵魂豆", 3, 0);
  run_seconds(2);
  hurt(pumpkin, 500);
  EXPECT_EQ(pumpkin->生命值_上限值, 5000);
  // An infusion may leave current health above its limit, here 6000 against 5000.
  EXPECT_EQ(pumpkin->生命值_当前值, 6000);
  EXPECT_FALSE(key::成就_灵魂之王.on());
  run_seconds(3);
  // The second infusion is given directly, without a bean. It must add one level only, though the
  // status lasts for many frames.
  afflict(pumpkin, "灵魂充盈", 1);
  run_seconds(2);
  EXPECT_EQ(pumpkin->升级等级, 2);
  EXPECT_TRUE(key::成就_灵魂之王.on());
}

}  // namespace
}  // namespace lawn
