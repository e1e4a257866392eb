/*
 * Puts units on an empty lawn, saves them through a family of keys, reads them into a newly opened
 * lawn and compares. The families share one format and differ in their prefix, in the fields they
 * keep and in the units they leave out. Units are numbered in the order in which they stand in the
 * world, and that number ends the name of each of their keys. The tests therefore rely on the
 * order of the put calls, both to find a unit's keys and to damage them.
 */
#include "level/run_save.h"

#include <limits>

#include "core/planting_hooks.h"
#include "plants/support/cosmic_flower.h"
#include "tests/support/level_test.h"

namespace lawn {
namespace {

class RunSaveTest : public LevelTest {
 protected:
  static const EndlessMode& mode(int number) { return *find_endless_mode(number); }
  static const Unit& authored(std::string_view tag) { return *find_template(Name("Obj_") + tag).get<Unit>(); }

  Unit& put(std::string_view tag, Vec2 position = {-6, 3.5f}) {
    return *make(Name("Obj_") + tag, position).get<Unit>();
  }

  /// Reads a save into an empty lawn. The units that it makes have not started yet.
  void restore(const RunSave& family) {
    open({});
    family.restore();
  }

  // The order is kept, so comparing with a list also checks that units come back in the order in
  // which they were saved.
  static std::vector<Name> lawn_tags() {
    std::vector<Name> tags;
    for (const Unit* unit : world().find_all<Unit>()) tags.push_back(unit->标签);
    return tags;
  }
};

TEST_F(RunSaveTest, EveryFieldComesBackInEachFamily) {
  for (const RunSave& family :
       {scene_save, RunSave::of(mode(1)), RunSave::of(mode(2)), RunSave::of(mode(4)), RunSave::of(mode(6))}) {
    SCOPED_TRACE(family.prefix.str());
    open({});
    level().资源_阳光 = 725;
    Unit& before = put("铁桶僵尸", {4.25f, -1.8f});
    before.初始位置 = {16, 0.7f};
    before.判断_阵营 = 1;
    before.判断_前进方向 = 1;
    before.生命值_当前值 = 123;
    before.防具_当前值 = 456;
    before.升级等级 = 3;
    before.宇宙能量_当前值 = 2;
    before.状态_蛇草头 = 3;
    before.状态_豌豆教父BUFF = 0.5f;
    before.状态_贪食茄贡品 = 0.25f;
    before.特性_使用咖啡豆 = before.状态_无法移动 = true;
    Unit& mortar = put("西瓜迫击炮");
    mortar.状态_豌豆教父BUFF = 1;
    mortar.object().get<PitcherMortar>()->load_ammunition("冰西瓜投手");
    auto& flower = *put("宇宙花").object().get<AI_宇宙花ai>();
    flower.前后左右 = AI_宇宙花ai::along_column;
    flower.方向 = AI_宇宙花ai::down;
    family.save();

    restore(family);
    EXPECT_EQ(level().资源_阳光, 725);
    const Unit& after = *units("铁桶僵尸").at(0);
    EXPECT_EQ(after.position(), Vec2(4.25f, -1.8f));
    EXPECT_EQ(after.初始位置, Vec2(16, 0.7f));
    EXPECT_EQ(std::tie(after.判断_阵营, after.判断_前进方向, after.生命值_当前值, after.防具_当前值),
              std::tuple(1, 1.0f, 123.0f, 456.0f));
    EXPECT_EQ(std::tie(after.宇宙能量_当前值, after.状态_蛇草头, after.状态_豌豆教父BUFF, after.状态_贪食茄贡品),
              std::tuple(2, 3, 0.5f, 0.25f));
    EXPECT_TRUE(after.特性_使用咖啡豆 && after.状态_无法移动 && after.无尽创建);
    // What was added to the template is the same in all five families, even in the scene save,
    // where 升级等级 comes back as 0.
    EXPECT_EQ(after.生命值_上限值, authored("铁桶僵尸").生命值_上限值 + 800);
    EXPECT_EQ(after.攻击_伤害值, authored("铁桶僵尸").攻击_伤害值 + 20);
    EXPECT_FLOAT_EQ(after.属性修正_尺寸, authored("铁桶僵尸").属性修正_尺寸 * 1.15f);
    EXPECT_EQ(units("西瓜迫击炮").at(0)->object().get<PitcherMortar>()->ammunition(), "冰西瓜投手");
    // The mortar hits as hard as the plant whose shot it carries, so the damage has to follow the
    // ammunition that was read.
    EXPECT_EQ(units("西瓜迫击炮").at(0)->攻击_伤害值, authored("冰西瓜投手").攻击_伤害值);

    const auto& aim = *units("宇宙花").at(0)->object().get<AI_宇宙花ai>();
    // The scene save has no mode. It keeps neither the level nor the flower's aim, and these
    // return to their defaults.
    EXPECT_EQ(after.升级等级, family.mode ? 3 : 0);
    EXPECT_EQ(aim.前后左右, family.mode ? AI_宇宙花ai::along_column : AI_宇宙花ai::along_row);
    EXPECT_EQ(aim.方向, family.mode ? AI_宇宙花ai::down : AI_宇宙花ai::forward);
  }
  EXPECT_EQ(store().get_float("无尽存档2_单位x0"), 4.25f) << "the names of the keys are the save's format";
  EXPECT_EQ(store().get_string("存档_西瓜迫击炮子弹1"), "冰西瓜投手");
}

TEST_F(RunSaveTest, EachFamilyLeavesOutItsOwnUnitsAndAnOlderLargerSaveStaysUnread) {
  open({});
  put("坚果墙").特性_非实体单位 = true;
  put("向日葵").单位集刷新 = true;
  put("豌豆射手");
  // All three families save the same lawn. Family 1 writes all three units and leaves out the nut
  // when it reads, while family 3 writes no units at all.
  for (const int number : {1, 3, 5}) RunSave::of(mode(number)).save();
  EXPECT_EQ(store().get_int("无尽存档_单位数"), 3);
  EXPECT_FALSE(store().has("无尽存档3_单位数"));

  const std::pair<int, std::vector<Name>> cases[] = {{1, {"向日葵", "豌豆射手"}}, {3, {}}, {5, {"豌豆射手"}}};
  for (const auto& [number, tags] : cases) {
    restore(RunSave::of(mode(number)));
    EXPECT_EQ(lawn_tags(), tags) << number;
  }

  // The lawn now holds a single unit, saved over the three of before. Whatever the earlier save
  // left under numbers 1 and 2 must not be read.
  RunSave::of(mode(1)).save();
  restore(RunSave::of(mode(1)));
  EXPECT_EQ(lawn_tags(), std::vector<Name>{"豌豆射手"});
}

TEST_F(RunSaveTest, AWonWaveMovesOnByTheSkipAndOnlyRaisesTheRecord) {
  constexpr int last = std::numeric_limits<int>::max();
  open({});
  key::无尽_跳波数.set(3);
  // The columns are the wave, the old record, the next wave and the new record. A skip of 3 leads
  // from 7 to 10, which raises a record of 9 but leaves one of 12 alone. Close to the largest int
  // the wave stops there instead of overflowing.
  for (const auto& [wave, best, next, new_best] :
       {std::array{7, 9, 10, 10}, {7, 12, 10, 12}, {last - 1, 0, last, last}}) {
    mode(2).current_wave().set(wave);
    mode(2).best_wave().set(best);
    RunSave::of(mode(2)).save();
    EXPECT_EQ(mode(2).current_wave().get(), next);
    EXPECT_EQ(mode(2).saved_wave().get(), next);
    EXPECT_EQ(mode(2).best_wave().get(), new_best);
  }
  EXPECT_FALSE(store().has(mode(1).current_wave().name()));
}

TEST_F(RunSaveTest, ADamagedSaveLoadsWhatIsSound) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float infinity = std::numeric_limits<float>::infinity();
  open({});
  // The pea shooters get the numbers 0 to 9, and the four other plants 10 to 13.
  for (int i = 0; i < 10; ++i) put("豌豆射手");
  for (const char* tag : {"西瓜迫击炮", "蛇草", "宇宙花", "宇宙西瓜"}) put(tag);
  RunSave::of(mode(1)).save();

