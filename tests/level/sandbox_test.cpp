/*
 * Drives the sandbox through its drawers, fields and cells, and checks that a unit gets the values
 * shown in the panel when it is planted. A card is picked first, because picking fills the fields
 * with that unit's own values, and then the fields are changed and a cell is tapped. The last test
 * writes unusable and extreme texts into the fields and looks for numbers that are no longer
 * finite.
 */
#include "core/battle.h"
#include "core/projectile.h"
#include "level/level_manager.h"
#include "tests/support/widget_test.h"

namespace lawn {
namespace {

class SandboxTest : public WidgetTest {
 protected:
  // The explanation covers the sandbox until its button is tapped, and a speed above 0 shows that
  // the game runs.
  void enter(Name scene = "场景_沙盒") {
    key::解锁沙盒.set(1);
    open(scene);
    tap("说明/board/开始");
    ASSERT_TRUE(run_until([] { return game_speed() > 0; }, 3));
  }

  /// Plants the held card, and gives the newest unit.
  Unit& plant(const std::string& cell) {
    tap("草坪/格子" + cell);
    // New units join the end of the list.
    return *world().find_all<Unit>().back();
  }
  void take_zombie(const std::string& name) {
    tap("植物抽屉/tabs/僵尸");
    tap("僵尸抽屉/cards/" + name);
  }
};

TEST_F(SandboxTest, ThePanelShapesWhatIsPlantedOnEveryMap) {
  for (const Name scene : {Name("场景_沙盒"), Name("场景_沙盒_后院"), Name("场景_沙盒_郊外白天")}) {
    SCOPED_TRACE(scene.str());
    enter(scene);
    tap("植物抽屉/cards/坚果墙");
    take_zombie("路障僵尸");
    EXPECT_FALSE(widget<Data_卡槽>("植物抽屉/cards/坚果墙").选中);
    EXPECT_EQ(widget<InputField>("生命值/field").text, "270");
    type_into("生命值/field", "1234");
    // The field is in percent, so 150 gives a size of 1.5.
    type_into("尺寸/field", "150");
    tap("无法移动");

    const Unit& zombie = plant("1_5");
    EXPECT_EQ(zombie.标签, "路障僵尸");
    EXPECT_EQ(zombie.判断_阵营, 2);
    EXPECT_EQ(zombie.判断_前进方向, -1);
    EXPECT_EQ(zombie.生命值_当前值, 1234);
    EXPECT_EQ(zombie.属性修正_尺寸, 1.5f);
    EXPECT_TRUE(zombie.状态_无法移动);
    EXPECT_NE(&plant("2_5"), &zombie) << "the card stays in hand";

    tap("运行");
    EXPECT_EQ(game_speed(), 0);
    tap("工具/重置");
    run_frames(2);
    EXPECT_TRUE(world().find_all<Unit>().empty());
  }
}

TEST_F(SandboxTest, TheCenserArmsItsNeighbourWithAShotFromTheList) {
  enter();
  tap("植物抽屉/cards/坚果墙");
  tap("单位页/tabs/状态");
  type_into("子弹数量/field", "3");
  tap("挑选");
  tap("names/name9");
  const Unit& nut = plant("3_2");
  tap("植物抽屉/tabs/道具");
  tap("道具抽屉/cards/沙盒道具");
  plant("3_1");
  EXPECT_TRUE(run_until([&] { return nut.射击_豌豆 > 0 && !world().find_all<Data_子弹主属性>().empty(); }, 3));
  EXPECT_EQ(world().find_all<Data_子弹主属性>().size(), 3u);
}

TEST_F(SandboxTest, ZombiesWalkOffTheLawnWithoutEndingIt) {
  enter();
  take_zombie("橄榄球僵尸");
  // A Ref turns empty once the unit is gone, which is what the wait looks for. A plain reference
  // would dangle.
  const Ref<Unit> zombie = plant("3_1");
  EXPECT_TRUE(run_until([&] { return !zombie; }, 60));
  EXPECT_FALSE(level().游戏结束);
}

TEST_F(SandboxTest, SurvivesAnyTextInAnyField) {
  enter();
  // A lambda cannot name itself, so it is handed to itself as the last argument.
  const auto fields_below = [](const Object& object, std::vector<InputField*>& fields, const auto& again) -> void {
    if (InputField* field = object.get<InputField>()) fields.push_back(field);
    for (const Object* child : object.children()) again(*child, fields, again);
  };
  std::vector<InputField*> fields;
  fields_below(at("数据栏"), fields, fields_below);
  ASSERT_EQ(fields.size(), 17u);

  const char* const cards[] = {"植物抽屉/cards/西瓜投手", "植物抽屉/cards/豌豆射手", "僵尸抽屉/cards/撑杆僵尸"};
  for (InputField* field : fields) {
    for (const char* text : {"", "草", "nan", "inf", "-", "0", "-5", "1e-40", "2e9", "3e38", "-3e38"}) {
      SCOPED_TRACE(field->object().parent()->name.str() + " = " + text);
      const std::string before = field->text;
      for (int column = 2; const char* card : cards) {
        // The cards go to columns 2, 3 and 4. Just the zombie, in column 4, gets the second entry
        // of both lists.
        widget<Dropdown>("阵营/field").value = widget<Dropdown>("方向/field").value = column == 4;
        widget<Data_卡槽>(card).点击();
        widget<InputField>("子弹数量/field").text = "1";
        // Written after the shot count, so that the tested text wins when the field is the shot
        // count itself.
        field->text = text;
        run_frames(1);
        widget<Data_地图格子>("草坪/格子3_" + std::to_string(column++)).点击();
      }
      run_frames(2);
      // Arms every unit, so that odd values also reach the shots.
      for (Unit* unit : world().find_all<Unit>()) unit->射击_豌豆 = unit->射击_西瓜 = 1;
      run_seconds(1.5f);
      ASSERT_GE(game_speed(), 0);
      for (const auto& object : world().objects()) {
        // A point far from the origin brings out a position, turn or size that is not finite
        // anywhere in the transform.
        const Vec2 far_corner = object->transform().point({1000, 1000});
        ASSERT_TRUE(std::isfinite(far_corner.x + far_corner.y)) << object->name;
      }

      field->text = before;
      // The tested text may have changed the speed, so it is put back before the next round, and
      // the units are cleared away.
      widget<InputField>("额外倍速/field").text = "0";
      battle().游戏属性_游戏速度 = 1;
      for (Unit* unit : world().find_all<Unit>()) unit->object().destroy();
      run_frames(1);
    }
  }
}

}  // namespace
}  // namespace lawn
