/*
 * Puts special kinds of zombie on a lawn with dummy plants and checks how they fight, lose armour
 * and die. A test sets health or armour directly, or waits for a named state, then lets frames
 * pass, because the zombie answers a changed value only as the battle runs. The outcome is read
 * from its state, the picture shown in an animation slot, fallen pieces and sounds. Loops that
 * count pieces or sounds call use_lawn first, so that a count covers one kind alone.
 */
#include "tests/zombies/zombie_test.h"

namespace lawn {
namespace {

class WalkerTest : public ZombieTest {
 protected:
  /// How far the zombie comes in the next second.
  float pace_of(const Unit* zombie) {
    // Zombies walk towards smaller x, so a positive result is an advance. Measuring lets a second
    // of battle pass, and whatever is checked afterwards is a second later.
    const float from = zombie->position().x;
    run_seconds(1);
    return from - zombie->position().x;
  }
};

TEST_F(WalkerTest, EveryKindFightsWalksOnAndDiesInPiecesOfItsOwn) {
  for (const char* name : {"普通小鬼", "独特路障僵尸", "橄榄球僵尸", "黑橄榄球僵尸", "读报僵尸", "周刊僵尸", "军图僵尸",
                           "铁栅门僵尸", "玻璃门僵尸", "海盗小鬼盾僵尸", "防爆警察僵尸", "乌龟骑手僵尸", "元帅僵尸",
                           "搏击手僵尸", "舞者僵尸", "超新星僵尸", "黑暗骑士僵尸", "胖墩僵尸"}) {
    SCOPED_TRACE(name);
    use_lawn("lawn");
    const Ref<Unit> plant = dummy_plant(3, 4);
    const Ref<Unit> zombie = place(Name(std::string_view(name)), 3, 7);
    ASSERT_TRUE(gets_hurt(plant, 12));
    plant->object().destroy();
    // The plant stood at 4, so getting below 3 proves that the zombie walked on past its place.
    EXPECT_TRUE(run_until([&] { return zombie->position().x < 3; }, 15));

    // The critical value itself already costs the head; health need not fall below it.
    zombie->生命值_当前值 = zombie->生命值_临界值;
    run_frames(2);
    EXPECT_EQ(zombie->Data_Arm->display("头部"), -1);
    EXPECT_GT(fallen_pieces(), 0u);
    // The reference turns false once the zombie's object is gone, so this waits for the body's
    // removal and not just for the death state.
    EXPECT_TRUE(run_until([&] { return !zombie; }, 6));
  }
}

TEST_F(WalkerTest, FireEnragesAReader) {
  struct Kind {
    Name tag;
    float speed, bite;
    bool invulnerable;
  };
  // Speed and bite are multiples of the zombie's own base values: a base damage of 100 with a bite
  // of 8 means about 800 in a second.
  for (const Kind& kind : {Kind{"读报僵尸", 6, 8, false}, Kind{"周刊僵尸", 4, 20, true}}) {
    SCOPED_TRACE(kind.tag.view());
    use_lawn("lawn");
    const Ref<Unit> plant = dummy_plant(3, 0);
    const Ref<Unit> zombie = place(kind.tag, 3, 8);
    run_frames(2);
    hurt(zombie, 1, {元素, 火焰, 直线弹药});
    ASSERT_TRUE(reaches_state(zombie, "fn", 0.1f));
    EXPECT_EQ(instances("Tx_特效_报纸").size(), 1u);
    EXPECT_EQ(pace_of(zombie), 0);
    hurt(zombie, 10);
    // Eleven points were dealt in all, yet at most 10 show: the single point of fire did not come
    // off the health.
    EXPECT_EQ(lost_health(zombie), kind.invulnerable ? 0 : 10);

    ASSERT_TRUE(reaches_state(zombie, "walk_fn"));
    EXPECT_NEAR(pace_of(zombie), zombie->移动_移动速度 * kind.speed, 0.1f);
    ASSERT_TRUE(reaches_state(zombie, "attack_fn"));
    run_seconds(1);
    EXPECT_NEAR(lost_health(plant), zombie->攻击_伤害值 * kind.bite, 20);
  }
}

TEST_F(WalkerTest, TheEnragedOfficerRunsIntoGunRangeAndShoots) {
  const Ref<Unit> plant = dummy_plant(3, 0);
  const Ref<Unit> zombie = place("军图僵尸", 3, 6);
  zombie->防具_当前值 = 0;
  ASSERT_TRUE(reaches_state(zombie, "walk_fn"));
  // The target is already chosen while the zombie is still walking up to it.
  EXPECT_EQ(zombie->判断_当前目标.get(), plant.get());
  ASSERT_TRUE(gets_hurt(plant));
  EXPECT_EQ(lost_health(plant), zombie->攻击_伤害值 * 5);
  // The plant stands at x 0, so the zombie's x is also the distance from which it shoots.
  EXPECT_NEAR(zombie->position().x, zombie->攻击_范围 * 2 + plant->判断_厚度, 0.1f);
  plant->object().destroy();
  EXPECT_TRUE(reaches_state(zombie, "walk_fn", 0.1f));
}

TEST_F(WalkerTest, AShieldBearerThatLosesItsShieldEatsOnWithoutIt) {
  for (const auto& [tag, pieces] : {std::pair{Name("铁栅门僵尸"), 1u}, {Name("海盗小鬼盾僵尸"), 2u}}) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    dummy_plant(3, 4);
    const Ref<Unit> zombie = place(tag, 3, 6);
    EXPECT_TRUE(reaches_state(zombie, "walk_zl"));
    ASSERT_TRUE(reaches_state(zombie, "attack_zl"));
    zombie->防具_当前值 = 0;
    // One frame has to be enough to swap the shielded animation for the plain one, hide the shield
    // and drop its pieces.
    run_frames(1);
    EXPECT_EQ(zombie->Data_Arm->playing(), "attack0");
    EXPECT_EQ(zombie->Data_Arm->display("铁栅门"), -1);
    EXPECT_EQ(fallen_pieces(), pieces);
  }
}

TEST_F(WalkerTest, TheRiotShieldGivesWayToTheHelmetUnlessRestored) {
  const Ref<Unit> fresh = place("防爆警察僵尸", 1, 8);
  const Ref<Unit> restored = place("防爆警察僵尸", 2, 8);
  restored->无尽创建 = true;
  // Both shields go before the first frame, so the mark set above is the only difference that
  // matters between the two.
  fresh->防具_当前值 = restored->防具_当前值 = 0;
  run_frames(3);
  EXPECT_EQ(restored->防具_当前值, 0);
  // The helmet takes over the same armour fields, which is why the current value is full again
  // after having been zero.
  EXPECT_EQ(fresh->防具_当前值, fresh->防具_上限值);
  EXPECT_EQ(fresh->状态机_状态, "walk");
  EXPECT_EQ(fresh->Data_Arm->display("头盔"), 0);

  // This time the emptied value is the helmet's. Nothing follows it, so the armour stays at zero.
  fresh->防具_当前值 = 0;
  run_frames(2);
  EXPECT_EQ(fresh->防具_当前值, 0);
  EXPECT_EQ(instances("Dl_防爆头盔").size(), 1u);
}

TEST_F(WalkerTest, ASweepHitsAllInFrontAndOnlySpearsPierceAShield) {
  for (const auto& [tag, pierces] :
       {std::pair{Name("防爆警察僵尸"), false}, {Name("乌龟骑手僵尸"), true}, {Name("元帅僵尸"), true}}) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    const Ref<Unit> zombie = place(tag, 3, 5);
    const Ref<Unit> shielded = dummy_plant(3, 4);
    // Further off than the shielded plant at 4: with a range of 1 it stands at 4.5 - 1.15 = 3.35.
    // The third plant, at 5.8, is at the zombie's back.
    const Ref<Unit> beyond_bite = dummy_plant(3, 4.5f - zombie->攻击_范围 * 1.15f);
    const Ref<Unit> behind = dummy_plant(3, 5.8f);
    shielded->防具_名称 = "盾";
    shielded->防具_当前值 = 1000;
    shielded->防具_特性_仅前端保护 = true;
    ASSERT_TRUE(gets_hurt(beyond_bite));
    const float blow = zombie->攻击_伤害值;
    EXPECT_EQ(lost_health(beyond_bite), blow);
    // The shield takes the full blow from all three kinds. Piercing means that the health behind
    // it loses the same amount as well.
    EXPECT_EQ(shielded->防具_当前值, 1000 - blow);
    EXPECT_EQ(lost_health(shielded), pierces ? blow : 0);
    EXPECT_EQ(lost_health(behind), 0);
    EXPECT_TRUE(run_until([&] { return lost_health(beyond_bite) == 3 * blow; }, 4));
  }
}