  // The reader cannot trust this count and has to stop where the units end.
  store().set_int("无尽存档_单位数", INT32_MAX);
  store().set_int("无尽存档_阳光", INT32_MIN);
  store().set_string("无尽存档_单位种类0", "Obj_../不存在");
  store().set_string("无尽存档_单位种类1", "刷怪器_初来乍到");
  store().set_int("无尽存档_单位种类2", 7);
  store().erase("无尽存档_单位种类3");
  store().set_float("无尽存档_单位x4", nan);
  store().set_float("无尽存档_单位初始y5", 1e30f);
  store().set_float("无尽存档_单位生命值6", nan);
  store().set_float("无尽存档_单位方向7", 1e30f);
  store().set_float("无尽存档_升级等级8", infinity);
  store().set_string("无尽存档_西瓜迫击炮子弹10", "坚果墙");
  store().set_int("无尽存档_状态_蛇草头11", INT32_MAX);
  store().set_int("无尽存档_宇宙花前后左右小方向12", -5);
  store().set_int("无尽存档_单位宇宙能量13", INT32_MAX);

  restore(RunSave::of(mode(1)));
  // Units 0 to 8 each have one value that rules them out, which leaves number 9 as the only pea
  // shooter. Units 10 to 13 are kept, as the damage there is to a detail that can be replaced or
  // limited.
  EXPECT_EQ(lawn_tags(), (std::vector<Name>{"豌豆射手", "西瓜迫击炮", "蛇草", "宇宙花", "宇宙西瓜"}));
  EXPECT_EQ(units("西瓜迫击炮").at(0)->object().get<PitcherMortar>()->ammunition(), "西瓜投手");
  EXPECT_EQ(level().资源_阳光, 0);
  // The zombie gives the plants something to act on, so that a bad value that slipped through
  // would show in ten seconds of battle.
  put("铁桶僵尸", {-4, 3.2f});
  start_battle();
  run_seconds(10);
}

/// A unit whose tag names no template would vanish between two waves, and one that made its entrance again would
/// pay out or summon in each.
TEST_F(RunSaveTest, EveryPlantThatStaysOnTheLawnSurvivesASaveUnchangedInNumber) {
  for (const Name card : Content::shipped().names("template")) {
    if (!card.view().starts_with("卡_")) continue;
    const auto* contents = find_template(card).get<CardContents>();
    // Cards without a record, and those whose unit takes up no cell, are not held to this rule.
    if (!contents || !contents->record() || !contents->record()->判断_占据格子) continue;
    SCOPED_TRACE(card.str());
    ASSERT_TRUE(find_template(Name("Obj_") + contents->unit_tag().view()));

    open({});
    instantiate(contents->资源_单位, Vec2{-6, -1.5f});
    // The frames let the unit start, so whatever it makes on its entrance is already counted.
    // After the restore they give it the chance to make the same again, which would raise the
    // number.
    run_frames(2);
    const std::size_t standing = lawn_tags().size();
    scene_save.save();
    restore(scene_save);
    run_frames(2);
    EXPECT_EQ(lawn_tags().size(), standing);
  }
}

}  // namespace
}  // namespace lawn
