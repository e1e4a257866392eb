/*
 * Drags an escape root about the lawn and checks where it, and a plant in its way, end up. The
 * fixture lets a newly placed root settle for two frames; drag_to then drops it at a point, and
 * its position, row and state tell whether it travelled, rested or stayed put.
 */
#include "tests/support/battle_test.h"
#include "tools/harness/hands.h"

namespace lawn {
namespace {

class EscapeRoot : public BattleTest {
 protected:
  EscapeRoot() { run_frames(2); }

  void drag_to(Vec2 point) { drag_world(root->position(), point); }
  bool shows(std::string_view child) const { return root->object().child(child)->active(); }

  Ref<Unit> root = place("逃脱树根", 3, -6);
  // Members are initialised in this order and before the constructor body runs: home needs root,
  // and destination needs cell.
  const Vec2 home = root->position();
  const Vec2 cell{4, row_y(1)};
  const Vec2 destination = cell + Vec2{0, -0.5f};
};

TEST_F(EscapeRoot, ComesUpInAnEmptyCellAndThenRests) {
  drag_to(cell + Vec2{0.8f, 0.8f});
  run_seconds(2);
  EXPECT_EQ(root->position(), destination);
  EXPECT_EQ(root->判断_行, 1);
  EXPECT_TRUE(row_units(3).empty());
  drag_to(home);
  EXPECT_EQ(root->状态机_状态, "stand");
}

TEST_F(EscapeRoot, TradesPlacesWithThePlantOfTheCell) {
  Ref<Unit> plant = dummy_plant(1, cell.x);
  drag_to(cell + Vec2{0.9f, 0.9f});
  run_seconds(3);
  EXPECT_EQ(root->position(), destination);
  EXPECT_EQ(plant->position(), home);
  EXPECT_EQ(root->判断_行, 1);
  EXPECT_EQ(plant->判断_行, 3);
}

TEST_F(EscapeRoot, KeepsDraggingAfterADropOnAPlantOutsideEveryCell) {
  Ref<Unit> plant = dummy_plant(5, 0.25f);  // In the gap between two cells.
  drag_to(plant->position() + Vec2{0, 0.5f});
  EXPECT_EQ(root->状态机_状态, "stand");
  EXPECT_TRUE(shows("标记"));
}

TEST_F(EscapeRoot, IgnoresThePointerWhileACardIsInHand) {
  level().holds_card = true;
  drag_to(cell);
  EXPECT_EQ(root->状态机_状态, "stand");
}

TEST_F(EscapeRoot, RejoinsItsRowWhenItsSinkingIsCalledOff) {
  drag_to(cell);
  // Row 0 means that the sinking root has left its row, so an interruption has to put it back into
  // row 3.
  ASSERT_EQ(root->判断_行, 0);
  afflict(root, "沙子", 1);
  run_seconds(2);
  EXPECT_EQ(root->position(), home);
  EXPECT_EQ(root->判断_行, 3);
  EXPECT_TRUE(shows("影子"));
}

}  // namespace
}  // namespace lawn
