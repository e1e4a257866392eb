// The gravestone, fog and darkness, the brain vendor and the flag.

#include "tests/support/battle_test.h"

namespace lawn {
namespace {

using FieldObjectTest = BattleTest;

// Compares the raw pointers behind the references, so a unit listed twice counts as two.
auto entries(const UnitList& list, const Unit* unit) { return std::ranges::count(list, unit, &Ref<Unit>::get); }

TEST_F(FieldObjectTest, ABreakableFollowsItsHealthBothWaysAndBurstsUnlessRestored) {
  struct Kind {
    Name tag, slot;
  };
  const Kind kinds[] = {{"墓碑", "墓碑"}, {"脑子商贩", "商店"}, {"Z科技旗帜", "身体"}};
  for (const auto& [tag, slot] : kinds) {
    SCOPED_TRACE(tag.view());
    const Ref<Unit> prop = place(tag, 2, 4);
    // The last step goes back up to 0.9, so the look must be worked out from the present health
    // and cannot just advance.
    for (const auto& [share, look] : {std::pair{0.66f, 1}, {0.33f, 2}, {0.9f, 0}}) {
      prop->生命值_当前值 = share * prop->生命值_上限值;
      run_frames(1);
      EXPECT_EQ(prop->Data_Arm->display(slot), look);
    }
    const Ref<Unit> restored = place(tag, 3, 4);
    restored->无尽创建 = true;
    // Both props die in the same frame, which lets the single burst below be put down to the one
    // that is not marked 无尽创建.
    restored->生命值_当前值 = prop->生命值_当前值 = 0;
    run_frames(1);
    EXPECT_FALSE(prop || restored);
    EXPECT_EQ(instances(Name("Dl_") + tag.view() + "_4").size(), 1u);
  }
  // Of the three kinds only the flag scores, and two flags fell: one plain, one restored.
  EXPECT_EQ(level().阵营2分数, 2) << "each flag scores once, restored or not";
  EXPECT_EQ(level().分数, 0);
}

TEST_F(FieldObjectTest, SceneryJoinsItsAuthoredRowOnceAndIsShotAtOnlyIfSolid) {
  author(R"(
base haunted_lawn:
  extends: lawn
  children:
    grave: {extends: grave, with: {row: 2, column: 8}}
    fog: {extends: fog_bank, with: {first_column: 5, last_column: 5}}
    night: {extends: pitch_darkness, with: {first_column: 6, last_column: 6}}
)");
  use_lawn("haunted_lawn");
  place("豌豆射手", 2, -6);
  run_seconds(4);
  // The peas fly from -6 through the fog and the darkness before they reach the grave in column 8,
  // so damage here also shows that the veils stop nothing.
  const Unit* grave = units("墓碑").at(0);
  EXPECT_GT(lost_health(grave), 0);
  EXPECT_EQ(entries(*battle().单位集_获取(2), grave), 1);
  // The overall list holds the grave twice while its row holds it once; both counts are pinned.
  EXPECT_EQ(entries(battle().Obj总单位集, grave), 2);
  // One fog tile and one darkness tile, as each bank is a single column wide.
  EXPECT_EQ(row_units(3).size(), 2u);
}

TEST_F(FieldObjectTest, ALampThinsTheVeilsNearItAndADevourerEatsAGravestone) {
  author(R"(
base veiled_lawn:
  extends: lawn
  children:
    grave: {extends: grave, with: {row: 1, column: 1}}
    fog: {extends: fog_bank, with: {first_column: 7, last_column: 7}}
    night: {extends: pitch_darkness, with: {first_column: 6, last_column: 6}}
)");
  use_lawn("veiled_lawn");
  // An interval of 0 would clear the darkness by lightning, so it is held above that.
  level().打雷间隔 = 1;
  place("路灯花", 5, 4);
  place("墓碑吞噬者", 1, -11);
  run_seconds(8);
  EXPECT_TRUE(units("墓碑").empty());
  for (const Unit* tile : units("迷雾")) {
    // Just the lamp's own row and the farthest one are judged; the rows between depend on how far
    // the light reaches.
    if (tile->判断_行 != 1 && tile->判断_行 != 5) continue;
    EXPECT_EQ(tile->状态_透明度 < 0.45f, tile->判断_行 == 5);
  }
}

TEST_F(FieldObjectTest, AVersusGravestoneRaisesTheZombieOfTheWaveAndRestsInTheFifth) {
  level().模式_PVP = true;
  level().PVP僵尸波数_冷却上限 = 1;
  const Ref<Unit> grave = place("墓碑", 3, 6);
  for (const int wave : {2, 3, 5}) {
    level().PVP僵尸波数 = wave;
    // Slightly longer than the cooldown of 1, so each wave has time for one zombie.
    run_seconds(1.1f);
  }
  EXPECT_EQ(units("普通僵尸").size(), 1u);
  EXPECT_EQ(units("路障僵尸").size(), 1u);
  EXPECT_TRUE(units("铁桶僵尸").empty());
  level().PVP僵尸波数 = 6;
  // The cooldown ran out during the rest in wave 5, so the next zombie comes almost at once.
  run_frames(2);
  EXPECT_EQ(units("铁桶僵尸").at(0)->判断_行, 3);
  // In versus mode the gravestone stays out of its row's list, unlike the authored one above,
  // which is in it once.
  EXPECT_EQ(entries(*battle().单位集_获取(3), grave), 0);
}

TEST_F(FieldObjectTest, LightClearsFogAndThinsDarknessWhichOnlyLightningClears) {
  level().打雷间隔 = 1;
  const Ref<Unit> fog = place("迷雾", 2, 4);
  const Ref<Unit> night = place("完全黑暗", 3, 4);
  // Three seconds of light: the first check at 2 falls inside them, the second at 4.5 leaves 1.5
  // seconds for the veils to thicken again.
  fog->状态_照射 = night->状态_照射 = 3;
  run_seconds(2);
  EXPECT_NEAR(fog->状态_透明度, 0, 0.03f);
  EXPECT_NEAR(night->状态_透明度, 0.4f, 0.03f);
  run_seconds(2.5f);
  EXPECT_NEAR(fog->状态_透明度, 1, 0.03f);
  EXPECT_NEAR(night->状态_透明度, 1, 0.03f);
  level().打雷间隔 = 0;
  run_frames(1);
  EXPECT_EQ(night->状态_透明度, 0);
}

TEST_F(FieldObjectTest, TheVendorKeepsPayingBrainsExceptInTheSandbox) {
  place("脑子商贩", 3, 6);
  run_seconds(36);
  EXPECT_EQ(level().资源_阳光2, 50);
  level().沙盒模式 = true;
  run_seconds(30);
  // The total carries over from the first half, so an unchanged 50 means nothing was paid in the
  // sandbox.
  EXPECT_EQ(level().资源_阳光2, 50);
}

}  // namespace
}  // namespace lawn