TEST_F(WalkerTest, TheRiderDiesWithItsTurtle) {
  const Ref<Unit> zombie = place("乌龟骑手僵尸", 3, 8);
  // Health is left untouched, so the death that follows comes from the emptied armour alone.
  zombie->防具_当前值 = 0;
  ASSERT_TRUE(run_until([&] { return !zombie->alive(); }, 2));
  run_frames(2);
  EXPECT_EQ(zombie->状态机_状态, "death_wg");
  EXPECT_TRUE(run_until([&] { return !zombie; }, 2));
}

TEST_F(WalkerTest, TheBoxerStepsOverWhatIsLowAndWindsUpOnce) {
  const Ref<Unit> low = dummy_plant(3, 6);
  // It stands at 6, between the boxer at 7 and the real target at 4, and would stop the boxer if
  // low plants counted as obstacles.
  low->判断_碰撞类型 = 低矮;
  const Ref<Unit> plant = dummy_plant(3, 4);
  const Ref<Unit> zombie = place("搏击手僵尸", 3, 7);
  ASSERT_TRUE(reaches_state(zombie, "attack_redy"));
  ASSERT_TRUE(reaches_state(zombie, "attack"));
  // Running out of time is the success here: the boxer keeps punching for 2.4 seconds without
  // winding up again, which makes six blows.
  EXPECT_FALSE(run_until([&] { return zombie->状态机_状态 != Name("attack"); }, 2.4f));
  EXPECT_EQ(lost_health(plant), 6 * zombie->攻击_伤害值);
  EXPECT_EQ(lost_health(low), 0);
  plant->object().destroy();
  EXPECT_TRUE(reaches_state(zombie, "stand_redy"));
  EXPECT_TRUE(reaches_state(zombie, "walk"));
}

