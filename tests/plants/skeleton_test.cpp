/*
 * Checks what plants share: aim, range and rate of fire, facing and drawing order, pauses and
 * bans, sun income, and the check of a rig against a profile. Most tests place units by tag, row
 * and x, let simulated frames or seconds pass, and then read unit fields, health lost or spawned
 * objects looked up by name. Tests over several cases lay a new lawn at the start of each pass,
 * and fields that shape a case are set before the frames that should react to them.
 */
#include <gmock/gmock.h>

#include "core/profile.h"
#include "engine/animation/armature.h"
#include "tests/support/battle_test.h"

namespace lawn {
namespace {

using PlantTest = BattleTest;

// One shot of 20 every 1.5 seconds makes 20 shots in 30 seconds, so 400 damage. The tolerance of
// 20 allows for one shot more or less.
TEST_F(PlantTest, APeaShooterDealsTwentyEverySecondAndAHalfToItsOwnRowOnly) {
  place("豌豆射手", 3, 0);
  const Ref<Unit> behind = dummy_zombie(3, -3);
  const Ref<Unit> beside = dummy_zombie(2, 3);
  // The real target is placed only after this wait, so a shot at the zombie behind or in the next
  // row would show up here.
  EXPECT_FALSE(run_until([] { return !instances("QZ_子弹_豌豆射手").empty(); }, 4));
  const Ref<Unit> ahead = dummy_zombie(3, 5);
  run_seconds(30);
  EXPECT_NEAR(lost_health(ahead), 400, 20);
  EXPECT_EQ(lost_health(behind) + lost_health(beside), 0);
}

TEST_F(PlantTest, ItIsMirroredScaledAndSortedFromItsFirstFrame) {
  const Ref<Unit> shooter = place("豌豆射手", 3, 0);
  shooter->判断_前进方向 = -1;
  shooter->属性修正_尺寸 = 2;
  shooter->判断_高度 = 0.5f;
  const Ref<Unit> enemy = dummy_zombie(3, -6);
  run_frames(1);
  // The x scale is facing times size, -1 * 2, while y takes the size alone.
  EXPECT_EQ(shooter->object().local_scale, Vec2(-2, 2));
  // Height moves the armature inside the unit, so the unit's own position stays on the ground.
  EXPECT_EQ(shooter->Data_Arm->object().local_position, Vec2(0, 0.5f));
  EXPECT_EQ(shooter->Data_Arm->object().get<SortingGroup>()->order, 150);
  EXPECT_TRUE(run_until([&] { return lost_health(enemy) > 0; }, 3));
  shooter->生命值_当前值 = 0;
  run_frames(1);
  EXPECT_FALSE(shooter);
}

TEST_F(PlantTest, APauseFreezesAnAttackAndABanAbandonsIt) {
  const Ref<Unit> shooter = place("豌豆射手", 3, 0);
  const Ref<Unit> enemy = dummy_zombie(3, 5);
  // The pause must fall in the middle of an attack, so the test waits for the state and not for a
  // fixed time.
  ASSERT_TRUE(run_until([&] { return shooter->状态机_状态 == "attack"; }, 3));
  set_speed(0);
  run_seconds(2);
  EXPECT_EQ(shooter->状态机_状态, "attack");
  set_speed(1);
  shooter->状态_无法攻击 = true;
  run_seconds(2);
  EXPECT_EQ(shooter->Data_Arm->playing(), "stand0");
  // No damage at all means the ban caught the attack before its shot was released.
  EXPECT_EQ(lost_health(enemy), 0);
  shooter->状态_无法攻击 = false;
  // One second is shorter than the 1.5 second interval, so a plant that began a whole new wait
  // when the ban ended would fail here.
  EXPECT_TRUE(run_until([&] { return lost_health(enemy) > 0; }, 1));
}

TEST_F(PlantTest, NoPlantActsInAPause) {
  // The banana is left out: it treads on what it meets even in a pause.
  const Name tags[] = {"美人樱",     "蝴蝶兰",     "豌豆田",     "鲜血花圈",   "路灯花", "阳光菇",   "贪食茄巨兽",
                       "黑洞瓜",     "大喷菇",     "忧郁菇",     "黏液菇",     "大嘴花", "玉米狗",   "墓碑吞噬者",
                       "坚果保龄球", "风滚草",     "荆棘魔地刺", "大锤菇",     "雷蘑菇", "棱镜香瓜", "毒樟木",
                       "荆棘地刺",   "油糊地衣",   "蒲公英",     "鼓风草",     "焰皇花", "急救萝卜", "蛇草",
                       "迅猛萝幼苗", "骑士向日葵", "骑士豌豆",   "胡萝卜角龙", "无赖花", "菜问",     "山竹花",
                       "野虎草",     "幽灵辣椒",   "樱桃炸弹",   "土豆地雷",   "窝瓜",   "三叶草",   "鲜美萝卜",
                       "美须藤",     "燃爆豌豆",   "燃爆椰子树"};
  for (const Name tag : tags) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    battle().游戏属性_白天 = false;
    set_speed(0);
    const Ref<Unit> plant = place(tag, 3, 0);
    // A full interval means the plant is ready to act, so if it stays idle the pause is the reason
    // and not a cooldown.
    plant->攻击_间隔 = plant->攻击_间隔上限;
    const Ref<Unit> ally = dummy_plant(3, -1.5f);
    const Ref<Unit> ahead = loose_zombie(3, 1.5f), beside = loose_zombie(2, 1.5f);
    // Positions, interval and size are recorded after two paused frames, so that any set-up done
    // on arrival is not mistaken for acting.
    run_frames(2);
    const Vec2 at = plant->position(), enemy_at = ahead->position();
    const float interval = plant->攻击_间隔, size = plant->属性修正_尺寸;
    run_seconds(3);
    // A plant that spends itself by acting would be gone by now, and the reads below need it
    // alive.
    ASSERT_TRUE(plant);
    EXPECT_EQ(plant->position(), at);
    EXPECT_EQ(plant->攻击_间隔, interval);
    EXPECT_EQ(plant->属性修正_尺寸, size);
    EXPECT_EQ(ahead->position(), enemy_at);
    EXPECT_EQ(lost_health(ahead) + lost_health(beside) + lost_health(ally), 0);
    EXPECT_EQ(ally->状态_美人樱BUFF + ally->状态_蝴蝶兰加速 + ally->状态_鲜血花圈 + ahead->状态_照射, 0);
  }
}

TEST_F(PlantTest, ASunflowerPaysItsOwnCamp) {
  place("向日葵", 3, 0);
  // The same plant in camp 2 must pay into that camp's own account, and neither account may
  // receive the other's share.
  place("向日葵", 1, 0)->判断_阵营 = 2;
  const auto sun = level().currency(1);
  const auto other_sun = level().currency(2);
  run_seconds(33);
  EXPECT_EQ(level().currency(1) - sun, 50);
  EXPECT_EQ(level().currency(2) - other_sun, 50);
}

TEST_F(PlantTest, ASunflowerRestsInASandboxAndStopsUnderTheRuleAgainstSun) {
  level().沙盒模式 = true;
  place("向日葵", 3, 0);
  const auto sun = level().currency(1);
  run_seconds(15);
  EXPECT_EQ(level().currency(1), sun);
  level().沙盒模式 = false;
  // The rule comes on when one sun is already due. The 45 seconds are longer than the 33 that
  // bring 50 in the test above, yet only 25 may arrive.
  battle().游戏规则_植物不生产阳光 = true;
  run_seconds(45);
  EXPECT_EQ(level().currency(1) - sun, 25) << "only the sun that was ready";
}

TEST_F(PlantTest, AProfileNamesWhatARigLacks) {
  Profile profile;
  profile.state("stand", pace::idle).looping();
  // The rig fails on the loop and on SPELL_END, but ATTACK brings no complaint because attack0
  // does send it.
  profile.state("attack", pace::attack).looping().sends("ATTACK").until("SPELL_END");
  profile.state("spell", pace::plain);
  // Displays count from 0, so a slot of 2 needs displays 0 and 1, and the rig lacks the second.
  profile.slot("head", 2);
  EXPECT_THAT(profile.faults_of(*find_rig(content, "pea_shooter")),
              testing::ElementsAre("must loop attack0", "must send SPELL_END in attack0", "has no animation spell0",
                                   "has no display 1 of a slot head"));
}

TEST_F(PlantTest, AUnitOfNoSizeWalksAtNoPace) {
  const Ref<Unit> unit = dummy_zombie(3, 0);
  // The comparison is exact, so an infinity or NaN from dividing by the size would fail too.
  unit->属性修正_尺寸 = 0;
  EXPECT_EQ(pace::walk.time_scale(*unit), 0);
}

TEST_F(PlantTest, AShooterReachesJustItsRangeAheadAndHasNoBlindSpotAtItsFeet) {
  struct Case {
    float x;  ///< Of the enemy, from the plant.
    float facing, size;
    bool alive, shoots;
  };
  // Reach includes its limit and grows with size: 4 * 1.15 = 4.6, so an enemy at 4.6 is shot and
  // one at 4.7 is not. At distance 0 the facing does not matter, but at -1 the plant must face
  // that way.
  const Case cases[] = {
      {4, 1, 1, true, true},   {4.01f, 1, 1, true, false},   {0, 1, 1, true, true},
      {0, -1, 1, true, true},  {-4, -1, 1, true, true},      {-1, 1, 1, true, false},
      {4, 1, 1, false, false}, {4.6f, 1, 1.15f, true, true}, {4.7f, 1, 1.15f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} facing {} size {}", c.x, c.facing, c.size));
    use_lawn("lawn");
    const Ref<Unit> shooter = place("豌豆射手", 3, 0);
    shooter->攻击_范围 = 4;
    shooter->攻击_间隔 = shooter->攻击_间隔上限;
    shooter->判断_前进方向 = c.facing;
    shooter->属性修正_尺寸 = c.size;
    const Ref<Unit> enemy = dummy_zombie(3, 0);
    // Without thickness the enemy counts as a point, which lets 4 and 4.01 fall on different sides
    // of the limit.
    enemy->判断_厚度 = 0;
    enemy->object().set_position(shooter->position() + Vec2{c.x, 0});
    // Health is emptied before any frame runs, so the shooter never sees this enemy alive.
    if (!c.alive) enemy->生命值_当前值 = 0;
    EXPECT_EQ(reaches_state(shooter, "attack", 0.5f), c.shoots);
  }
}

}  // namespace
}  // namespace lawn
