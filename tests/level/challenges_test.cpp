#include "core/keys.h"
#include "engine/ui/pointer.h"
#include "level/level_manager.h"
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

}  // namespace
}  // namespace lawn