TEST_F(WalkerTest, ScarsFollowHealthAndOnlyTheLowestBandRegrowsAHead) {
  struct Step {
    float share;
    int look, tier;
  };
  const Ref<Unit> zombie = place("搏击手僵尸", 3, 8);
  // The order matters. Healing from 0.5 to 0.9 mends the scars, but after 0 has taken the head,
  // 0.9 leaves it off; only 0.2, in the lowest band, brings it back, and from there full health
  // mends it again.
  for (const Step& step : {Step{0.5f, 1, 1}, {0.9f, 0, 0}, {0, -1, 3}, {0.9f, -1, 3}, {0.2f, 2, 2}, {1, 0, 0}}) {
    // Share 0 is the critical value and 1 the maximum: between 100 and 300, a share of 0.5 gives
    // 200.
    zombie->生命值_当前值 = std::lerp(zombie->生命值_临界值, zombie->生命值_上限值, step.share);
    run_frames(1);
    EXPECT_EQ(zombie->Data_Arm->display("头部"), step.look) << step.share;
    EXPECT_EQ(zombie->生命值_临界状态, step.tier) << step.share;
  }
}

TEST_F(WalkerTest, ArmourRingsUnderBlowsAndShotsWhileItLasts) {
  struct Case {
    Name tag;
    伤害_弹药类型 ammo;
    float side, damage;
    int rings;
  };
  // Side is the striker's offset from the zombie at 5: -1 puts it in front at 4, 1 behind at 6.
  // The bucket rings even from behind, the door only from the front, and a blow of 1100 that
  // breaks the bucket makes no ring.
  for (const Case& c : {Case{"铁桶僵尸", 直线弹药, 1, 20, 1}, Case{"铁桶僵尸", 啃食近战, -1, 20, 0},
                        Case{"铁桶僵尸", 范围伤害, -1, 20, 0}, Case{"铁桶僵尸", 直线弹药, -1, 1100, 0},
                        Case{"铁栅门僵尸", 常规近战, -1, 20, 1}, Case{"铁栅门僵尸", 常规近战, 1, 20, 0},
                        Case{"救生圈塑料盆僵尸", 投掷弹药, -1, 20, 1}, Case{"救生圈塑料盆僵尸", 啃食近战, -1, 20, 0},
                        Case{"Z科技传送僵尸", 直线弹药, -1, 20, 1}, Case{"Z科技传送僵尸", 特殊弹药, -1, 20, 0}}) {
    use_lawn("lawn");
    const Ref<Unit> zombie = place(c.tag, 3, 5);
    run_frames(2);
    输出::输出_伤害(dummy_plant(3, 5 + c.side)->object(), zombie->object(), c.damage, {钝伤, 物理, c.ammo});
    EXPECT_EQ(sounds("hit_"), c.rings) << c.tag << c.side << ' ' << c.damage;
  }
}

