/*
 * Plays two special scenes, the competition and the seed level, from the real start of battle. The
 * helper enter stores the level name before it opens the scene, then waits for the battle to run.
 * From there the tests set the timer, funds or wave number by hand to bring on the moment they
 * check.
 */
#include "core/battle.h"
#include "level/level_manager.h"
#include "tests/support/widget_test.h"
#include "tools/harness/hands.h"
#include "tools/harness/player.h"

namespace lawn {
namespace {

class SpecialLevelTest : public WidgetTest {
 protected:
  void enter(Name scene, const std::string& name) {
    key::关卡.set(name);
    open(scene);
    Player({}).start_battle();
    ASSERT_TRUE(run_until([] { return level().开始战斗; }, 3));
  }
};

TEST_F(SpecialLevelTest, TheCompetitionIsSettledEitherWayAndCannotBeRestarted) {
  for (const bool wins : {true, false}) {
    enter("场景_赛季关卡", "赛季关卡");
    run_seconds(2);
    // Two seconds have gone from a clock of 900.
    EXPECT_EQ(text_of("竞赛时间"), "剩余时间（s）：898");
    EXPECT_EQ(text_of("积分"), "1380");
    level().打开暂停菜单();
    EXPECT_TRUE(buttons_calling("沙盒按钮_初始化").empty());
    level().打开暂停菜单();

    level().资源_阳光 = 250;
    if (wins) {
      // Running out of time is the winning end; the other branch forces a defeat.
      level().时间 = 0.001f;
    } else {
      level().游戏失败();
    }
    run_frames(3);
    EXPECT_EQ(battle_outcome(), wins ? Outcome::victory : Outcome::defeat);
    EXPECT_EQ(text_of("结算积分"), wins ? "积分：1380" : "积分：1378");  // -20 for the pause, +20 for the sun.
    EXPECT_TRUE(at("结算说明").active() && at("结算ID").active());
    EXPECT_TRUE(buttons_calling("沙盒按钮_初始化").empty());
    EXPECT_TRUE(tap_button("切换场景"));
  }
}

TEST_F(SpecialLevelTest, TheSeedMultipliesTheWavesAndAddsAMechThatStandsOnTheLawn) {
  key::Seed(1).set(3);
  struct Case {
    int digit;
    Name mech;
  };
  for (const auto& [digit, mech] : {Case{2, "Obj_根除者_僵尸机甲"}, Case{4, "Obj_无畏者_僵尸机甲"}, Case{3}}) {
    key::Seed(3).set(digit);
    enter("场景_种子_前院白天", "种子关卡");
    Data_刷怪器& spawner = *Data_刷怪器::GetMannger;
    EXPECT_EQ(spawner.敌人.tracks.front().left_in(1), 3);

    // Makes the first huge wave the next one due, with three seconds left on the timer.
    spawner.波数 = spawner.一大波攻势.front() - 1;
    spawner.时间 = 3;
    run_seconds(0.5f);
    const std::vector<Unit*> units = world().find_all<Unit>();
    // The digit 3 has no mech, so its lawn must be empty; the loop then moves on before front() is
    // called on an empty list.
    ASSERT_EQ(units.empty(), mech.empty());
    if (mech.empty()) continue;
    EXPECT_EQ(units.front()->object().template_path(), mech);
    EXPECT_EQ(units.front()->判断_行, 4);
  }
}

}  // namespace
}  // namespace lawn
