/*
 * Writes a battle scene as YAML, loads it and plays cards on it through the real slots and cells.
 * A scene must be opened and its battle started before cards can be played, because the slots are
 * filled by picking. Costs are read from the sun that a click on a cell takes away.
 */
#include "tests/support/level_test.h"

#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"

namespace lawn {
namespace {

// {0} is the entry's name, {1} the tag, {2} the unit's record, {3} the price, {4} the card's
// fields and {5} the unit that the card plants. Doubled braces come out single. A shipped card
// gets a unit entry too, but its {5} names the shipped template instead.
constexpr std::string_view card_entries = R"(
unit_{0}:
  extends: standing_unit
  Data_单位主属性: {{标签: {1}, {2}}}
卡_{0}:
  extends: plant_card
  with: {{unit: {1}, price: {3}, text: 一}}
  Data_卡槽: {{资源_单位: {5}, {4}}}
)";

constexpr std::string_view scene_entry = R"(
scene {0}:
  extends: [lawn, battle]
  with: {{slots: {1}, sun: 5000, cards: [{2}]}}
  children: {{管理器: {{Mannger_UI管理器: {{{3}}}}}, 刷怪器: {{Data_刷怪器: {{{4}}}}}, {5}}}
)";

}  // namespace

LevelTest::LevelTest() {
  author(R"(
base standing_unit:
  extends: body
  Data_单位主属性: {判断_占据格子: true, 种植判断_普通: true}
Obj_idler:
  extends: body
  Data_单位主属性: {标签: idler, 判断_阵营: 2}
)");
}

void LevelTest::open(const Setup& setup) {
  const std::string scene = fmt::format("test_{}", ++scenes_);
  std::string yaml;
  std::vector<std::string> cards;
  for (const CardSetup& card : setup.cards) {
    // The scene's name keeps cards of different scenes apart: the first scene has test_1_0,
    // test_1_1 and so on.
    cards.push_back(fmt::format("{}_{}", scene, cards.size()));
    const std::string unit = card.shipped ? "Obj_" + card.tag : "unit_" + cards.back();
    yaml += fmt::format(card_entries, cards.back(), card.tag, card.record, card.price, card.card, unit);
  }
  // A scene without cards still asks for one slot.
  yaml += fmt::format(scene_entry, scene, std::max<std::size_t>(cards.size(), 1), fmt::join(cards, ", "), setup.manager,
                      setup.spawner, setup.children);
  const std::string title = setup.title.empty() ? scene : setup.title;
  if (!setup.waves.empty()) yaml += fmt::format("刷怪器_{}:\n  Data_刷怪器: {{{}}}\n", title, setup.waves);
  author(yaml);

  // The key must name the level before the scene loads. The wave entry above carries the same
  // title.
  key::关卡.set(title);
  ASSERT_TRUE(world().load_scene_now(Name(scene)));
  run_frames(1);
}

void LevelTest::start_battle() {
  for (Data_卡槽* card : cards_under<Data_卡槽>(level().UI_选择卡牌框)) {
    if (!card->选中) card->点击();
  }
  spawner().开启刷怪器();
  ASSERT_TRUE(run_until([] { return level().开始战斗; }, 2));
}

Data_地图格子& LevelTest::cell(int row, int column) {
  return *world().find(Name(fmt::format("格子{}_{}", row, column)))->get<Data_地图格子>();
}

int LevelTest::play(int index, int row, int column) {
  Data_卡槽& card = slot(index);
  // A full cooldown makes the card ready, so a test can play the same slot twice without waiting.
  card.冷却_当前值 = card.冷却_上限值;
  if (!card.选中) card.点击();
  const int before = level().资源_阳光;
  cell(row, column).点击();
  // Taken before the frames below run, so that sun gained in them does not blur the cost.
  const int cost = before - level().资源_阳光;
  run_frames(2);
  return cost;
}

bool LevelTest::play_shipped(Name tag, int row, int column) {
  // Only the CardContents part is overwritten; the slot keeps the rest of its own state.
  static_cast<CardContents&>(slot(0)) = *find_template(Name("卡_") + tag.view()).get<CardContents>();
  slot(0).资源_初始价格 = slot(0).资源_价格;
  // Deselecting makes play() click the slot again, now with the new contents.
  if (slot(0).选中) slot(0).点击();
  const bool paid = play(0, row, column) > 0;
  run_frames(2);
  return paid;
}

void LevelTest::tap(const Object& object) {
  const std::optional<Vec2> point = tap_point(object);
  ASSERT_TRUE(point) << object.name << " is out of reach";
  input().feed_tap(*point);
  run_frames(3);
}

void LevelTest::tap_world(Vec2 point) {
  input().feed_tap(world_to_screen(point));
  run_frames(3);
}

}  // namespace lawn