TEST_F(WalkerTest, TheBinScootsUpAndWaitsUntilItIsShotOpen) {
  const Ref<Unit> plant = dummy_plant(3, 2);
  const Ref<Unit> zombie = place("垃圾桶僵尸", 3, 8);
  ASSERT_TRUE(reaches_state(zombie, "attack_t", 4));
  // Just above a quarter of its armour the bin stays shut and harmless; at exactly a quarter it
  // opens.
  zombie->防具_当前值 = zombie->防具_上限值 * 0.26f;
  EXPECT_FALSE(gets_hurt(plant, 3));

  zombie->防具_当前值 = zombie->防具_上限值 * 0.25f;
  EXPECT_TRUE(gets_hurt(plant, 0.1f));
  EXPECT_EQ(fallen_pieces(), 5u);
  EXPECT_EQ(zombie->判断_体型, 1);
  EXPECT_FALSE(zombie->防具_特性_穿透抵挡);
  EXPECT_EQ(zombie->Data_Arm->display("桶盖"), 0);

  // The lid outlasts the bin and is held up by the remaining quarter of armour, so it falls only
  // now.
  zombie->防具_当前值 = 0;
  run_frames(1);
  EXPECT_EQ(instances("Dl_垃圾桶盖").size(), 1u);
}

TEST_F(WalkerTest, ADoorCracksAtTwoThirdsAndAThirdAndFallsInOnePiece) {
  for (const Name tag : {Name("铁栅门僵尸"), Name("玻璃门僵尸")}) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    // One door is worn down through its looks, the other goes from whole to nothing, to show that
    // it falls without passing through the cracks.
    const Ref<Unit> worn = place(tag, 3, 8), smashed = place(tag, 2, 8);
    run_frames(2);
    // The shares sit close on both sides of two thirds and one third, to pin down where the look
    // changes.
    for (const auto& [share, look] : {std::pair{0.67f, 0}, {0.66f, 1}, {0.34f, 1}, {0.33f, 2}}) {
      worn->防具_当前值 = worn->防具_上限值 * share;
      run_frames(1);
      EXPECT_EQ(worn->Data_Arm->display("铁栅门"), look) << share;
    }
    smashed->防具_当前值 = 0;
    run_frames(1);
    EXPECT_EQ(smashed->Data_Arm->display("铁栅门"), -1);
    EXPECT_EQ(fallen_pieces(), 1u);
  }
}

TEST_F(WalkerTest, AHeadlessStrikerStrikesNoMore) {
  for (const Name tag : {Name("防爆警察僵尸"), Name("乌龟骑手僵尸"), Name("元帅僵尸"), Name("搏击手僵尸")}) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    const Ref<Unit> plant = dummy_plant(3, 4);
    const Ref<Unit> zombie = place(tag, 3, 5);
    // Losing the head at 50000 leaves far more health than three seconds of bleeding can use up,
    // so an early death cannot explain why the blows stop.
    zombie->生命值_上限值 = zombie->生命值_当前值 = 100000;
    zombie->生命值_临界值 = 50000;
    ASSERT_TRUE(gets_hurt(plant));
    zombie->生命值_当前值 = zombie->生命值_临界值;
    run_frames(2);
    const float struck = lost_health(plant);
    run_seconds(3);
    EXPECT_EQ(lost_health(plant), struck);
  }
}

TEST_F(WalkerTest, AHeadlessBoxerBleedsTwiceAsFast) {
  const Ref<Unit> zombie = place("搏击手僵尸", 3, 8);
  run_frames(2);
  zombie->生命值_当前值 = zombie->生命值_临界值;
  run_frames(2);
  // Read after the head has gone, so that the difference holds nothing but bleeding.
  const float health = zombie->生命值_当前值;
  run_seconds(1);
  EXPECT_NEAR(health - zombie->生命值_当前值, 60, 2);
}

}  // namespace
}  // namespace lawn
