/*
 * Plays the two-player scene through its buttons and keys, from picking cards to a win for either
 * side. The fixture opens the scene, start_match picks both hands and declares both players ready,
 * and the keyboard helpers then move the cursors and play cards. Camp 1 holds the plants and plays
 * with space, camp 2 holds the zombies and plays with enter. The matches run until enough flags
 * have fallen, so those tests cover units, funds and scoring together.
 */
#include "core/battle.h"
#include "level/level_manager.h"
#include "tests/support/widget_test.h"
#include "tools/harness/outcome.h"

namespace lawn {
namespace {

using Picks = std::vector<std::string>;

// The order matters: the cards lie in the bar in the order they are picked, and the tests count
// key presses from the first one. The last three of each side are perks.
const Picks plants{"豌豆射手", "向日葵", "双重豌豆", "坚果墙", "大锅", "豌豆土", "Z科技保险公司"};
const Picks zombies{"普通僵尸", "脑子商贩", "橄榄球僵尸", "墓碑", "Z科技兴奋剂", "魔法折跃", "准备充分"};

class VersusTest : public WidgetTest {
 protected:
  VersusTest() { open("场景_PVP_前院白天"); }

  Object& offered(int camp, const std::string& name) const {
    return at("选卡" + std::to_string(camp) + "/list/cards/" + name);
  }
  void pick_all() {
    for (const std::string& name : plants) tap(offered(1, name));
    for (const std::string& name : zombies) tap(offered(2, name));
    run_frames(1);
  }
  void start_match() {
    pick_all();
    tap("准备1");
    tap("准备2");
    ASSERT_TRUE(level().开始战斗);
  }

  void press(Key key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      input().feed_key(key, true);
      input().feed_key(key, false);
      // The press and release are settled and followed by a frame each time, so repeated presses
      // count as separate steps.
      settle_input();
      run_frames(1);
    }
  }
  /// Waits until the card under a camp's cursor can be played, and presses that camp's key.
  void play_when_able(int camp) {
    // Takes the card under the cursor at the moment of the call. The wait also ends when the match
    // is over, so loops that play several cards do not sit through the full 120 seconds.
    const Data_卡槽& card = *level().card_cursor(camp)->card();
    run_until([&] { return level().游戏结束 || (card.ready() && card.affordable()); }, 120);
    press(camp == 1 ? Key::space : Key::enter);
  }

