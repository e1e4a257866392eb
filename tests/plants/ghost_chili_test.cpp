/*
 * Checks a chili that burns zombies on both sides at the cost of its souls, gains a soul from a
 * kill, and keeps its speed within bounds during a pause.
 */
#include "core/roles.h"
#include "tests/plants/shooter_test.h"

namespace lawn {
namespace {

using GhostChiliTest = ShooterTest;

TEST_F(GhostChiliTest, BurnsBothSidesUntilItsSoulIsSpent) {
  const Ref<Unit> chili = ready_plant("幽灵辣椒");
  const float damage = chili->攻击_伤害值;
  const Ref<Unit> ahead = dummy_zombie(3, 2);
  const Ref<Unit> behind = dummy_zombie(3, -2);
  ASSERT_TRUE(run_until([&] { return !chili; }, 20));
  EXPECT_EQ(lost_health(ahead), 56 * damage);
  EXPECT_EQ(lost_health(behind), 56 * damage);
}

TEST_F(GhostChiliTest, KeepsASoulThatIsTornOutRightOnTopOfItAndWindsDown) {
  const Ref<Unit> chili = ready_plant("幽灵辣椒");
  float& soul = chili->object().get<SoulKeeper>()->souls();
  soul = 5;
  const Ref<Unit> victim = dummy_zombie(3, 0);
  victim->object().set_position(chili->position());
  victim->生命值_当前值 = 1;
  ASSERT_TRUE(run_until([&] { return !victim; }, 3));
  ASSERT_TRUE(reaches_state(chili, "stand", 2));
  // Five souls, plus one from the victim, less 0.18 spent on the burning, leave 5.82.
  EXPECT_FLOAT_EQ(soul, 5 + 1 - 0.18f);
  EXPECT_FALSE(chili->object().get<AudioSource>()->playing());
}

TEST_F(GhostChiliTest, AnInfusionDoesNotPileUpInAPause) {
  const Ref<Unit> chili = ready_plant("幽灵辣椒");
  chili->状态_灵魂充盈 = 5;
  run_frames(3);
  set_speed(0);
  // Frames go on at speed 0 while no game time passes, so a bonus added anew in each of them would
  // climb past 1.5.
  run_frames(300);
  EXPECT_LE(chili->属性修正_全局速度, 1.5f);
}

}  // namespace
}  // namespace lawn
