/*
 * Checks a vine that knocks enemies back and, in its stance, takes the damage dealt to a plant in
 * its row. The fixture puts a ward in the vine's row; take_stance toggles the stance and confirms
 * the link through 替受伤害, after which the tests hurt the ward and read the vine's shield bar.
 */
#include "plants/support/beard_vine.h"

#include "tests/support/battle_test.h"

namespace lawn {
namespace {

class BeardVine : public BattleTest {
 protected:
  AI_美须藤ai& behaviour() const { return *vine->object().get<AI_美须藤ai>(); }
  void take_stance() {
    run_frames(1);
    behaviour().toggle_stance();
    run_seconds(1);
    ASSERT_EQ(ward->替受伤害.get(), vine.get());
  }

  Ref<Unit> vine = place("美须藤", 3, 0);
  Ref<Unit> ward = dummy_plant(3, -11);
};

TEST_F(BeardVine, KnocksBackTheLargestEnemyInReach) {
  Ref<Unit> small = dummy_zombie(3, 1), large = dummy_zombie(3, 2);
  large->判断_体型 = 3;
  large->移动_移动速度 = 1;
  run_seconds(4);
  EXPECT_EQ(lost_health(small), 0);
  EXPECT_EQ(lost_health(large), 60);
  EXPECT_GT(large->position().x, 2.5f);
}

TEST_F(BeardVine, TakesItsRowsDamageAndRegrowsItsShieldInPeace) {
  take_stance();
  hurt(ward, 1200);
  run_seconds(7.9f);
  EXPECT_EQ(lost_health(ward), 0);
  // A hit of 1200 halves the bar, so a full shield holds 2400. The regrowth to 0.6 shows only
  // after almost eight quiet seconds.
  EXPECT_FLOAT_EQ(behaviour().护盾值->fill, 0.5f);
  run_seconds(4.1f);
  EXPECT_NEAR(behaviour().护盾值->fill, 0.6f, 0.01);
}

TEST_F(BeardVine, LetsGoOnATapOnABrokenShieldAndOnItsEnd) {
  const std::function<void()> endings[] = {[&] { behaviour().toggle_stance(); }, [&] { hurt(ward, 2400); },
                                           [&] { vine->object().destroy(); }};
  // The rounds share one vine and take the stance afresh, so the ending that destroys it has to
  // come last.
  for (const auto& end : endings) {
    take_stance();
    end();
    run_seconds(2);
    EXPECT_FALSE(ward->替受伤害);
    EXPECT_TRUE(instances("Tx_特效_美须藤Buff").empty());
  }
}

TEST_F(BeardVine, ShowsAnEmptyBarWhenItHasNoShieldAtAll) {
  vine->防具_上限值 = vine->防具_当前值 = 0;
  run_frames(2);
  EXPECT_EQ(behaviour().护盾值->fill, 0);
}

}  // namespace
}  // namespace lawn
