#include "tests/support/battle_test.h"
#include "tools/abuse/soundness.h"

namespace lawn {
namespace {

class StuckWatchTest : public BattleTest {
 protected:
  static constexpr int frames_between_looks = 6;

  /// Plays on, glancing after each frame and looking now and then, as the fights do. `each_frame` comes between.
  void watch_for(
      float seconds, const std::function<void()>& each_frame = [] {}) {
    const int frames = static_cast<int>(seconds / battle_dt());
    for (int frame = 1; frame <= frames; ++frame) {
      run_frames(1);
      watch.glance();
      each_frame();
      if (frame % frames_between_looks == 0) watch.look(frames_between_looks * battle_dt());
    }
  }

  StuckWatch watch;
};

TEST_F(StuckWatchTest, FindsTheDeadThatStay) {
  const auto plant = dummy_plant(3, 0);
  run_frames(1);
  plant->生命值_当前值 = 0;
  EXPECT_THROW(watch_for(StuckWatch::patience + 1), std::runtime_error);
}

// Its killers bite it again in the frame after it wakes, so that no look sees it alive.
TEST_F(StuckWatchTest, LetsADevilSpikeThatWakesAndFallsAsleepAgain) {
  const auto spike = place("荆棘魔地刺", 3, 0);
  run_frames(1);
  spike->生命值_当前值 = 0;
  int wakings = 0;
  EXPECT_NO_THROW(watch_for(2 * StuckWatch::patience, [&] {
    if (!spike->alive()) return;
    ++wakings;
    spike->生命值_当前值 = 0;
  }));
  EXPECT_EQ(wakings, 3);
}

}  // namespace
}  // namespace lawn
