#include "core/keys.h"
#include "engine/ui/pointer.h"
#include "level/level_manager.h"
#include "level/wave_plan.h"
#include "tests/support/battle_test.h"
#include "tests/support/engine_test.h"
#include "tools/harness/hands.h"
#include "tools/harness/player.h"

namespace lawn {
namespace {

class ChallengesTest : public EngineTest {
 protected:
  static void start(Name scene, Name title) {
    key::关卡.set(title.str());
    ASSERT_TRUE(world().load_scene_now(scene));
    Player(Plan{}).start_battle();
    wait_seconds(2);
    ASSERT_TRUE(level().开始战斗);
  }
};

// A challenge without its tag is still won by the automatic player, only as an ordinary level.
TEST_F(ChallengesTest, ThoseWhoseRuleNeedsATagCarryIt) {
  constexpr Name titles[] = {"西天取经", "黄金时间", "萝卜坑", "探云手", "蘑菇派对", "病毒性扩散", "随机大作战"};
  for (const Name title : titles) {
    const Object* scene = content.find_scene(Name("场景_挑战_") + title.view()).root();
    ASSERT_TRUE(scene) << title;
    EXPECT_EQ(scene->get_below<Mannger_UI管理器>()->挑战关卡标签, title);
  }
}

TEST_F(ChallengesTest, TheTutorialShowsItsLessonsOneByOneAndCoversNoCell) {
  start("场景_新手教程地图", "新手教程");
  int lessons = 0;
  while (!buttons_calling("销毁").empty()) {
    ASSERT_EQ(buttons_calling("销毁").size(), 1u);
    for (const Data_地图格子* cell : world().find_all<Data_地图格子>()) EXPECT_TRUE(tap_point(cell->object()));
    ASSERT_TRUE(tap_button("销毁"));
    wait_frames(2);
    ++lessons;
  }
  EXPECT_EQ(lessons, 6);
}

using HiddenEatersTest = BattleTest;

// There a zombie shows itself only once it bites, so a kind that never bites would walk the lawn unseen and unhurt.
TEST_F(HiddenEatersTest, EveryKindOfTheWavesShowsItselfAtItsFirstBite) {
  level().level_title = "隐匿食脑者";
  const WavePlan& waves = *find_template("刷怪器_隐匿食脑者").get<WavePlan>();
  for (const WaveTable* table : {&waves.敌人, &waves.二路敌人, &waves.三路敌人}) {
    for (const WaveTrack& track : table->tracks) {
      const Name tag(track.敌人.path().view().substr(std::string_view("Obj_").size()));
      SCOPED_TRACE(tag.str());
      const Ref<Unit> bait = place("坚果墙", 3, 0);
      const Ref<Unit> zombie = place(tag, 3, 3);
      run_frames(2);
      EXPECT_EQ(zombie->状态_隐匿, 1);
      EXPECT_TRUE(run_until([&] { return zombie && zombie->状态_隐匿 == 0; }, 20));
      if (zombie) zombie->object().destroy();
      if (bait) bait->object().destroy();
      run_frames(1);
    }
  }
}

}  // namespace
}  // namespace lawn
