// The two mechs and the master.

#include <set>

#include "core/keys.h"
#include "core/projectile.h"
#include "tests/support/battle_test.h"

namespace lawn {
namespace {

// Bosses are tested in two ways: watch lets them act by themselves and collects their states,
// while perform fires a chosen attack directly. Tests of the second kind set 状态_无法攻击, so that the
// boss's own attacks do not add to the damage they count.
class BossTest : public BattleTest {
 protected:
  /// Delivers a frame event by playing the animation that carries it, at once and to its end.
  static void perform(const Unit* boss, Name animation) {
    Armature& armature = *boss->Data_Arm;
    armature.play(animation, 1);
    armature.set_time_scale(1);
    // No world frame runs in here, so damage dealt by the events can be checked straight after the
    // call, before other units act.
    armature.advance(10);
  }

  /// The states that a boss goes through, with everything that it summons cleared away.
  std::set<std::string> watch(const Ref<Unit>& boss, float seconds) {
    std::set<std::string> states;
    // The condition serves as a hook for each frame. It returns false throughout, so the run lasts
    // the full time. The boss must survive it, since its state is read without a null check.
    run_until(
        [&] {
          states.insert(boss->状态机_状态.str());
          for (Unit* unit : world().find_all<Unit>()) {
            // Plants and bosses are spared. What is left is noted under a label in brackets, which
            // keeps it apart from real state names, and then removed before it can disturb the
            // fight.
            if (unit->判断_阵营 != 2 || unit->判断_Boss) continue;
            states.insert(unit->标签 == "气墙" ? "(wall)" : "(summoned)");
            unit->object().destroy();
          }
          return false;
        },
        seconds);
    return states;
  }
};

TEST_F(BossTest, AMechWalksToItsLineUsesEveryAttackAndTakesItsProxiesWithIt) {
  struct Case {
    Name tag;
    float line;
    std::set<std::string> own_states;
  };
  // Each case is copied, because the states common to both mechs are added to its own below.
  for (Case mech : {Case{"“无畏者”僵尸机甲", 5.5f, {"attack_qg"}}, Case{"“根除者”僵尸机甲", 12.5f, {}}}) {
    SCOPED_TRACE(mech.tag.view());
    use_lawn("lawn");
    const Ref<Unit> boss = place(mech.tag, 4, 16);
    // From row 4 a mech strikes rows 2 to 4. The near plant is in row 2, while the far one in row
    // 5 can be hurt only by shots.
    const Ref<Unit> far = dummy_plant(5, -9), near = dummy_plant(2, 4);
    mech.own_states.insert({"stand", "walk", "attack_qp", "attack_dd", "attack_jz", "attack_zh", "(summoned)"});
    // The sets must be equal, so an attack that is never used fails the test just as an unexpected
    // state does.
    EXPECT_EQ(watch(boss, 300), mech.own_states);
    EXPECT_NEAR(boss->position().x, mech.line, 0.05f);
    EXPECT_GT(lost_health(far), 0) << "only shots reach another row";
    EXPECT_GT(lost_health(near), 0);

    boss->生命值_当前值 = 0;
    run_seconds(6);
    EXPECT_FALSE(boss);
    // The proxies are units of their own, so the boss's going does not by itself prove that they
    // went.
    EXPECT_TRUE(units("伤害判断").empty());
  }
}

TEST_F(BossTest, AMechStopsAtItsLineOrStaysWhereItIsPlacedWithinIt) {
  struct Case {
    Name tag;
    float x, stop;
  };
  // The first mech is expected to stay at 10, although from 16 it walks on to 5.5 in the test
  // above. The second walks from 14 to its line at 12.5, but does not move when placed at 12,
  // already past it.
  for (const Case& c :
       {Case{"“无畏者”僵尸机甲", 10, 10}, Case{"“根除者”僵尸机甲", 14, 12.5f}, Case{"“根除者”僵尸机甲", 12, 12}}) {
    SCOPED_TRACE(c.x);
    use_lawn("lawn");
    const Ref<Unit> boss = place(c.tag, 4, c.x);
    run_seconds(20);
    EXPECT_NEAR(boss->position().x, c.stop, 0.05f);
  }
}

TEST_F(BossTest, AMechIsShotAndStrikesInItsOwnRowAndTheTwoAbove) {
  for (int row = 1; row <= 5; ++row) {
    SCOPED_TRACE(row);
    use_lawn("lawn");
    // In row 4 the mech covers rows 2, 3 and 4, so rows 1 and 5 check both edges of that range.
    const Ref<Unit> boss = place("无畏者_僵尸机甲", 4, 5);
    boss->状态_无法攻击 = true;
    const Ref<Unit> near = dummy_plant(row, -5), far = dummy_plant(row, -11);
    place("豌豆射手", row, -6);
    run_seconds(4);
    perform(boss, "attack_jz0");
    perform(boss, "attack_qg0");
    const bool covered = row >= 2 && row <= 4;
    EXPECT_EQ(lost_health(boss) > 0, covered);
    // The plant at -5 is within reach of both attacks and takes 3 + 5 times the damage value. The
    // one at -11 takes only the 5.
    EXPECT_EQ(lost_health(near), covered ? (3 + 5) * boss->攻击_伤害值 : 0);
    EXPECT_EQ(lost_health(far), covered ? 5 * boss->攻击_伤害值 : 0);
  }
}

TEST_F(BossTest, NoPlantSwallowsShiftsOrFellsAMechOrItsProxies) {
  constexpr std::string_view prefix = "Obj_";
  for (const Name path : Content::shipped().names("template")) {
    // The side is read from the template, so nothing is made for templates that are skipped.
    // Shipped plants added later are tested without a change here.
    const Unit* kind = path.view().starts_with(prefix) ? find_template(path).get<Unit>() : nullptr;
    if (!kind || kind->判断_阵营 != 1) continue;
    SCOPED_TRACE(path.view());
    use_lawn("lawn");
    const Ref<Unit> boss = place("无畏者_僵尸机甲", 4, 5);
    const Vec2 home = boss->position();
    boss->状态_无法攻击 = true;
    // One plant stands in the mech's own row and one in the row above, where a proxy is, each one
    // unit in front of the boss.
    for (const int row : {3, 4}) place(Name(path.view().substr(prefix.size())), row, 4);
    run_seconds(10);
    ASSERT_TRUE(boss && boss->alive());
    EXPECT_TRUE(boss->position() == home || kind->标签 == "鲜美萝卜") << "only a meal of radish moves a boss";
    std::set<int> rows;
    for (const Unit* proxy : units("伤害判断")) rows.insert(proxy->判断_行);
    // The mech itself stands for row 4, and its proxies for the two rows above. The set drops
    // duplicates, so this checks which rows are held, not how many proxies there are.
    EXPECT_EQ(rows, (std::set{2, 3}));
  }
}

TEST_F(BossTest, TheTwoMechsShellBeyondOrShortOfTheirVictimAndStompAsFarAsTheirModelSays) {
  struct Case {
    Name tag;
    Vec2 muzzle;        ///< From (x, 2y), for a mech that faces -x.
    float aim_beyond;   ///< Along the mech's facing, from the victim.
    float stomp_reach;  ///< Times the mech's size, to the victim's edge.
  };
  for (const Case& mech : {Case{"无畏者_僵尸机甲", {3, 2}, 3, 3}, Case{"根除者_僵尸机甲", {-7, 3}, -3, 10}}) {
    SCOPED_TRACE(mech.tag.view());
    use_lawn("lawn");
    const Ref<Unit> boss = place(mech.tag, 3, 12);
    const Ref<Unit> victim = dummy_plant(3, -9);
    ASSERT_TRUE(run_until([&] { return !instances("QZ_子弹_根除者枪炮").empty(); }, 300));
    const auto& shell = *instances("QZ_子弹_根除者枪炮").front()->get<Data_子弹主属性>();
    // The boss's y counts twice in the start of the shot, and the muzzle is measured from that
    // point.
    const Vec2 start = boss->position() * Vec2{1, 2} + mech.muzzle;
    constexpr float speed = 25, height = 10;
    // The shell's fall time is the height difference over its height speed, and times 25 this
    // gives the ground it covers. With a victim at height 0 and a height speed of -5, that is 25 *
    // -10 / -5 = 50.
    const float flight = speed * (victim->判断_高度 - height) / shell.移动_高度速度;
    const Vec2 aim = start + shell.移动_方向 * flight;
    // The facing turns the offset round. For a mech that faces -1 and a victim at -9, the first
    // aims at -9 - 3 = -12, beyond the victim, and the second at -9 + 3 = -6, short of it.
    EXPECT_NEAR(aim.x, victim->position().x + mech.aim_beyond * boss->判断_当前方向, 0.05f);
    EXPECT_NEAR(aim.y, victim->position().y, 0.05f);

    use_lawn("lawn");
    const Ref<Unit> stomper = place(mech.tag, 3, 12);
    stomper->状态_无法攻击 = true;
    std::vector<std::pair<Ref<Unit>, bool>> plants;
    // The edges lie on either side of the two reaches. A reach of 3 takes in only 1.5, and a reach
    // of 10 takes in 1.5, 3.5 and 8.5 but not 10.5.
    for (const float edge : {1.5f, 3.5f, 8.5f, 10.5f}) {
      // At size 1 an edge of 1.5 gives a gap of 2, so that plant's centre is at 12 - 2 = 10.
      const float gap = edge * stomper->属性修正_尺寸 + 0.5f;  // a dummy plant is half a unit thick
      plants.emplace_back(dummy_plant(3, 12 - gap), edge <= mech.stomp_reach);
    }
    run_seconds(1);
    perform(stomper, "walk0");
    for (const auto& [plant, stomped] : plants) {
      EXPECT_EQ(lost_health(plant), stomped ? 2 * stomper->攻击_伤害值 : 0) << plant->position().x;
    }
  }
}

TEST_F(BossTest, TheEradicatorPaysOutOnlyInTheCompetition) {
  // The round without the competition comes first, since nothing here clears the key that the
  // other round expects to be set.
  for (const bool competition : {false, true}) {
    level().竞赛模式 = competition;
    const int score = level().真积分;
    place("根除者_僵尸机甲", 1, 12)->生命值_当前值 = 0;
    run_frames(1);
    EXPECT_EQ(key::成就_赛季2通关.on(), competition);
    // The key is set within the first frame, but the score must not move until later, so it is
    // compared both here and after six seconds.
    EXPECT_EQ(level().真积分, score);
    run_seconds(6);
    EXPECT_NEAR(level().真积分 - score, competition ? 2000 : 0, 5) << "any kill is worth 5";
  }
}

TEST_F(BossTest, TheMasterFightsInTwoPhasesAndClearsTheFieldWhereHeBegan) {
  const Ref<Unit> boss = place("高手僵尸", 3, 9);
  const Vec2 home = boss->position();
  const Ref<Unit> plant = dummy_plant(2, -11);
  // Equality also shows that in this phase he summons nothing but walls.
  EXPECT_EQ(watch(boss, 120), (std::set<std::string>{"stand", "stand_gj", "(wall)"}));
  EXPECT_GT(lost_health(plant), 0);
  EXPECT_NE(boss->position(), home);

  // At 40 percent of his health he is in the second phase. Its two states and the summoning are
  // absent from the set above, so they prove the change.
  boss->生命值_当前值 = 0.4f * boss->生命值_上限值;
  const std::set<std::string> desperate = watch(boss, 30);
  EXPECT_TRUE(desperate.contains("stand_ps") && desperate.contains("stand_pscs") && desperate.contains("(summoned)"));

  boss->生命值_当前值 = 0;
  run_seconds(1);
  // He has to have left home for this to mean anything, which the check before the second phase
  // makes sure of.
  EXPECT_EQ(boss->position(), home);
  EXPECT_FALSE(plant);
  run_seconds(4);
  EXPECT_TRUE(world().find_all<Unit>().empty());
  // The flag must be off again once the field is clear.
  EXPECT_FALSE(level().结束清屏);
}

TEST_F(BossTest, TheMasterAndHisWallCanBeShotWhenTheyLandBetweenRows) {
  for (const Name tag : {Name("高手僵尸"), Name("气墙")}) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    const Ref<Unit> enemy = place(tag, 3, 2);
    // This replaces the height that place() gave with one just above the centre of row 3, on the
    // side of row 2. Either row's shooter may be the one that hits.
    enemy->object().set_position({2, row_y(3) + 0.1f});
    enemy->状态_无法攻击 = true;
    for (const int row : {2, 3}) place("豌豆射手", row, -4);
    run_seconds(4);
    EXPECT_GT(lost_health(enemy), 0);
  }
}

TEST_F(BossTest, TheMastersProxiesExpireOneAtATimeEvenInAPause) {
  // Frames still run at speed 0, so only what counts time apart from the game's speed goes on.
  set_speed(0);
  place("高手僵尸", 3, 9);
  run_seconds(3.9f);
  // One proxy is left after 3.9 seconds and none after 4.2, so the last expires between the two.
  EXPECT_EQ(units("伤害判断").size(), 1u);
  run_seconds(0.3f);
  EXPECT_TRUE(units("伤害判断").empty());
}

TEST_F(BossTest, TheMasterThrowsNothingWithoutATargetAndCanAimAtHisOwnHand) {
  const Ref<Unit> boss = place("高手僵尸", 3, 5);
  run_frames(1);
  while (boss->状态_全息花圈 == 0) perform(boss, "stand_gj0");
  // The loop above ends only when the status has become non-zero, so the animation did take effect
  // and still threw nothing.
  EXPECT_TRUE(instances("QZ_子弹_气功").empty());

  const Ref<Unit> plant = dummy_plant(3, 0);
  // The plant goes one unit in front of the boss, at twice his y, which is where the shot starts.
  plant->object().set_position({4, 2 * boss->position().y});
  boss->判断_当前目标 = plant;
  while (instances("QZ_子弹_气功").empty()) perform(boss, "stand_gj0");
  const auto& shot = *instances("QZ_子弹_气功").front()->get<Data_子弹主属性>();
  // An aim of no length must give exact zeros. Dividing by that length would give NaN, which
  // equals nothing and would fail here.
  EXPECT_EQ(shot.移动_方向, Vec2(0, 0));
  EXPECT_EQ(shot.移动_高度速度, 0);
}

}  // namespace
}  // namespace lawn
