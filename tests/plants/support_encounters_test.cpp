// The walls and the supporting plants against the zombies, and beside the plants, that they are made for.

#include "tests/plants/shooter_test.h"

namespace lawn {
namespace {

using SupportEncounter = ShooterTest;

// The ninja starts at 4, the wall stands at 1.5 and the victim at -3.5. Harm to the victim while
// the wall is whole proves that the ninja went over and did not chew through.
TEST_F(SupportEncounter, ANinjaLeapsEveryLowWall) {
  for (const Name tag : std::initializer_list<Name>{"坚果墙", "恶魔坚果墙", "宇宙坚果", "南瓜罩", "灵魂南瓜罩",
                                                    "燃爆椰子树", "大盾蕨", "路障"}) {
    use_lawn("lawn");
    const Ref<Unit> wall = place(tag, 3, 1.5f), behind = dummy_plant(3, -3.5f);
    place("忍者僵尸", 3, 4);
    EXPECT_TRUE(gets_hurt(behind, 20)) << tag;
    EXPECT_EQ(lost_health(wall), 0) << tag;
  }
}

TEST_F(SupportEncounter, ATallNutStopsLeapersWhateverIsAddedToItsCell) {
  for (const Name mate : std::initializer_list<Name>{"南瓜罩", "反伤荆棘", "天使棉", "豌豆田"}) {
    for (const Name tag : std::initializer_list<Name>{"撑杆僵尸", "忍者僵尸", "热狗小鬼"}) {
      use_lawn("lawn");
      place("高坚果", 3, 1.5f);
      // The nut gets two frames alone, so the mate joins a cell where the nut is already
      // established.
      run_frames(2);
      place(mate, 3, 1.5f);
      const Ref<Unit> leaper = place(tag, 3, 5);
      // An invincible leaper cannot pass the test merely by dying on the way, for example on the
      // thorns.
      leaper->特征_无敌 = true;
      // 1.5 is the nut's own x, so a smaller x means that the leaper got past.
      EXPECT_FALSE(run_until([&] { return leaper->position().x < 1.5f; }, 10)) << tag << " over " << mate;
    }
  }
}

TEST_F(SupportEncounter, ABiterStartsOnTheOuterPlantOfACell) {
  struct Case {
    Name eaten, spared;
  };
  const Case cases[] = {{"反伤荆棘", "向日葵"}, {"灵魂南瓜罩", "高坚果"}, {"南瓜罩", "大盾蕨"}, {"向日葵", "天使棉"},
                        {"向日葵", "宇宙芥菜"}, {"向日葵", "豌豆田"},     {"向日葵", "睡莲"}};
  for (const Case& test : cases) {
    // Both planting orders are tried, so the choice must follow from the kind of plant and not
    // from its age.
    for (const bool eaten_is_older : {false, true}) {
      use_lawn("lawn");
      Ref<Unit> spared = eaten_is_older ? Ref<Unit>() : place(test.spared, 3, -1);
      const Ref<Unit> eaten = place(test.eaten, 3, -1);
      // The reference is still empty only when the eaten plant had to be the older one.
      if (!spared) spared = place(test.spared, 3, -1);
      place("普通僵尸", 3, 2);
      EXPECT_TRUE(gets_hurt(eaten, 10)) << test.eaten << " with " << test.spared;
      EXPECT_EQ(lost_health(spared), 0) << test.eaten << " with " << test.spared;
    }
  }
}

TEST_F(SupportEncounter, AChubbyZombieCannotGulpDownTheFernsShield) {
  const Ref<Unit> fern = place("大盾蕨", 3, -1);
  place("胖墩僵尸", 3, 1);
  run_seconds(10);
  // The fern still standing shows it was not swallowed, and the worn armour below shows that the
  // zombie did attack.
  ASSERT_TRUE(fern);
  EXPECT_LT(fern->防具_当前值, fern->防具_上限值);
}

TEST_F(SupportEncounter, AGiantCrushesACosmicNutOnlyOnceItIsOutOfCharges) {
  const Ref<Unit> nut = place("宇宙坚果", 3, -1);
  place("普通巨尸", 3, 2);
  // The wait also ends if the nut dies, so the next assertion tells running out of charges from
  // being crushed early.
  ASSERT_TRUE(run_until([&] { return !nut || nut->宇宙能量_当前值 == 0; }, 15));
  ASSERT_TRUE(nut);
  EXPECT_EQ(lost_health(nut), 0);
  // With no charges left, a blow within 6 seconds must remove the nut, though it had not lost any
  // health before.
  EXPECT_TRUE(run_until([&] { return !nut; }, 6));
}

TEST_F(SupportEncounter, AVineTakesAGiantsBlowForItsWard) {
  const Ref<Unit> vine = place("美须藤", 3, -11), ward = place("向日葵", 3, -1);
  run_frames(1);
  // The vine is put straight into its guarding state. It stands 10 units behind the ward, so wear
  // on its armour must come from a blow aimed at the ward.
  vine->状态机_状态 = "spell";
  place("普通巨尸", 3, 3);
  ASSERT_TRUE(run_until([&] { return !ward || vine->防具_当前值 < vine->防具_上限值; }, 12));
  ASSERT_TRUE(ward);
  EXPECT_EQ(lost_health(ward), 0);
}

TEST_F(SupportEncounter, ALampKeepsFogAndDarknessLit) {
  place("路灯花", 3, -1);
  // Measured from the lamp at -1, the fog and the darkness are 2.5 away in the neighbouring rows,
  // and the far fog is 5 away in the lamp's own row.
  const Ref<Unit> fog = place("迷雾", 2, 1.5f), dark = place("完全黑暗", 4, -3.5f), far = place("迷雾", 3, 4);
  fog->判断_行 = 2;
  dark->判断_行 = 4;
  far->判断_行 = 3;
  run_seconds(1);
  // After one second to light up, the condition is watched on each step for 5 seconds, so even a
  // short lapse between renewals fails.
  EXPECT_FALSE(run_until([&] { return fog->状态_照射 <= 0 || dark->状态_照射 <= 0 || far->状态_照射 > 0; }, 5));
}

TEST_F(SupportEncounter, EachGiverServesThePlantsThatItsCardNames) {
  struct Case {
    Name giver, ally;
    // A pointer to a member lets one loop read a different status field for each pair.
    float Unit::*gift;
  };
  const Case cases[] = {
      {"公主向日葵", "骑士豌豆", &Unit::状态_公主向日葵状态}, {"公主向日葵", "菜问", &Unit::状态_公主向日葵状态},
      {"魔法书叶", "魔法柠檬", &Unit::状态_魔法书叶状态},     {"双子向日葵", "骑士向日葵", &Unit::状态_双子向日葵BUFF},
      {"灵魂豆", "幽灵辣椒", &Unit::状态_灵魂充盈},           {"灵魂豆", "幽灵向日葵", &Unit::状态_灵魂充盈},
      {"豌豆田", "燃爆机关豌豆", &Unit::状态_豌豆田BUFF},     {"美人樱", "豌豆射手", &Unit::状态_美人樱BUFF},
  };
  for (const Case& test : cases) {
    use_lawn("lawn");
    const Ref<Unit> ally = place(test.ally, 3, -1);
    place(test.giver, 3, -1);
    EXPECT_TRUE(run_until([&] { return (*ally).*test.gift > 0; }, 8)) << test.giver << " for " << test.ally;
  }
}

TEST_F(SupportEncounter, AGhostSunflowerKeepsASoulPumpkinAlivePastItsTime) {
  place("幽灵向日葵", 3, -1);
  const Ref<Unit> pumpkin = place("灵魂南瓜罩", 3, -1);
  run_seconds(105);
  ASSERT_TRUE(pumpkin);
  // Exactly one level after 105 seconds means the pumpkin was renewed by being infused once, not
  // again and again.
  EXPECT_EQ(pumpkin->升级等级, 1);
}

TEST_F(SupportEncounter, ChargesReachAPrismMelonThroughAGourd) {
  place("宇宙花", 2, -11);
  // Gourd and melon both start empty, so the melon's two charges must be produced during the run.
  // The flower is 12.5 units from the melon, with the gourd between them.
  place("宇宙葫芦", 2, -1)->宇宙能量_当前值 = 0;
  const Ref<Unit> melon = place("棱镜香瓜", 3, 1.5f);
  melon->宇宙能量_当前值 = 0;
  EXPECT_TRUE(run_until([&] { return melon->宇宙能量_当前值 == 2; }, 14));
}

}  // namespace
}  // namespace lawn
