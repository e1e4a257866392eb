/*
 * Throws melons, shells and other lobbed shots at dummies and checks whom the landing strikes,
 * whom it marks with a status and what intercepts or burns the shot on its way. Units are placed
 * first, lob() launches towards an x, play_out() runs the battle until the shot is gone, and the
 * texts from blows() are compared. A unit's log is never cleared, so a second throw in the same
 * test appends to what the first one left. The tests that loop over kinds call use_lawn() before
 * they place units anew.
 */
#include "tests/projectiles/shot_test.h"

namespace lawn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using LobTest = ShotTest;

constexpr const char* direct_hit = "100 钝伤 物理 投掷弹药";
constexpr const char* splash_hit = "40 钝伤 物理 范围伤害";

TEST_F(LobTest, EachKindClearsTheUnitsBeforeItsTargetAndLeavesItsMark) {
  struct Case {
    std::string_view kind;
    bool splashes;
    float Unit::*status = nullptr;
    // Kept apart from splashes because a durian marks the neighbour without striking it, while
    // butter marks the target alone.
    bool status_spreads = true;
  };
  const Case cases[] = {
      {"西瓜投手", true},
      {"豌豆迫击炮", true},
      {"豌豆迫击炮新", true},
      {"星瓜投手", true},
      {"冰西瓜投手", true, &Unit::状态_冰冻},
      {"恶魔西瓜投手", true, &Unit::状态_恶魔坚果墙诅咒},
      {"榴莲投手", false, &Unit::状态_榴莲毒素},
      {"玉米投手", false},
      {"黄油", false, &Unit::状态_眩晕, false},
  };
  for (const auto& [kind, splashes, status, status_spreads] : cases) {
    SCOPED_TRACE(kind);
    use_lawn("lawn");
    // The neighbour is level with the target, one row off. The spared stand almost at the launch
    // point, two rows off, and four units further on.
    const Ref<Unit> target = enemy(4), neighbour = enemy(4, 2), spared[] = {enemy(-7.5f), enemy(4, 5), enemy(8)};
    EXPECT_TRUE(play_out(lob(kind, 4, target)));
    EXPECT_THAT(blows(target), ElementsAre(direct_hit));
    EXPECT_EQ(blows(neighbour), splashes ? Blows{splash_hit} : Blows{});
    for (const Unit* unit : spared) EXPECT_THAT(blows(unit), IsEmpty());
    // A null member pointer must not be applied to a unit, so kinds without a status end here.
    if (!status) continue;
    EXPECT_GT((*target).*status, 4);
    EXPECT_EQ((*neighbour).*status > 0, status_spreads);
  }
}

TEST_F(LobTest, OneWithNoTargetStrikesWhomItComesDownOnAndAMissedTargetIsSpared) {
  const Ref<Unit> below = enemy(4), missed = enemy(6.6f, 2);
  play_out(lob("西瓜投手", 4));
  EXPECT_THAT(blows(below), ElementsAre(direct_hit));

  play_out(lob("西瓜投手", 4, missed));
  // The second throw adds only a splash: a lob that has a target gives no direct hit to an
  // ordinary unit it happens to land on.
  EXPECT_THAT(blows(below), ElementsAre(direct_hit, splash_hit));
  EXPECT_THAT(blows(missed), IsEmpty());
}

// Both stand in splash reach of where the lob comes down, but out of its reach for a hit.
TEST_F(LobTest, AMissedTargetIsLeftOutOfASplashButNotOutOfADuriansStench) {
  const Ref<Unit> missed = enemy(5.9f, 2), bystander = enemy(5.9f, 4);
  play_out(lob("西瓜投手", 4, missed));
  EXPECT_THAT(blows(missed), IsEmpty());
  EXPECT_THAT(blows(bystander), ElementsAre(splash_hit));

  bystander->判断_生物 = false;  // It takes no stench, so it shelters nobody either.
  bystander->特性_投掷阻挡 = true;
  play_out(lob("榴莲投手", 4, missed));
  EXPECT_GT(missed->状态_榴莲毒素, 4);
  EXPECT_EQ(bystander->状态_榴莲毒素, 0);
  EXPECT_THAT(blows(missed), IsEmpty());
}

TEST_F(LobTest, AThrowBlockerInterceptsAndOnlyTheOldPeaShellStillSplashes) {
  for (const std::string_view kind : {"西瓜投手", "豌豆迫击炮新", "豌豆迫击炮"}) {
    use_lawn("lawn");
    const Ref<Unit> blocker = enemy(-7), bystander = enemy(-7, 2), target = enemy(4);
    blocker->特性_投掷阻挡 = true;
    // A lob for x = 4 travels 11.4 units a second and starts climbing at 27.8, so one unit on it
    // is at about 4.6, still below this height.
    blocker->判断_身高 = 6;
    play_out(lob(kind, 4, target));
    EXPECT_THAT(blows(blocker), ElementsAre(direct_hit)) << kind;
    EXPECT_EQ(blows(bystander).empty(), kind != "豌豆迫击炮");
    EXPECT_THAT(blows(target), IsEmpty());
  }
}

