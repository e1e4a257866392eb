/*
 * Exercises the achievements, the almanac and the music player through their real scenes.
 * Achievement tests type a code with enter(), wait for the screen to refresh, then read the stored
 * keys and the text on the tiles. The almanac and music tests author extra templates or scenes
 * first, because these must be known before a scene that uses them is opened.
 */
#include <gmock/gmock.h>

#include "engine/animation/armature.h"
#include "frontend/music_player.h"
#include "tests/frontend/menu_test.h"

namespace lawn {
namespace {

class Achievements : public MenuTest {
 protected:
  Achievements() { open_refreshed("场景_成就查看"); }

  void enter(std::string code) {
    type_into("兑换码", std::move(code));
    await_refresh();
  }
};

TEST_F(Achievements, CodesMustMatchExactlyAndAreNotLogged) {
  // Capturing starts before the first attempt and ends after the accepted code, so neither wrong
  // nor right codes may reach stderr.
  testing::internal::CaptureStderr();
  for (const char* near_miss : {"pqmtr ", "PQMTR", "pqmt", "周末花束"}) {
    const std::uint64_t revision = store().revision();
    enter(near_miss);
    // An unchanged revision shows that a rejected code wrote nothing at all to the store.
    EXPECT_EQ(store().revision(), revision) << near_miss;
  }
  enter("河畔之灯");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(key::解锁沙盒.on());
  EXPECT_EQ(text_of("成就7"), "已获取");
}

TEST_F(Achievements, GrandCodeGrantsAllButTheNewestTwo) {
  key::成就_伟大的主_判定.set(37);
  await_refresh();
  EXPECT_EQ(text_of("成就11"), "37/100");
  enter("大满贯789");
  for (int n = 1; n <= 23; ++n) EXPECT_EQ(text_of(fmt::format("成就{}", n)), n <= 21 ? "已获取" : "未获取") << n;
  EXPECT_FALSE(key::存档功能开启.on());

  enter("1988欢庆");
  EXPECT_EQ(text_of("成就22"), "未获取");
  // The grant does not show on the open screen; the tile reads it when the scene is opened anew.
  open("场景_成就查看");
  EXPECT_EQ(text_of("成就22"), "已获取");
}

TEST_F(Achievements, AttemptsCodeWorksOnceAndOnlyAtZero) {
  enter("补给箱子须在回合仅剩0轮再打开");
  // The code is entered once for all three rounds. With 1 attempt left nothing changes, at 0 it
  // grants 3, and the next time at 0 it is spent.
  for (const auto& [before, after] : {std::pair{1, 1}, {0, 3}, {0, 0}}) {
    key::挑战次数.set(before);
    await_refresh();
    EXPECT_EQ(key::挑战次数.get(), after);
  }
}

TEST_F(Achievements, DatedCodeKeepsToItsDays) {
  enter("晴雨表校准人员纪念限时回归7");
  for (const auto& [day, version, valid] :
       {std::tuple{5, "9.9.9", true}, {6, "0.1.0", true}, {6, "9.9.9", false}, {7, "0.1.0", false}}) {
    system.date = {.year = 2025, .month = 7, .day = day};
    system.version_text = version;
    run_frames(1);
    // Cleared after the new date has had a frame, so that this round's refresh has to earn it
    // again. On day 6 the version decides, while days 5 and 7 are settled whatever the round's
    // version.
    key::成就_内测人员.set(0);
    await_refresh();
    EXPECT_EQ(key::成就_内测人员.on(), valid) << day << " " << version;
  }
}

TEST_F(Achievements, DetailViewIsEmptyUntilATileIsTapped) {
  const Image& picture = widget<Image>("details/picture");
  EXPECT_EQ(picture.color.a, 0);
  tap("西游记");
  EXPECT_EQ(picture.color.a, 1);
  EXPECT_EQ(picture.sprite, widget<Image>("西游记/picture").sprite);
  EXPECT_THAT(text_of("details/story"), testing::HasSubstr("西天取经"));
}

using Almanac = MenuTest;

TEST_F(Almanac, ListsNewEntriesWithTheNumbersOfTheirTemplates) {
  author(R"(
Obj_甲:
  Data_单位主属性: {生命值_上限值: 270, 攻击_伤害值: 100, 攻击_间隔上限: 1, 移动_移动速度: 0.5}
  children: {body: {Armature: {rig: ordinary_zombie}}}
Obj_乙: {Data_单位主属性: {生命值_上限值: 300, 防具_上限值: 20, 攻击_间隔上限: 1.5, 宇宙能量_上限值: 3}}
base words: {extends: almanac_entry, with: {picture: sunflower, intro: 简介, skill: 技能, story: 故事, resists: 抗性}}
图鉴_僵尸_甲: {extends: words, with: {unit: 甲}}
图鉴_僵尸_乙: {extends: words, with: {unit: 乙}}
scene page: {extends: 场景_图鉴})");
  open("page");
  tap("图鉴_僵尸_甲");
  EXPECT_EQ(text_of("stats"), "生命值:270/攻击值:100/攻击间隙:1移动速度:0.5\n抗性");
  EXPECT_EQ(text_of("description"), "技能\r\n\r\n故事");
  EXPECT_EQ(at("stage").get_below<Armature>()->playing(), "stand0");

  // This unit has no attack value, so that part is left out and its interval gets another label.
  // It has no armature either, so the stage must drop the previous one and show its picture.
  tap("图鉴_僵尸_乙");
  EXPECT_EQ(text_of("stats"), "生命值:300/防具:20/给予间隙:1.5能量上限:3\n抗性");
  EXPECT_EQ(at("stage").get_below<Armature>(), nullptr);
  EXPECT_TRUE(widget<Image>("stage").enabled);
}

using Music = MenuTest;

TEST_F(Music, FirstPlayerLivesOnAndFollowsScenesAndVictory) {
  // Each scene brings a player of its own, so every visit tests that the newcomer gives way to the
  // first.
  for (const char* scene : {"场景_关卡_前院黑夜", "场景_关卡_最终之战", "场景_赛季关卡"}) {
    author(fmt::format("scene {}: {{children: {{player: {{extends: music_player}}}}}}", scene));
  }
  open("场景_主界面");
  const Ref<Data_音乐播放器> player = Data_音乐播放器::Getmannger;
  const AudioSource& source = *player->Data_Audio;
  EXPECT_EQ(source.volume, 0.5f);

  const std::pair<std::string_view, Clip> visits[] = {{"场景_关卡_前院黑夜", player->音乐_前院黑夜2},
                                                      {"场景_赛季关卡", player->音乐_前院黑夜2},
                                                      {"场景_关卡_最终之战", player->音乐_Boss}};
  for (const auto& [scene, tune] : visits) {
    open(Name(scene));
    // Fatal on purpose: source refers into the first player and would dangle if that one were
    // gone.
    ASSERT_EQ(Data_音乐播放器::Getmannger, player);
    EXPECT_EQ(world().find_tagged("音乐播放器").size(), 1u);
    EXPECT_EQ(source.clip, tune) << scene;
    EXPECT_TRUE(source.playing());
  }

  player->胜利 = true;
  run_frames(1);
  EXPECT_FALSE(source.playing());
  open("场景_冒险关卡选择");
  EXPECT_EQ(source.clip, player->音乐_主菜单);
  EXPECT_TRUE(source.playing());
}

}  // namespace
}  // namespace lawn
