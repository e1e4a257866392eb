/*
 * Checks that content checking finds levels that cannot be played. Each case adds a trial menu and
 * a few entries on top of the shipped content, runs check_all() and searches the joined fault
 * messages. The helpers build on each other: waves() writes a spawner, faults_of() adds the map
 * and preview, and faults_of_menu() does the checking.
 */
#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/content/content.h"

namespace lawn {
namespace {

/// The faults of a menu whose one button makes that call, and of the entries that follow it.
std::string faults_of_menu(std::string_view call, std::string_view argument, std::string_view entries) {
  Content content("", &Content::shipped());
  // The faults are provoked here, so they are collected without filling the log.
  content.log_faults(false);
  content.add_text("trial.yaml", fmt::format(R"(
scene 试炼菜单:
  Data_主界面UI: {{}}
  Button: {{on_click: {{call: {}, argument: {}}}}}
{}
)",
                                             call, argument, entries));
  content.check_all();
  std::string faults;
  for (const Fault& fault : content.faults()) faults += fault.message() + "\n";
  return faults;
}

/// The button starts the level 试炼 on that map.
std::string faults_of(std::string_view map, std::string_view waves, std::string_view preview = "僵尸预览_试炼: {}") {
  return faults_of_menu(fmt::format("切换关卡_{}", map), "试炼", fmt::format("{}\n{}", waves, preview));
}

std::string waves(std::string_view fields) {
  return fmt::format("刷怪器_试炼:\n  Data_刷怪器: {{最大波数: 2, 每波时间: 9, {}}}", fields);
}

TEST(LevelCheck, HoldsEachLevelAgainstItsScene) {
  // Two counts per enemy match the two waves. The same text is faultless on one map and fails on
  // 前院白天, which has no spawn point for the diver.
  const std::string sound = waves("敌人: {普通僵尸: [1, 1]}, 二路敌人: {潜水僵尸: [1, 1], 气球僵尸: [0, 1]}");
  EXPECT_EQ(faults_of("后院白天", sound), "");

  using testing::HasSubstr;
  EXPECT_THAT(faults_of("后院白天", sound, ""), HasSubstr("has no 僵尸预览_试炼"));
  EXPECT_THAT(faults_of("后院白天", ""), HasSubstr("has no 刷怪器_试炼"));
  EXPECT_THAT(faults_of("前院白天", sound), HasSubstr("Obj_潜水僵尸 has no spawn point"));
  EXPECT_THAT(faults_of("桥下白天", waves("二路敌人: {矿工僵尸: [1, 1]}")), HasSubstr("Obj_矿工僵尸 would drown"));
  EXPECT_THAT(faults_of("前院白天", waves("敌人: {普通僵尸: [1]}")), HasSubstr("1 counts for 2 waves"));
  EXPECT_THAT(faults_of("前院白天", "刷怪器_试炼: {Data_刷怪器: {最大波数: 0}}"), HasSubstr("0 waves are too few"));
}

TEST(LevelCheck, WantsTwoWavesOfAnEndlessStage) {
  // It is won as its last wave would start, so one wave sends nothing.
  const std::string stage = "刷怪器_无尽_一阶段1: {Data_刷怪器: {最大波数: 1, 每波时间: 9, 敌人: {普通僵尸: [3]}}}";
  // One count for one wave is consistent, so the fault comes from the stage's minimum alone.
  EXPECT_THAT(faults_of_menu("切换场景", "场景_主界面", stage),
              testing::HasSubstr("1 waves are too few for 场景_无尽_前院白天, which needs 2"));
}

TEST(LevelCheck, WantsTheBossOfTheJourney) {
  const std::string journey = "scene 场景_挑战_西天取经: {extends: [bridge, challenge], with: {tag: 西天取经}}";
  EXPECT_THAT(faults_of_menu("切换关卡_挑战_西天取经", "西天取经", journey),
              testing::HasSubstr("the level 西天取经 has no boss, or no place for it"));
}

TEST(LevelCheck, FindsAButtonThatLeadsNowhere) {
  EXPECT_THAT(faults_of_menu("切换场景", "场景_主界而", ""),
              testing::HasSubstr("trial.yaml:4: unknown scene \"场景_主界而\""));
}

}  // namespace
}  // namespace lawn
