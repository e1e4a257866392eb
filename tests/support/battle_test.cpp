/*
 * Sets up a running battle from authored text and puts units on it. The constructor authors the
 * dummies, the attacker and the test_level base first, since use_lawn then loads a scene that
 * extends that base. Placing a unit looks up a cell of the loaded scene for its height, so a lawn
 * must be loaded before it.
 */
#include "tests/support/battle_test.h"

#include <fmt/format.h>

#include "core/cell_data.h"
#include "core/effects.h"

namespace lawn {

REGISTER(TestLevel);

/// A cell as units see it: land, unless a water lane lies over it.
class TestCell final : public Component, public CellData {
  void start() override {
    格子类型_水中可放置 = on_water(object().position());
    格子类型_地面可放置 = !格子类型_水中可放置;
  }
};
REGISTER(TestCell);

BattleTest::BattleTest() {
  author(fmt::format(R"(
Obj_dummy_plant:
  extends: body
  with: {{health: {0}}}
  Data_单位主属性: {{标签: dummy_plant, 判断_占据格子: true, 种植判断_普通: true}}
Obj_dummy_zombie:
  extends: body
  with: {{health: {0}}}
  Data_单位主属性: {{标签: dummy_zombie, 判断_阵营: 2, 判断_前进方向: -1, 判断_当前方向: -1, 判断_身高: 1.5, 判断_移动型单位: true}}
)",
                     dummy_health));
  // Cells are 2.5 apart: column 1 stands at -13.5 + 2.5 = -11 and column 9 at 9, with row 1 at the
  // top. row_y finds them by these names. This text does not pass through fmt, so its braces are
  // single.
  author(R"(
test_attacker: {}
base test_level:
  children:
    level: {TestLevel: {}}
    cell$(row)_$(column):
      repeat: {row: {from: 1, to: $(rows)}, column: {from: 1, to: 9}}
      tag: 地图格子
      layer: 地图格子
      position: [$(-13.5 + 2.5 * column), $(top - 2.5 * (row - 1))]
      BoxCollider: {size: 2.4}
      TestCell: {}
)");
  use_lawn("lawn");
}

void BattleTest::use_lawn(std::string_view base, Name scene) {
  // The counter goes up first, so the first unnamed lawn is test_lawn1 and a later one never
  // reuses an entry's name.
  if (scene.empty()) scene = Name("test_lawn") + std::to_string(++lawns_);
  author(fmt::format("scene {}:\n  extends: [{}, test_level]\n", scene.view(), base));
  if (!world().load_scene_now(scene)) throw std::invalid_argument("no lawn " + std::string(base));
  level().开始战斗 = true;
  set_speed(1);
  run_frames(1);
}

float BattleTest::row_y(int row) { return world().find(Name("cell") + fmt::format("{}_1", row))->position().y; }

Ref<Unit> BattleTest::place(Name tag, int row, float x) {
  Object& object = make(Name("Obj_") + tag.view());
  Unit* unit = object.get<Unit>();
  // The offset depends on the side: camp 2 stands 0.8 below the cell's centre, others 0.5.
  object.set_position({x, row_y(row) - (unit->判断_阵营 == 2 ? 0.8f : 0.5f)});
  return unit;
}

Ref<Unit> BattleTest::loose_zombie(int row, float x) {
  const Ref<Unit> zombie = dummy_zombie(row, x);
  zombie->移动_移动速度 = 1;
  return zombie;
}

void BattleTest::hurt(Unit* victim, float damage, DamageKind kind, bool pierces_armour) {
  // The attacker stands one unit along the victim's facing: for a dummy zombie at x = 5, which
  // faces -1, that is x = 4.
  Object& attacker = make("test_attacker", victim->position() + Vec2{victim->判断_当前方向, 0});
  输出::输出_伤害(attacker, victim->object(), damage, kind, pierces_armour);
  attacker.destroy();
}

std::vector<Object*> BattleTest::instances(Name path) {
  std::vector<Object*> found;
  for (const auto& object : world().objects()) {
    if (object->template_path() == path) found.push_back(object.get());
  }
  return found;
}

}  // namespace lawn