TEST_F(LobTest, TheSplashGoesThroughShieldsAndStopsAfterABlocker) {
  // The unit above goes unhurt only because the splash comes to the blocker before it, so the
  // result hangs on how these three are placed.
  const Ref<Unit> above = enemy(4, 2), target = enemy(4), blocker = enemy(4, 4);
  arm(blocker, &Unit::防具_特性_仅前端保护);
  blocker->特性_投掷阻挡 = true;
  play_out(lob("西瓜投手", 4, target));
  EXPECT_THAT(blows(blocker), ElementsAre("armour 40 钝伤 物理 范围伤害", "40 钝伤 物理 范围伤害 piercing"));
  EXPECT_THAT(blows(above), IsEmpty());
}

TEST_F(LobTest, AnIceMelonChillsThroughAShieldButSparesFliers) {
  const Ref<Unit> shielded = enemy(4), helmeted = enemy(4, 2), flier = enemy(4, 4);
  arm(shielded, &Unit::防具_特性_免疫冰冻);
  arm(helmeted, &Unit::防具_特性_免疫冰冻);
  // The helmeted unit wears the same insulated armour without this flag, and there the chill is
  // kept off.
  shielded->防具_特性_仅前端保护 = true;
  flier->判断_碰撞类型 = 飞行;
  play_out(lob("冰西瓜投手", 4, shielded));
  EXPECT_GT(shielded->状态_冰冻, 0);
  EXPECT_EQ(helmeted->状态_冰冻, 0);
  EXPECT_THAT(blows(flier), IsEmpty());
}

TEST_F(LobTest, AnEggKnocksWalkersBackAndMakesNoSplashOnAMachine) {
  const Ref<Unit> target = enemy(4), neighbour = enemy(4, 2), rooted = enemy(4, 4);
  rooted->判断_占据格子 = true;
  play_out(lob("鸡草", 4, target));
  EXPECT_GT(target->position().x, neighbour->position().x);
  EXPECT_GT(neighbour->position().x, 4);
  EXPECT_EQ(rooted->position().x, 4);

  const Ref<Unit> machine = enemy(-2), beside = enemy(-2, 2);
  machine->判断_机械 = true;
  play_out(lob("鸡草", -2, machine));
  EXPECT_THAT(blows(beside), IsEmpty());
}

TEST_F(LobTest, ATorchBurnsAPeaShellOnTheSpotUnlessItIsANewOneWithATarget) {
  torch(-3);
  const Ref<Unit> target = enemy(4), by_the_torch = enemy(-2.8f);
  play_out(lob("豌豆迫击炮新", 4, target));
  EXPECT_THAT(blows(by_the_torch), IsEmpty());

  play_out(lob("豌豆迫击炮", 4, target));
  run_seconds(1.1f);
  EXPECT_THAT(blows(by_the_torch), ElementsAre("100 元素 火焰 范围伤害"));
  // This one blow is from the first throw; the shell that burned at the torch never arrived.
  EXPECT_THAT(blows(target), SizeIs(1));
  EXPECT_THAT(instances("QZ_子弹_豌豆燃烧"), IsEmpty());
}

TEST_F(LobTest, ASproutCheersItsAllyAndHurtsNobody) {
  const Ref<Unit> target = ally(-3), in_the_way = enemy(-5);
  EXPECT_TRUE(play_out(lob("小弟芽", -3, target)));
  EXPECT_GT(target->状态_小弟芽BUFF, 4);
  EXPECT_THAT(instances("Tx_特效_小弟芽Buff"), SizeIs(1));
  EXPECT_EQ(lost_health(target) + lost_health(in_the_way), 0);
}

TEST_F(LobTest, ACosmicMelonStunsTheLivingOfItsRowWhereItLands) {
  // The hovering enemy stands between the two that are struck, so its height spares it and not its
  // distance.
  const Ref<Unit> walker = enemy(2), boss = enemy(5), hovering = enemy(3), next_row = enemy(4, 2);
  boss->判断_Boss = true;
  hovering->判断_碰撞类型 = 低空;
  EXPECT_TRUE(play_out(lob("宇宙西瓜", 4)));
  for (const Unit* unit : {walker, boss}) EXPECT_THAT(blows(unit), ElementsAre("100 钝伤 能量 范围伤害"));
  EXPECT_GT(walker->状态_眩晕, 1);
  EXPECT_EQ(boss->状态_眩晕 + lost_health(hovering) + lost_health(next_row), 0);
}

TEST_F(LobTest, StarShardsAlternateAndAMarkedVictimEndsTheChain) {
  const Ref<Unit> giant = enemy(4);
  giant->判断_厚度 = 20;  // So large that every shard meets it, whichever way it flies.
  giant->属性修正_Y碰撞体 = 20;
  giant->object().get<BoxCollider>()->size.x = 20;
  // Lets the giant take its row before it is shifted down.
  run_frames(1);
  giant->object().translate({0, -4});
  play_out(lob("星瓜投手", 4, giant));
  run_seconds(3);
  // The melon's own hit comes first, then four shards. The giant, struck directly, gets no splash
  // entry.
  EXPECT_THAT(blows(giant), ElementsAre(direct_hit, "90 刺穿 魔法 投掷弹药", "90 刺穿 魔法 投掷弹药",
                                        "160 刺穿 魔法 投掷弹药", "90 刺穿 魔法 投掷弹药"));
  EXPECT_THAT(world().find_all<Data_子弹主属性>(), IsEmpty());
}

}  // namespace
}  // namespace lawn
