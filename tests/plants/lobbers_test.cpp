/*
 * Checks the plants that throw in an arc: whom they aim at, where the shot comes down, what it
 * carries and what the plant shows meanwhile. Shots are caught as they appear, and their landing
 * point is worked out from position, direction and speed, so most tests need no impact. Where the
 * result is random, many shots are collected and the set of rows or the rough share is compared.
 */
#include <algorithm>
#include <set>

#include "core/planting_hooks.h"
#include "engine/animation/armature.h"
#include "tests/plants/shooter_test.h"

namespace lawn {
namespace {

using LobberTest = ShooterTest;

/// Where a lob comes down if nothing is in its way.
template <class Fired>
Vec2 landing(const Fired& shot) {
  // Speed divided by the rate factor is the distance covered in one flight, and the direction
  // turns it into an offset. Height plays no part in it.
  return shot.position + shot.record.移动_方向 * (shot.record.移动_移动速度 / shot.record.判断_速度倍率);
}

TEST_F(LobberTest, AMelonGoesOverAnObstacleToTheNearestEnemyEvenIfItFlies) {
  const Ref<Unit> pitcher = ready_plant("西瓜投手");
  pitcher->属性修正_尺寸 = 1.5f;
  const Ref<Unit> grave = dummy_zombie(3, 3);
  grave->判断_障碍物 = true;
  // Alone in the row, an obstacle is a valid target. As soon as others stand behind it, the
  // nearest of those is chosen instead, here the flyer at 8 rather than the zombie at 10.
  EXPECT_EQ(catch_shots(1).at(0).record.判断_当前目标.get(), grave.get());
  dummy_zombie(3, 10);
  const Ref<Unit> flyer = dummy_zombie(3, 8);
  flyer->判断_碰撞类型 = 飞行;
  catch_shots(1);  // It may start this throw before it has looked again.
  const Fired melon = catch_shots(1).at(0);
  EXPECT_EQ(melon.record.判断_当前目标.get(), flyer.get());
  EXPECT_FLOAT_EQ(landing(melon).x, 7.6f);
  // Size scales the starting height, 2.2 * 1.5 = 3.3, and the rise makes up for it: 30 - 3.3 =
  // 26.7. At normal size the same sum is 2.2 + 27.8.
  EXPECT_FLOAT_EQ(melon.record.判断_高度, 3.3f);
  EXPECT_FLOAT_EQ(melon.record.移动_高度速度, 26.7f);
}

TEST_F(LobberTest, AThrowWhoseTargetIsGoneIsAimedBlind) {
  for (const auto& [tag, x] : {std::pair{Name("西瓜投手"), 9.5f}, std::pair{Name("鸡草"), 0.1f + 0.95f * 19.9f}}) {
    use_lawn("lawn");
    const Ref<Unit> lobber = ready_plant(tag);
    const Ref<Unit> enemy = dummy_zombie(3, 4);
    ASSERT_TRUE(reaches_state(lobber, "attack", 1));
    // The enemy has to vanish between the start of the attack and the release. Any earlier, and
    // the plant would not throw at all.
    enemy->object().destroy();
    const Fired shot = catch_shots(1).at(0);
    EXPECT_FALSE(shot.record.判断_当前目标);
    EXPECT_NEAR(landing(shot).x, x, 0.001f);
  }
}

TEST_F(LobberTest, TheCornThrowsWhatItsLadleShows) {
  const Ref<Unit> corn = ready_plant("玉米投手");
  dummy_zombie(3, 8);
  int butters = 0;
  for (int i = 0; i < 40; ++i) {
    // Passing through "stand" first makes sure that a new throw is seen each time and not the end
    // of the last one.
    ASSERT_TRUE(reaches_state(corn, "stand", 5) && reaches_state(corn, "attack", 5));
    // The ladle must be read before the shot leaves, because the throw empties it and the display
    // then goes to -1.
    const bool butter = corn->Data_Arm->display("子弹") == 1;
    butters += butter ? 1 : 0;
    const Fired shot = catch_shots(1).at(0);
    EXPECT_EQ(shot.kind == "QZ_子弹_黄油", butter);
    EXPECT_EQ(shot.record.攻击_伤害值, corn->攻击_伤害值 + (butter ? 15 : 0));
    EXPECT_EQ(corn->Data_Arm->display("子弹"), -1);
  }
  // One throw in four should be butter, so 10 of 40. The wide margin allows for chance.
  EXPECT_NEAR(butters, 10, 7);
}

TEST_F(LobberTest, MortarShellsCarryTheRowThatTheyLandInAndStayOnTheLawn) {
  for (const int target_row : {1, 3, 5}) {
    use_lawn("lawn");
    ready_plant("西瓜迫击炮", target_row == 1 ? 2 : 4);
    dummy_zombie(target_row, 8);
    std::set<int> rows;
    for (const Fired& shell : catch_shots(30, 60)) {
      rows.insert(shell.record.判断_行);
      EXPECT_NEAR(landing(shell).y, row_y(shell.record.判断_行) - 0.8f, 0.51f);
      EXPECT_NEAR(landing(shell).x, 7.6f, 2.86f);
      EXPECT_FALSE(shell.record.判断_当前目标);
    }
    // Shells spread to the rows beside the target, cut off at the edge of the lawn: target 1 gives
    // {1, 2}, target 3 gives {2, 3, 4}, target 5 gives {4, 5}. Thirty shells make it very unlikely
    // that a row is missed.
    EXPECT_EQ(rows, (std::set{std::max(target_row - 1, 1), target_row, std::min(target_row + 1, 5)}));
  }
}

TEST_F(LobberTest, AMortarShellAimedAtItsOwnXFliesStraightUp) {
  // So far out that the scatter is lost in rounding, every shell is aimed at the mortar's own x.
  const Ref<Unit> mortar = ready_plant("西瓜迫击炮");
  run_frames(2);
  // Neighbouring floats are 64 apart at this size, so a scatter of a few units changes nothing and
  // the aim has no horizontal distance left to take a direction from. The shot must then get the
  // plain direction (1, 0).
  mortar->object().local_position.x = 1e9f;
  // With no enemy on the lawn the mortar would not attack by itself.
  mortar->状态机_状态 = "attack";
  const std::vector<Fired> shells = catch_shots(3);
  ASSERT_EQ(shells.size(), 3u);
  for (const Fired& shell : shells) EXPECT_EQ(shell.record.移动_方向, Vec2(1, 0));
}

TEST_F(LobberTest, TheMortarThrowsAndShowsWhatItIsLoadedWith) {
  const Ref<Unit> mortar = ready_plant("西瓜迫击炮");
  dummy_zombie(3, 8);
  // The ordinary melon comes last to show that a loaded mortar can also go back to it.
  for (const Name pitcher :
       std::initializer_list<Name>{"榴莲投手", "冰西瓜投手", "恶魔西瓜投手", "星瓜投手", "西瓜投手"}) {
    mortar->object().get<PitcherMortar>()->load_ammunition(pitcher);
    const Fired shell = catch_shots(3).at(0);
    EXPECT_EQ(shell.kind, Name("QZ_子弹_") + pitcher.view());
    EXPECT_TRUE(shell.record.图标);
    EXPECT_EQ(mortar->object().child("图标")->get<SpriteRenderer>()->sprite, shell.record.图标);
  }
}

TEST_F(LobberTest, TheMortarsIconRisesWithIt) {
  const Ref<Unit> mortar = place("西瓜迫击炮", 3, 0);
  const Object& icon = *mortar->object().child("图标");
  const float on_the_ground = icon.position().y;
  mortar->判断_高度 = 0.5f;
  run_frames(3);
  EXPECT_FLOAT_EQ(icon.position().y, on_the_ground + 0.5f);
}

TEST_F(LobberTest, ThePeaMortarThrowsOverATorch) {
  ready_plant("豌豆迫击炮");
  place("火炬树桩", 3, 2.5f);
  EXPECT_TRUE(gets_hurt(dummy_zombie(3, 9), 3));
}

TEST_F(LobberTest, TheSproutThrowsOneOfItsBrothersOverAPlainShadow) {
  ready_plant("小弟芽");
  place("侍卫菇", 3, 5);
  ASSERT_TRUE(run_until([] { return !instances("QZ_子弹_小弟芽").empty(); }, 2));
  const Object& thrown = *instances("QZ_子弹_小弟芽")[0];
  // A fresh copy of the template serves as the reference: the thrown shot must differ from it in
  // its picture but not in its shadow.
  const Object& authored = make("QZ_子弹_小弟芽");
  const auto sprite = [](const Object& shot, const char* name) {
    return shot.child(name)->get<SpriteRenderer>()->sprite;
  };
  EXPECT_NE(sprite(thrown, "图像"), sprite(authored, "图像"));
  EXPECT_EQ(sprite(thrown, "影子"), sprite(authored, "影子"));
}

TEST_F(LobberTest, TheSproutKeepsAMeleeAllyCheeredAndLeavesOthersAlone) {
  ready_plant("小弟芽");
  const Ref<Unit> bystander = dummy_plant(3, 2.5f);
  // A melee fighter of the other camp must not attract a cheer, and neither must the plant that
  // does not fight up close.
  dummy_zombie(3, 3)->判断_近战 = true;
  EXPECT_TRUE(catch_shots(1, 2).empty());
  const Ref<Unit> fighter = dummy_plant(3, 7.5f);
  fighter->判断_近战 = true;
  ASSERT_TRUE(run_until([&] { return fighter->状态_小弟芽BUFF > 0; }, 3));
  // The cheer may not lapse once in 15 seconds, so it has to be renewed before it runs out.
  EXPECT_FALSE(run_until([&] { return fighter->状态_小弟芽BUFF <= 0; }, 15));
  // Adding the two checks both at once: no cheer for the bystander and no damage to the fighter
  // from the shot that brings it.
  EXPECT_EQ(bystander->状态_小弟芽BUFF + lost_health(fighter), 0);
}

TEST_F(LobberTest, EachLobberThrowsFromItsOwnHeightAtItsOwnRise) {
  struct Case {
    Name plant;
    float height, rise, scale;
  };
  // In each case height and rise add up to a fixed sum, 30 for the first two and 15 for the
  // sprout. A change to one value needs the matching change to the other.
  for (const Case& c :
       {Case{"西瓜投手", 2.2f, 27.8f, 1}, {"西瓜迫击炮", 2.4f, 27.6f, 1}, {"小弟芽", 2.2f, 12.8f, 1.3f}}) {
    SCOPED_TRACE(c.plant.view());
    use_lawn("lawn");
    const Ref<Unit> lobber = ready_plant(c.plant);
    afflict(lobber, "小弟芽BUFF", 100);
    dummy_zombie(3, 8);
    dummy_plant(3, 5)->判断_近战 = true;
    const std::vector<Fired> shots = catch_shots(1, 3);
    ASSERT_FALSE(shots.empty());
    EXPECT_FLOAT_EQ(shots[0].record.判断_高度, c.height);
    EXPECT_FLOAT_EQ(shots[0].record.移动_高度速度, c.rise);
    EXPECT_FLOAT_EQ(shots[0].scale.y, c.scale);
  }
}

TEST_F(LobberTest, AMortarShellIsOneStrongHit) {
  const Ref<Unit> mortar = ready_plant("西瓜迫击炮");
  afflict(mortar, "小弟芽BUFF", 100);
  dummy_zombie(3, 8);
  for (const Fired& shell : catch_shots(3)) {
    // The cheer raises the damage by a quarter, and the shell has a single hit to spend.
    EXPECT_FLOAT_EQ(shell.record.攻击_伤害值, mortar->攻击_伤害值 * 1.25f);
    EXPECT_EQ(shell.record.生命值_当前值, 1);
  }
}

TEST_F(LobberTest, AMortarOnAnEdgeRowThrowsOnlyOntoTheLawn) {
  for (const auto& [row, rows] : {std::pair{1, std::set{1, 2}}, {5, std::set{4, 5}}}) {
    use_lawn("lawn");
    ready_plant("西瓜迫击炮", row);
    dummy_zombie(row, 8);
    std::set<int> landed;
    for (const Fired& shell : catch_shots(30, 60)) landed.insert(shell.record.判断_行);
    EXPECT_EQ(landed, rows) << row;
  }
}

}  // namespace
}  // namespace lawn
