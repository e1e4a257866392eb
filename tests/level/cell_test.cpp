#include "core/planting_hooks.h"
#include "tests/support/level_test.h"

namespace lawn {
namespace {

class CellTest : public LevelTest {
 protected:
  const CardSetup plant{"plant"};
  const CardSetup shell{"shell", 100, "种植_普通: false, 种植_外壳: true", "种植判断_普通: false, 种植判断_外壳: true"};
  const CardSetup pad{"pad", 100, "种植_普通: false, 种植_底座: true, 种植_水中单位: true",
                      "种植判断_普通: false, 种植判断_底座: true, 底座_水承载: true"};

  static CardSetup purple(std::string tag, std::string record = "") {
    return {std::move(tag), 100, "绿卡: false, 紫卡: true", std::move(record)};
  }
  static CardSetup bean(const std::string& flag) {
    return {"bean", 100, "种植_地面单位: false, 种植_普通: false, " + flag + ": true", "种植判断_普通: false"};
  }
};

TEST_F(CellTest, WhatMayFollowWhatOnOneCell) {
  struct Case {
    CardSetup first, second;
    bool allowed;
    std::size_t units_after;
  };
  const Case cases[] = {
      {plant, plant, false, 1},
      {plant, shell, true, 2},
      {shell, shell, false, 1},
      {plant, bean("种植_咖啡豆"), false, 1},
      {{.tag = "sleeper", .record = "状态机_状态: sj"}, bean("种植_咖啡豆"), true, 2},
      {{.tag = "ghost", .record = "种族_幽灵: true"}, bean("种植_灵魂豆"), true, 2},
      {{.tag = "墓碑", .record = "判断_阵营: 2"}, bean("种植_墓碑吞噬者"), true, 2},
      {shell, {.tag = "riser", .card = "种植_墓碑放置: true"}, false, 1},
      {{"蛇草"}, {"蛇草"}, true, 1},
      {{.tag = "蛇草", .record = "状态_蛇草头: 3"}, {"蛇草"}, false, 1},
      {{"贪食茄贡品"}, {.tag = "beast", .record = "种族_动物: true"}, true, 1},
      {plant, {"急救萝卜"}, true, 1},
      {{"寒冰菇", 100, "", ""}, {"侍卫菇"}, false, 1},
      {plant, purple("机枪豌豆"), false, 1},
      {{"双重豌豆"}, purple("机枪豌豆"), true, 1},
      {{.tag = "pea", .record = "种族_豌豆: true"}, purple("狙击豌豆"), true, 1},
      {{"鲜血花圈"}, purple("彼岸花"), true, 2},
  };
  key::开关实验模式.set(1);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.second.tag + " on " + test.first.tag);
    fight({.cards = {test.first, test.second}});
    ASSERT_GT(play(0, 3, 3), 0);
    EXPECT_EQ(play(1, 3, 3) > 0, test.allowed);
    EXPECT_EQ(slot(1).选中, !test.allowed);
    EXPECT_EQ(cell(3, 3).occupants().size(), test.units_after);
  }
}

TEST_F(CellTest, WaterTakesALandPlantOnlyOnACarrier) {
  fight({.cards = {plant, pad}, .children = "草坪: {with: {ground: false, water: true}}"});
  EXPECT_EQ(play(0, 1, 1), 0);
  EXPECT_EQ(play(1, 1, 1), 100);
  EXPECT_EQ(play(0, 1, 1), 100);
}

TEST_F(CellTest, InTheSnowPlantsNeedATorchBesideThem) {
  fight({.cards = {plant, {"火炬树桩"}}, .title = "冰天雪地"});
  EXPECT_EQ(play(1, 3, 3), 100);
  EXPECT_EQ(play(0, 2, 4), 100);
  EXPECT_EQ(play(0, 3, 5), 0);
}

TEST_F(CellTest, TheShovelAimsAtThePlantAboveAndAtTheShellBelow) {
  fight({.cards = {plant, shell, pad}});
  const auto dig = [&](int column, float height) {
    tap(*level().UI_卡牌框->child("铲子"));
    tap_world(cell(3, column).object().position() + Vec2{0, height});
    std::string dug;
    for (const Unit* unit : cell(3, column).occupants()) dug += unit->铲除 && !unit->alive() ? unit->标签.str() : "";
    return dug;
  };
  for (const int column : {1, 2, 3}) {
    for (const int card : {0, 2}) play(card, 3, column);
  }
  for (const int column : {1, 2}) play(1, 3, column);
  const int sun = level().资源_阳光;
  EXPECT_EQ(dig(1, 0.5f), "plant");
  EXPECT_EQ(dig(2, -0.5f), "shell");
  EXPECT_EQ(dig(3, -0.5f), "plantpad");
  EXPECT_EQ(level().资源_阳光, sun);
}

