/*
 * Checks plants that travel along their row and hurt what they meet. The tests watch for visible
 * turning points, such as a ball leaving its lane, a change of direction or the plant being gone,
 * and compare the enemies' losses at that moment.
 */
#include "tests/plants/shooter_test.h"

namespace lawn {
namespace {

using MoverTest = ShooterTest;

TEST_F(MoverTest, BowlingNutsGlanceOffOrBlowUp) {
  int red = 0;
  int plain = 0;
  // Chance decides which kind of ball is placed, so ten attempts are made and both kinds must turn
  // up.
  for (int attempt = 0; attempt < 10; ++attempt) {
    use_lawn("lawn");
    const Ref<Unit> ball = place("坚果保龄球", 3, -8);
    const float lane = ball->position().y;
    const Ref<Unit> pin = dummy_zombie(3, 0);
    ASSERT_TRUE(run_until([&] { return !ball || ball->position().y != lane; }, 4));
    ++(ball ? plain : red);
    // Stored now, because the ball may roll away and disappear during the following 0.3 seconds
    // without having exploded.
    const bool blew_up = !ball;
    run_seconds(0.3f);
    EXPECT_GT(lost_health(pin), blew_up ? 1000 : 0);
    EXPECT_TRUE(run_until([&] { return !ball; }, 20));
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(plain, 0);
}

TEST_F(MoverTest, BananaCrushesTheSmallBitesTheLargeAndTurnsAtTheBorder) {
  const Ref<Unit> banana = place("霸王蕉", 3, 3);
  const Ref<Unit> small = dummy_zombie(3, 6);
  const Ref<Unit> large = dummy_zombie(3, 9);
  // A body size of 2 makes this one too large to crush, so it loses exactly one bite.
  large->判断_体型 = 2;
  ASSERT_TRUE(gets_hurt(large, 8));
  EXPECT_FALSE(small->alive());
  EXPECT_EQ(lost_health(large), banana->攻击_伤害值);
  large->object().destroy();
  EXPECT_TRUE(run_until([&] { return banana->判断_当前方向 < 0; }, 8));

  banana->状态_无法移动 = true;
  run_frames(3);
  // The banana faces left by now, so the snack stands just in front of it. Unable to move, it
  // bites a small zombie that it would otherwise crush.
  const Ref<Unit> snack = dummy_zombie(3, banana->position().x - 1);
  ASSERT_TRUE(gets_hurt(snack, 2));
  EXPECT_TRUE(snack->alive());

  hurt(banana, 10000);
  EXPECT_TRUE(reaches_state(banana, "death", 0.1f));
  EXPECT_TRUE(run_until([&] { return !banana; }, 3));
}

TEST_F(MoverTest, TumbleweedSweepsItsRowUntilItIsWornOutButNotInAPause) {
  const Ref<Unit> weed = place("风滚草", 3, 0);
  weed->生命值_当前值 = 30;
  const Ref<Unit> zombie = dummy_zombie(3, 4);
  ASSERT_TRUE(gets_hurt(zombie, 3));
  // In a pause the weed keeps touching the zombie but must do no damage.
  set_speed(0);
  const float lost = lost_health(zombie);
  run_seconds(1);
  EXPECT_EQ(lost_health(zombie), lost);
  set_speed(1);
  EXPECT_TRUE(run_until([&] { return !weed; }, 60));
}

}  // namespace
}  // namespace lawn