  Data_地图格子& cell_under_cursor(int camp) const {
    return *widget<Data_PVP选择地块>("地块光标" + std::to_string(camp)).地块;
  }
  Vec2 cursor_position(int camp) const { return cell_under_cursor(camp).object().position(); }
  // Keeps the last match in the order of find_all, and returns null when no unit has the tag.
  static Unit* newest(Name tag) {
    Unit* found = nullptr;
    for (Unit* unit : world().find_all<Unit>()) found = unit->标签 == tag ? unit : found;
    return found;
  }
};

TEST_F(VersusTest, TheSecondPlayerToDeclareReadyStartsTheMatch) {
  EXPECT_FALSE(widget<Button>("准备1").interactable);
  pick_all();
  tap("准备1");
  EXPECT_EQ(text_of("准备1"), "取 消 准 备");
  tap(offered(1, "向日葵"));
  EXPECT_TRUE(offered(1, "向日葵").get<Data_卡槽>()->选中) << "a ready player's picks are locked";
  // A second tap withdraws the ready state, so camp 2 is ready alone and the match must not start.
  tap("准备1");
  tap("准备2");
  EXPECT_FALSE(level().开始战斗);

  tap("按钮1/隐藏");
  EXPECT_FALSE(level().UI_卡牌框->active() || level().UI_总选卡框->active());
  tap("准备1");
  EXPECT_EQ(game_speed(), 1);
  EXPECT_TRUE(level().UI_卡牌框->active());
  EXPECT_FALSE(level().UI_总选卡框2->active() || level().阵营1已准备 || level().阵营2已准备);
  // Perk cards become flags of the camp that picked them, and the next line checks that they do
  // not reach the other side.
  EXPECT_TRUE(level().阵营1.大锅 && level().阵营1.豌豆土 && level().阵营1.Z科技保险公司 && level().阵营2.魔法折跃);
  EXPECT_FALSE(level().阵营2.大锅 || level().阵营1.魔法折跃);
}

TEST_F(VersusTest, ABannedCardCannotBePlayed) {
  tap("按钮1/禁用");
  tap(offered(1, "豌豆射手"));
  EXPECT_FALSE(offered(1, "豌豆射手").get<Data_卡槽>()->选中);
  start_match();
  // The cursor starts on the first card, which is the banned one. Had pick_all managed to select
  // it, space would plant it here.
  press(Key::space);
  EXPECT_EQ(newest("豌豆射手"), nullptr);
}

TEST_F(VersusTest, CursorsKeepToTheirOwnBarAndCells) {
  start_match();
  // Nine presses are more than the field has cells in any direction, so each cursor must stop at
  // the edge of its own area.
  press(Key::d, 9);
  press(Key::w, 9);
  press(Key::left, 9);
  press(Key::down, 9);
  EXPECT_EQ(cursor_position(1), Vec2(1.5f, 4));
  EXPECT_EQ(cursor_position(2), Vec2(4, -6));

  const Data_PVP卡槽选择框& cursor = *level().card_cursor(1);
  tap(level().UI_卡牌框集[1]->object());
  // Tapping a card moves the keyboard cursor to it, both in its data and on the screen.
  EXPECT_EQ(cursor.card(), level().全局_当前选择卡槽.get());
  EXPECT_LT(glm::distance(screen_box(cursor.object())->centre(), screen_box(cursor.card()->object())->centre()), 1);

  // After escape the cell cursor must ignore s and the plant key must do nothing. The card cursor
  // still moves, and twelve steps leave it on the last place and not beyond.
  press(Key::escape);
  press(Key::s);
  press(Key::space);
  press(Key::e, 12);
  EXPECT_EQ(cursor_position(1), Vec2(1.5f, 4));
  EXPECT_TRUE(cell_under_cursor(1).occupants().empty());
  EXPECT_EQ(cursor.位置, level().卡牌框数);
  EXPECT_FALSE(level().card_selected());
}

TEST_F(VersusTest, ThePlantKeyDoesNothingPastTheLastCardOrWithoutFunds) {
  start_match();
  // Leaves the final place of the bar without a card, so space is pressed there with nothing to
  // play. The q presses then go back to a card that exists, and the missing funds are what stops
  // it.
  level().UI_卡牌框集.back()->object().destroy();
  press(Key::e, 12);
  press(Key::space);
  press(Key::q, 6);
  level().资源_阳光 = 0;
  press(Key::space);
  EXPECT_TRUE(cell_under_cursor(1).occupants().empty());
  EXPECT_FALSE(level().card_selected());
}

TEST_F(VersusTest, ZombiesEnterOnTheBottomLineOrAGraveAndTakeTheirPerks) {
  start_match();
  level().资源_阳光2 = 1000;
  press(Key::left);
  play_when_able(2);
  // The cell to the left refuses the zombie. The next move, up, brings the cursor to one that
  // accepts it.
  EXPECT_EQ(newest("普通僵尸"), nullptr);
  press(Key::up);
  play_when_able(2);
  const Unit* zombie = newest("普通僵尸");
  ASSERT_NE(zombie, nullptr);
  EXPECT_NEAR(zombie->position().x, cursor_position(2).x - 2.5f, 0.1f);

  // Four steps lead from the first card to the fifth pick, Z科技兴奋剂, which acts on the zombie
  // already on the lawn.
  press(Key::right_bracket, 4);
  play_when_able(2);
  EXPECT_GT(zombie->状态_Z科技兴奋剂, 7);
}

TEST_F(VersusTest, PlantsWinByTheKeyboardWhenThreeFlagsFall) {
  start_match();
  press(Key::w, 2);
  // Plants two columns in a winding path: along the first with s, over with d, and back along the
  // second with w. The fifth step in a column runs into the edge and changes nothing.
  for (const Key onward : {Key::s, Key::w}) {
    for (int row = 0; row < 5; ++row) {
      play_when_able(1);
      press(onward);
    }
    press(Key::d);
  }
  ASSERT_TRUE(run_until([] { return level().游戏结束; }, 300));
  EXPECT_EQ(battle_outcome(), Outcome::victory);
  // The counter of camp 2 reaches three when the plants win, so it counts that camp's own fallen
  // flags; 分数 does the same for camp 1.
  EXPECT_EQ(level().阵营2分数, 3);
  EXPECT_TRUE(at("断旗2_3").active());
  EXPECT_EQ(at("阵地2").child("光环3.5"), nullptr) << "a flag's halo goes with it";
}

TEST_F(VersusTest, ZombiesWinByTheKeyboardWhenThreeFlagsFall) {
  start_match();
  // Selects the third pick, 橄榄球僵尸.
  press(Key::right_bracket, 2);
  level().资源_阳光2 = 2000;
  press(Key::up, 2);
  for (int flag = 0; flag < 3; ++flag) {
    play_when_able(2);
    // Leaves a row free between zombies, so the three go down three different lanes towards three
    // flags.
    press(Key::down, 2);
  }
  ASSERT_TRUE(run_until([] { return level().游戏结束; }, 300));
  EXPECT_EQ(battle_outcome(), Outcome::defeat);
  EXPECT_EQ(level().分数, 3);
}

}  // namespace
}  // namespace lawn