TEST_F(CellTest, AnUpgradeInheritsItsLevelWithoutPassingItToLaterOnes) {
  fight({.cards = {{"大喷菇"}, purple("忧郁菇")}});
  play(0, 1, 1);
  units("大喷菇").at(0)->升级等级 = 3;
  units("大喷菇").at(0)->特性_使用咖啡豆 = true;
  play(1, 1, 1);
  EXPECT_EQ(units("忧郁菇").at(0)->升级等级, 3);
  EXPECT_TRUE(units("忧郁菇").at(0)->特性_使用咖啡豆);
  EXPECT_EQ(slot(1).record()->升级等级, 0);
}

TEST_F(CellTest, AMortarFiresWhatItReplacedAndAGodfatherBlessesPeasPlantedBesideHim) {
  fight({.cards = {{.tag = "冰西瓜投手", .shipped = true},
                   {.tag = "西瓜迫击炮", .card = "绿卡: false, 紫卡: true", .shipped = true},
                   {.tag = "豌豆教父", .shipped = true},
                   {.tag = "豌豆射手", .shipped = true}}});
  play(0, 1, 9);
  play(1, 1, 9);
  const Unit& mortar = *units("西瓜迫击炮").at(0);
  EXPECT_EQ(mortar.object().get<PitcherMortar>()->ammunition(), "冰西瓜投手");
  EXPECT_EQ(mortar.攻击_伤害值, slot(0).record()->攻击_伤害值);

  play(2, 3, 3);
  play(3, 4, 4);
  play(3, 3, 5);
  const std::vector<Unit*> peas = units("豌豆射手");
  EXPECT_EQ(peas.at(0)->生命值_上限值, peas.at(1)->生命值_上限值 + 300);
}

TEST_F(CellTest, InTheRoguelikeAPurpleCardOnItsOwnKindIsAPaidLevel) {
  key::无尽_积分.set(1000);
  for (const auto& [base, upgrade] : {std::pair{"荆棘地刺", "荆棘钢地刺"}, {"双重豌豆", "机枪豌豆"}}) {
    fight({.cards = {{base}, purple(upgrade)}, .manager = "无尽模式: true, 无尽模式数: 6"});
    play(0, 1, 1);
    play(1, 1, 1);
    const Ref<Unit> upgraded = cell(1, 1).occupants().at(0);
    EXPECT_EQ(play(1, 1, 1), 100);
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(upgraded->升级等级, 1);
    EXPECT_EQ(cell(1, 1).occupants().size(), 1u);
  }
}

TEST_F(CellTest, APurpleCardThatTeachesTheHedgehogIsPaid) {
  for (const IntKey* setting : {&key::开关实验模式, &key::特殊效果开关, &key::成就_百变刺猬}) setting->set(1);
  fight({.cards = {{"刺猬"}, purple("机枪豌豆", "种族_豌豆: true")}});
  play(0, 1, 1);
  EXPECT_EQ(play(1, 1, 1), 100);
  EXPECT_GT(units("刺猬").at(0)->射击_豌豆, 0);
  EXPECT_TRUE(units("机枪豌豆").empty());
}

TEST_F(CellTest, SandboxStackingPlantsOnACellThatHadAnActInPlace) {
  fight({.cards = {{"蛇草"}}, .manager = "沙盒模式: true"});
  play(0, 1, 1);
  play(0, 1, 1);
  EXPECT_EQ(units("蛇草").size(), 1u);
  level().沙盒数据_植物叠加 = true;
  EXPECT_EQ(play(0, 1, 1), 0);
  EXPECT_EQ(units("蛇草").size(), 2u);
}

TEST_F(CellTest, TheNutDoctorHealsANutThoughTheCardIsRefused) {
  key::特殊效果开关.set(1);
  fight({.cards = {{.tag = "坚果墙", .shipped = true}}});
  play(0, 1, 1);
  Unit& nut = *units("坚果墙").at(0);
  for (const bool doctor : {false, true}) {
    key::成就_坚果医生.set(doctor ? 1 : 0);
    nut.生命值_当前值 = 100;
    EXPECT_EQ(play(0, 1, 1), 0);
    EXPECT_EQ(nut.生命值_当前值, doctor ? nut.生命值_上限值 : 100);
  }
}

TEST_F(CellTest, TheRadishPitSproutsOnlyOnFreeCells) {
  fight({.cards = {{"plant", 0}}, .manager = "挑战关卡标签: 萝卜坑"});
  const std::vector<Data_地图格子*> cells = world().find_all<Data_地图格子>();
  for (int i = 0; i < std::ssize(cells); ++i) play(0, 1 + i % 5, 1 + i / 5);
  EXPECT_FALSE(units("宅宅萝卜").empty());
  for (const Data_地图格子* lawn_cell : cells) EXPECT_EQ(lawn_cell->occupants().size(), 1u);
}

}  // namespace
}  // namespace lawn
