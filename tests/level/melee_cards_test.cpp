/*
 * Plays shipped cards on a small lawn to pin down which plant may go on which, and what is left of
 * the first. Each case gets a fresh fight, so no unit of an earlier one can decide whether a card
 * is accepted. The last test takes leaping plants through a save and a restore, where they must
 * return to the cell they belong to.
 */
#include "level/run_save.h"
#include "tests/support/level_test.h"

namespace lawn {
namespace {

/// Plays the shipped cards of the melee and instant plants.
class MeleeCardTest : public LevelTest {
 protected:
  void fight_among(std::string children) { fight({.cards = {{"any"}}, .children = std::move(children)}); }
};

TEST_F(MeleeCardTest, EachGoesOnWhatItIsFor) {
  struct Case {
    Name first, second;
    bool accepted;
    std::size_t firsts_left;
  };
  // The last column tells the outcomes apart. With 0 the first plant is used up by the second, and
  // with 1 it stays, either because the card was refused or because both can share the cell.
  const Case cases[] = {
      {"大喷菇", "忧郁菇", true, 0},        {"黏液菇", "忧郁菇", false, 1},      {"荆棘地刺", "荆棘钢地刺", true, 0},
      {"大嘴花", "荆棘钢地刺", false, 1},   {"荆棘地刺", "荆棘魔地刺", true, 0}, {"荆棘地刺", "蔓延地刺", true, 0},
      {"油糊地衣", "荆棘魔地刺", false, 1}, {"蛇草", "蛇草", true, 1},           {"窝瓜", "急救萝卜", true, 0},
      {"寒冰菇", "急救萝卜", false, 1},     {"毁灭菇", "咖啡豆", true, 1},       {"棱镜香瓜", "宇宙豆", true, 1},
      {"幽灵辣椒", "灵魂豆", true, 1},      {"贪食茄贡品", "玉米狗", true, 0},   {"玉米狗", "向日葵", false, 1},
      {"玉米狗", "急救萝卜", true, 0},      {"风滚草", "向日葵", true, 1},       {"向日葵", "墓碑吞噬者", false, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.second.str() + " on " + test.first.str());
    fight();
    ASSERT_TRUE(play_shipped(test.first, 3, 3));
    EXPECT_EQ(play_shipped(test.second, 3, 3), test.accepted);
    EXPECT_EQ(units(test.first).size(), test.firsts_left);
  }
}

TEST_F(MeleeCardTest, TheDevourerClearsAGravestoneSoThatItsCellCanBePlanted) {
  fight_among("碑: {extends: grave, with: {row: 3, column: 3}}");
  EXPECT_FALSE(play_shipped("向日葵", 3, 3));
  ASSERT_TRUE(play_shipped("墓碑吞噬者", 3, 3));
  run_seconds(5);
  EXPECT_TRUE(play_shipped("向日葵", 3, 3));
}

TEST_F(MeleeCardTest, ALeaperThatWasSavedAwayFromItsLilyComesBackOntoIt) {
  const std::string pool = "水路: {extends: water_lane, with: {first_row: 3, last_row: 3}}";
  for (const Name tag : std::initializer_list<Name>{"玉米狗", "窝瓜"}) {
    SCOPED_TRACE(tag.view());
    // The second lawn needs the same water lane, so that the lily has its water when the save is
    // read.
    fight_among(pool);
    const Vec2 home = cell(3, 3).planting_point();
    instantiate(unit_template("睡莲"), home);
    Unit* leaper = instantiate<Unit>(unit_template(tag), home);
    run_frames(3);
    leaper->object().translate({0, 2.5f});
    scene_save.save();

    fight_among(pool);
    scene_save.restore();
    run_seconds(1);
    ASSERT_EQ(units(tag).size(), 1u);
    EXPECT_EQ(units(tag)[0]->position(), home);
    EXPECT_EQ(units(tag)[0]->判断_行, 3);
    // Only this leaper has such a home, and the restore must not leave a second one beside it.
    EXPECT_EQ(units("玉米狗窝").size(), tag == "玉米狗" ? 1u : 0u);
  }
}

}  // namespace
}  // namespace lawn
