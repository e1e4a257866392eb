#include "level/saved_picks.h"
#include "tests/support/level_test.h"

namespace lawn {
namespace {

class CardTest : public LevelTest {};

TEST_F(CardTest, APickFillsTheFirstFreeSlotWithAllPlacementFlagsAndAnUnpickEmptiesIt) {
  open({.cards = {{"a"}, {.tag = "b", .card = "种植_灵魂豆: true, 种植_墓碑吞噬者: true"}}});
  tap(offered(1).object());
  EXPECT_EQ(slot(0).unit_tag(), "b");
  EXPECT_TRUE(slot(0).种植_灵魂豆 && slot(0).种植_墓碑吞噬者);
  EXPECT_EQ(level().UI_选卡信息文字->text, "【b】 一");
  EXPECT_FALSE(level().开始战斗按钮->interactable);

  tap(offered(0).object());
  EXPECT_TRUE(level().开始战斗按钮->interactable);

  tap(slot(0).object());
  EXPECT_FALSE(slot(0).资源_单位 || slot(0).种植_灵魂豆 || slot(0).种植_墓碑吞噬者 || offered(1).选中);
  tap(offered(0).object());
  EXPECT_FALSE(slot(1).资源_单位);
}

TEST_F(CardTest, ASlotLeftEmptyLeavesTheBarWhenTheBattleStarts) {
  open({.cards = {{"a"}}, .manager = "卡牌框数: 3"});
  start_battle();
  run_frames(1);
  EXPECT_TRUE(slot(0).object().active());
  EXPECT_FALSE(level().UI_卡牌框集.at(1) || level().UI_卡牌框集.at(2));
}

TEST_F(CardTest, OnlyAReadyAffordableCardIsSelectedAndTheRegularCooldownFollowsTheFirst) {
  open({.cards = {{.tag = "a", .card = "冷却_上限值: 2, 冷却_当前值: 0, 冷却_默认上限值: 9"},
                  {"dear", 6000},
                  {.tag = "locked", .card = "无法使用: true"}}});
  start_battle();
  for (const int index : {0, 1, 2}) slot(index).点击();
  EXPECT_FALSE(level().全局_当前选择卡槽);

  run_seconds(2.1f);
  slot(0).点击();
  EXPECT_EQ(level().全局_当前选择卡槽, &slot(0));
  cell(1, 1).点击();
  run_seconds(8.9f);
  EXPECT_FALSE(slot(0).ready());
  run_seconds(0.2f);
  EXPECT_TRUE(slot(0).ready());
}

TEST_F(CardTest, EachModePatchesPricesInItsOrder) {
  struct Case {
    std::vector<const IntKey*> switches;
    std::string manager, title, tag;
    int authored, patched;
  };
  const std::string mode_4 = "无尽模式: true, 无尽模式4: true";
  const std::vector hard{&key::开关困难模式};
  const std::vector hard_again{&key::开关困难模式, &key::成就_一周目, &key::成就_环太平洋};
  const std::vector trial{&key::开关实验模式};
  const Case cases[] = {
      {hard, "", "", "a", 349, 399},
      {hard, "", "", "a", 350, 700},
      {hard, "", "", "a", 174, 174},
      {hard, "", "", "a", 400, 700},
      {hard, "", "", "a", 450, 750},
      {hard, "", "", "a", 500, 700},
      {hard, "", "", "向日葵", 350, 350},
      {hard, "", "缩衣减食", "a", 350, 300},
      {hard, "", "僵王复仇", "a", 350, 350},
      {hard_again, "", "僵王复仇", "a", 350, 500},
      {hard_again, "", "僵王复仇", "a", 400, 750},
      {hard_again, "", "僵王复仇", "a", 500, 500},
      {{}, "", "缩衣减食", "a", 25, 0},
      {{}, mode_4, "", "a", 124, 124},
      {{}, mode_4, "", "a", 125, 75},
      {{}, mode_4, "", "a", 400, 350},
      {{}, mode_4, "", "a", 499, 399},
      {{}, mode_4, "", "a", 500, 500},
      {{}, mode_4, "", "a", 501, 301},
      {trial, "", "", "宇宙苹果", 175, 175},
      {trial, "沙盒模式: true", "", "窝瓜", 50, 50},
      {trial, "模式_PVP: true", "", "星瓜投手", 300, 650},
      {{}, "模式_PVP: true", "", "玉米投手", 100, 150},
      {{&key::开关作弊_无价格}, "", "", "a", 100, 100},
      {{&key::开关作弊_无价格}, "无尽模式: true", "", "a", 100, 0},
  };
  for (const Case& test : cases) {
    store().erase_all();
    for (const IntKey* setting : test.switches) setting->set(1);
    open({.cards = {{test.tag, test.authored}}, .manager = test.manager, .title = test.title});
    EXPECT_EQ(offered(0).资源_价格, test.patched)
        << test.tag << ' ' << test.authored << ' ' << test.manager << test.title;
  }
}

TEST_F(CardTest, FixedAndRememberedPicksArePatchedExactlyOnce) {
  key::开关困难模式.set(1);
  endless_picks.add(1);
  open({.cards = {{"fixed", 300, "固定: true"}, {"remembered", 300}}, .manager = "无尽模式: true"});
  EXPECT_EQ(slot(0).unit_tag(), "remembered");
  for (const Data_卡槽* card : {&offered(0), &offered(1), &slot(0), &slot(1)}) EXPECT_EQ(card->资源_价格, 350);

  start_battle();
  EXPECT_EQ(endless_picks.slot(1).get(), 0);
  EXPECT_EQ(endless_picks.slot(2).get(), 1);
  EXPECT_EQ(endless_picks.slot(3).get(), SavedPicks::none);
}

TEST_F(CardTest, TheTyrantBananaUnlocksByBitesAndStaysUnlockedInItsOwnRunOnly) {
  const auto open_mode = [&](std::string flags) {
    open({.cards = {{"霸王蕉", 0, "无法使用: true"}}, .manager = "无尽模式: true, " + flags});
    start_battle();
  };
  open_mode("无尽模式2: true");
  for (int kill = 0; kill < 19; ++kill) level().count_bite_kill(2);
  EXPECT_TRUE(slot(0).无法使用);
  level().count_bite_kill(2);
  spawner().胜利();

  open_mode("");
  EXPECT_TRUE(slot(0).无法使用);
  open_mode("无尽模式2: true");
  EXPECT_EQ(play(0, 1, 1), 300);
  EXPECT_EQ(play(0, 2, 1), 300);
  EXPECT_EQ(play(0, 3, 1), 0) << "two at most";
}

TEST_F(CardTest, DiscountsNeverPayThePlayer) {
  open({.cards = {{.tag = "pea", .record = "种族_豌豆: true"}, {"骑士豌豆", 100}}});
  start_battle();
  for (int i = 0; i < 10; ++i) play(0, 1 + i % 5, 1 + i / 5);
  EXPECT_EQ(slot(1).资源_价格, 0);
  EXPECT_EQ(slot(1).冷却_上限值, 15);
}

TEST_F(CardTest, TheShopKeepsToItsCapsAndItsItemsCountUp) {
  key::无尽_积分.set(1000);
  key::肉鸽_优惠.set(2);
  Setup shop{.cards = {{"向日葵", 50}, {"沙漏", 150, "点击立即触发: true, 固定: true"}},
             .manager = "无尽模式: true, 竞赛模式: true, 无尽模式数: 6, 商店上限: 1, 紫卡上限: -1"};
  shop.cards.insert(shop.cards.end(), 40, {"机枪豌豆", 100, "绿卡: false, 紫卡: true"});
  open(shop);
  EXPECT_TRUE(offered(0).object().active());
  EXPECT_EQ(offered(0).资源_价格, 0);
  for (int i = 2; i < 42; ++i) EXPECT_FALSE(offered(i).object().active());

  shop.cards.resize(2);
  shop.cards.front().tag = "a";
  shop.manager = "无尽模式: true, 无尽模式数: 6";
  open(shop);
  start_battle();
  slot(0).点击();
  slot(0).点击();
  EXPECT_EQ(key::肉鸽_冷却.get(), 1);
  EXPECT_EQ(slot(0).冷却_上限值, 984);
  EXPECT_EQ(level().资源_阳光, 4900);
}

TEST_F(CardTest, SeedlingsCheapenTheirHunterAndTheGhostSunflowerCostsItsCounter) {
  open({.cards = {{"迅猛萝幼苗"}, {"迅猛萝猎手", 25}, {"幽灵向日葵", 0}}});
  start_battle();
  level().保底机制 = 3;
  for (int row = 1; const int price : {15, 5, 0}) {
    play(0, row++, 1);
    EXPECT_EQ(slot(1).资源_价格, price);
  }
  EXPECT_EQ(slot(2).资源_价格, 3);
  EXPECT_TRUE(level().阵营1.幽灵向日葵);
}

TEST_F(CardTest, VersusPerksCheapenPeasFromTheThirdAndHastenSoldiers) {
  open({.cards = {{.tag = "pea", .record = "种族_豌豆: true"}, {"soldier", 100, "冷却_上限值: 50", "判断_身高: 10"}},
        .manager = "模式_PVP: true, PVP植物收入_上限: 60, PVP僵尸收入_上限: 60"});
  start_battle();
  level().阵营1 = {.士兵营地 = true, .豌豆土 = true};
  run_frames(1);
  EXPECT_EQ(slot(1).冷却_上限值, 50) << "the lawn is empty";
  for (int row = 1; const int price : {100, 100, 100, 75}) EXPECT_EQ(play(0, row++, 1), price);
  EXPECT_EQ(slot(1).冷却_上限值, 30);
}

// A card that claims another place in its cell than its unit takes could be stacked without end.
TEST_F(CardTest, EveryPlantCardClaimsThePlaceThatItsUnitTakes) {
  for (const Name tag : content.read<std::vector<Name>>("list", "plant_picker")) {
    const CardContents& card = *find_template(Name("卡_") + tag.view()).get<CardContents>();
    const Unit& unit = *card.record();
    if (!unit.判断_占据格子 || card.种植_墓碑吞噬者) continue;
    EXPECT_EQ(std::tuple(card.种植_普通, card.种植_外壳, card.种植_底座, card.种植_咖啡豆, card.种植_宇宙豆),
              std::tuple(unit.种植判断_普通, unit.种植判断_外壳, unit.种植判断_底座, unit.种植判断_咖啡豆,
                         unit.种植判断_宇宙豆))
        << tag;
    EXPECT_EQ(card.绿卡, unit.绿卡) << tag;
  }
}

// A run save knows a unit only by its tag.
TEST_F(CardTest, EveryUnitThatCanBeSavedHasATemplateUnderItsTag) {
  for (const Name name : content.names("template")) {
    const Unit* unit = name.view().starts_with("Obj_") ? find_template(name).get<Unit>() : nullptr;
    if (!unit || unit->特性_非实体单位) continue;
    EXPECT_TRUE(find_template(Name("Obj_") + unit->标签.view())) << name;
  }
}

}  // namespace
}  // namespace lawn
