/*
 * Checks the effects that accompany units: status overlays that live as long as a timer on their
 * unit, one-shot effects, lane changes, the vortex and the orbs that carry souls. An effect reads
 * its unit or target again as frames pass, so the tests change a timer, move a unit or destroy it,
 * run on, and look at what the effect did. Several also end by making sure that no effect is left
 * behind.
 */
#include "core/hit.h"
#include "core/keys.h"
#include "core/lanes.h"
#include "core/overlay.h"
#include "core/roles.h"
#include "core/soul_orb.h"
#include "core/vortex.h"
#include "tests/support/battle_test.h"

namespace lawn {
namespace {

class SoulJar final : public Component, public SoulKeeper {
 public:
  // An orb writes straight into this through the reference that `souls` returns. It starts half a
  // soul below 10, so that a cap can cut a gift short.
  float held = 9.5f;
  float& souls() override { return held; }
};
// Lets an authored template name the component, as the jar's does.
REGISTER(SoulJar);

class OverlaysTest : public BattleTest {
 protected:
  /// As the garlic does it.
  static void disgust(Unit& unit) {
    unit.状态_大蒜 = 0.6f;
    unit.状态_大蒜晕眩 = 1;
    // The x given here is remembered: a unit that has been pushed away from it keeps its row.
    start_lane_change(find_template("Tx_特效_大蒜换行"), unit, unit.position().x);
  }
};

TEST_F(OverlaysTest, AnOverlayRidesOnItsUnitUntilTheLongerTimerEndsOrTheUnitDoes) {
  constexpr Name path = "Tx_特效_诅咒Buff";
  const Ref<Unit> unit = dummy_zombie(3, 0);
  StatusGift curse{.status = "诅咒", .seconds = 1, .overlay = find_template(path), .height = 2};
  give_status(*unit, curse);
  curse.seconds = 2;
  // A second gift does not add a second overlay but lengthens the first. It is still there at 1.9
  // seconds, past the first gift's one second, and gone at 2.1.
  give_status(*unit, curse);
  unit->判断_高度 = 0.5f;
  unit->object().translate({3, 0});
  run_seconds(1.9f);
  ASSERT_EQ(instances(path).size(), 1);
  // The unit has moved by 3 and the overlay with it. Its height is the gift's 2 plus the unit's
  // own 0.5.
  EXPECT_EQ(instances(path)[0]->position(), unit->position() + Vec2(0, 2.5f));
  run_seconds(0.2f);
  EXPECT_TRUE(instances(path).empty());

  give_status(*unit, curse);
  unit->object().destroy();
  run_frames(2);
  EXPECT_TRUE(instances(path).empty());
}

TEST_F(OverlaysTest, EachOverlayFollowsItsOwnTimerAndOnlyTheIceLiesLow) {
  // `timer` picks the field of the unit that keeps the overlay alive, so one loop can start and
  // end them all. `offset` goes into the drawing order, and the ice's 10 puts it well below the
  // usual 1000.
  struct Case {
    Name overlay;
    float Unit::*timer;
    int offset = 1000;
  };
  const Case cases[] = {
      {"Tx_特效_Z护盾Buff", &Unit::状态_Z护盾},
      {"Tx_特效_伤残Buff", &Unit::状态_伤残},
      {"Tx_特效_公主向日葵Buff", &Unit::状态_公主向日葵状态时间},
      {"Tx_特效_冻结Buff", &Unit::状态_冻结, 10},
      {"Tx_特效_反伤Buff", &Unit::状态_反伤},
      {"Tx_特效_国王菇Buff", &Unit::状态_国王菇BUFF},
      {"Tx_特效_天使棉Buff", &Unit::状态_天使棉BUFF},
      {"Tx_特效_天使棉护卫Buff", &Unit::状态_Z护盾},
      {"Tx_特效_寒冰菇Buff", &Unit::状态_冻结},
      {"Tx_特效_小弟芽Buff", &Unit::状态_小弟芽BUFF},
      {"Tx_特效_幽灵辣椒攻击Buff", &Unit::状态_幽灵辣椒攻击},
      {"Tx_特效_恶魔坚果墙诅咒Buff", &Unit::状态_恶魔坚果墙诅咒},
      {"Tx_特效_毒樟木Buff", &Unit::状态_毒樟木毒素},
      {"Tx_特效_毒爆菇Buff", &Unit::状态_毒爆菇BUFF},
      {"Tx_特效_毒蝎草Buff", &Unit::状态_毒蝎草毒素},
      {"Tx_特效_油糊地衣油糊Buff", &Unit::状态_油糊地衣油糊},
      {"Tx_特效_法老王Buff", &Unit::状态_法老王BUFF},
      {"Tx_特效_狙击豌豆瞄准标志", &Unit::状态_狙击豌豆瞄准标志},
      {"Tx_特效_玉米投手黄油眩晕Buff", &Unit::状态_眩晕},
      {"Tx_特效_美人樱Buff", &Unit::状态_美人樱BUFF},
      {"Tx_特效_美须藤Buff", &Unit::状态_美须藤守护},
      {"Tx_特效_荆棘剑龙Buff", &Unit::状态_荆棘剑龙BUFF},
      {"Tx_特效_蝴蝶兰Buff", &Unit::状态_蝴蝶兰加速},
      {"Tx_特效_诅咒Buff", &Unit::状态_诅咒},
      {"Tx_特效_钢地刺Buff", &Unit::状态_钢地刺BUFF},
      {"Tx_特效_魔法柠檬Buff", &Unit::状态_魔法柠檬BUFF},
      {"Tx_特效_黑暗骑士守护Buff", &Unit::状态_黑暗骑士守护},
  };
  const Ref<Unit> unit = dummy_zombie(3, 0);
  unit->状态_冰封 = 100;  // Or a freeze lasts one frame.
  for (const auto& [path, timer, offset] : cases) {
    (*unit).*timer = 5;
    const Ref<StatusOverlay> overlay = attach_overlay(find_template(path), *unit);
    run_frames(2);
    ASSERT_TRUE(overlay) << path;
    EXPECT_EQ(overlay->Data_Arm->order, sorting_order(overlay->object().position().y, offset)) << path;
    (*unit).*timer = 0;
    run_frames(1);
    EXPECT_FALSE(overlay) << path;
  }
}

TEST_F(OverlaysTest, ButterIsCappedInHeightAndTheSandboxSizesOverlays) {
  level().沙盒模式 = true;
  level().沙盒数据_大小 = 2;
  const Ref<Unit> unit = dummy_zombie(3, 0);
  afflict(unit, "眩晕", 5);
  // Asked to ride at 7, the butter stays at 5.
  const Object& butter = attach_overlay(find_template("Tx_特效_玉米投手黄油眩晕Buff"), *unit, 7)->object();
  run_frames(2);
  EXPECT_EQ(butter.position(), unit->position() + Vec2(0, 5));
  EXPECT_EQ(butter.local_scale, Vec2(2));
}

TEST_F(OverlaysTest, EveryOneShotEffectEndsByItselfAndAtOnceWithEffectsOff) {
  for (const bool off : {false, true}) {
    key::开关特效.set(off ? 1 : 0);
    // Goes through every shipped template, so a new effect that never ends fails here without
    // having to be listed.
    for (const Name path : Content::shipped().names("template")) {
      if (find_template(path).get<TX_动画特效>()) make(path);
    }
    run_seconds(off ? frame_time() : 10);
    for (const auto* effect : world().find_all<TX_动画特效>()) ADD_FAILURE() << effect->object().template_path();
  }
}

TEST_F(OverlaysTest, ALaneChangeMovesAUnitToANeighbouringRowUnlessItIsPushedFirst) {
  // The outer rows have one neighbour each, which leaves no doubt where top and bottom must land.
  const Ref<Unit> top = dummy_zombie(1, -1), bottom = dummy_zombie(5, -1), pushed = dummy_zombie(3, -1);
  run_frames(1);
  for (Unit* unit : {top, bottom, pushed}) disgust(*unit);
  pushed->object().translate({0.1f, 0});
  run_seconds(1);
  // Row 0 means between rows: while it crosses, the unit is in no row's set.
  EXPECT_EQ(top->判断_行, 0);
  EXPECT_TRUE(row_units(1).empty());
  run_seconds(1);
  EXPECT_EQ(top->判断_行, 2);
  EXPECT_FLOAT_EQ(top->position().y, row_y(2) - 0.8f);
  EXPECT_EQ(bottom->判断_行, 4);
  EXPECT_EQ(pushed->判断_行, 3);
  EXPECT_TRUE(instances("Tx_特效_大蒜换行").empty());
}

TEST_F(OverlaysTest, AVortexDragsInAllButTheAnchoredAndLetsGoEvenWithEffectsOff) {
  key::开关特效.set(1);
  const Ref<Unit> loose = dummy_zombie(2, 4), anchored = dummy_zombie(4, 4), doomed = dummy_zombie(3, 4);
  anchored->特性_金属绑定物 = true;
  run_frames(1);
  const Vec2 centre{0, row_y(3) - 0.5f};
  make("Tx_特效_磁暴红莓电磁", centre).get<TX_磁暴红莓电磁>()->Obj = {doomed, loose, anchored};
  // The first entry of the list is dead before a frame has run, so the vortex has to pass over it
  // to reach the other two.
  doomed->object().destroy();
  run_seconds(1.5f);
  EXPECT_EQ(loose->position(), centre);
  EXPECT_EQ(anchored->position().x, 4);
  // A sum of 0 means that both are out of their rows, even the anchored one, which has not been
  // dragged.
  EXPECT_EQ(loose->判断_行 + anchored->判断_行, 0);
  run_seconds(1);
  // It came from row 2 and is registered anew where the vortex let go of it.
  EXPECT_EQ(loose->判断_行, 3);
  EXPECT_EQ(anchored->判断_行, 4);
  EXPECT_EQ(loose->状态_电磁, 0);
}

TEST_F(OverlaysTest, ASoulReachesARaisedOwnerAtAnySpeedAndFillsItToItsCap) {
  author("Obj_jar: {extends: Obj_dummy_plant, Data_单位主属性: {判断_高度: 0.6}, SoulJar: {}}");
  SoulJar& jar = *place("jar", 3, 0)->object().get<SoulJar>();
  // At ten times the speed an orb moves far in one frame, and it must still arrive rather than fly
  // past.
  set_speed(10);
  release_soul(find_template("Tx_特效_幽灵辣椒灵魂"), {9, 4}, jar, 2);
  run_seconds(0.5f);
  EXPECT_EQ(jar.held, 10);
  release_soul(find_template("Tx_特效_灵魂南瓜罩灵魂"), {9, 4}, jar, 2);
  run_seconds(0.5f);
  // The first orb stopped at 10, while this one, of another template, fills the same jar to 12.
  // The limit therefore comes with the orb and not with the keeper.
  EXPECT_EQ(jar.held, 12);
  EXPECT_TRUE(world().find_all<SoulOrb>().empty());
}

}  // namespace
}  // namespace lawn
