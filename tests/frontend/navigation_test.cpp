#include <gmock/gmock.h>

#include <map>

#include "engine/ui/canvas.h"
#include "frontend/launchers.h"
#include "tests/frontend/menu_test.h"

namespace lawn {
namespace {

constexpr Name main_menu = "场景_主界面";

class Navigation : public MenuTest {
 protected:
  bool is_menu(Name scene) {
    const Template found = content.find_scene(scene);
    return found.get<Canvas>() && found.get<Data_主界面UI>();
  }

  std::vector<Name> menus() {
    std::vector<Name> scenes = Content::shipped().names("scene");
    std::erase_if(scenes, [&](Name scene) { return !is_menu(scene) || scene == "场景_加载界面"; });
    return scenes;
  }

  /// The menus that the current scene's buttons lead to, each with one such button.
  std::map<std::string, const Object*> exits() {
    std::map<std::string, const Object*> found;
    for (const Button* button : world().find_all<Button>()) {
      for (const Call& call : button->on_click) {
        if (call.call == "切换场景" && is_menu(call.argument)) found[call.argument.str()] = &button->object();
      }
    }
    return found;
  }

  /// Every control on or below `layer` can be tapped, and no text had to shrink much.
  void expect_usable(const Object& layer) {
    if (!layer.active()) return;
    if (layer.get<Control>()) {
      scroll_into_view(layer);
      EXPECT_TRUE(tap_point(layer)) << layer.name;
    }
    if (const Text* text = layer.get<Text>()) {
      EXPECT_GE(text->layout_in(placement_of(layer)->box.size()).style.size, 13) << text->text;
    }
    for (const Object* child : layer.children()) expect_usable(*child);
  }
};

TEST_F(Navigation, LoadingScreenLeadsToTheMainMenuByItself) {
  open("场景_加载界面");
  run_seconds(2.9f);
  EXPECT_FALSE(at("开始加载").active());
  EXPECT_THAT(text_of("加载条"), testing::MatchesRegex("加载进度：[0-9]+%"));
  EXPECT_TRUE(run_until([] { return world().scene_name() == main_menu; }, 15));
}

TEST_F(Navigation, LoaderRefusesAnUnknownSceneAndHoldsItsLastStepBack) {
  author(R"(
base loader: {Text: {}, SimpleSceneLoader: {progressText: .}}
scene lower: {}
astray: {extends: loader, StartLoading: {targetScene: LOWER}}
survivor: {extends: loader, SimpleSceneLoader: {minLoadTime: 20}, StartLoading: {targetScene: lower}})");
  const Text& refusal = *make("astray").get<Text>();
  run_frames(5);
  EXPECT_EQ(refusal.text, "场景不存在！");

  Object& survivor = make("survivor");
  survivor.keep_across_scenes();
  run_seconds(19.5f);
  EXPECT_EQ(world().scene_name(), "lower");
  EXPECT_EQ(survivor.get<Text>()->text, "加载中... 100%");
  run_seconds(1);
  EXPECT_EQ(survivor.get<Text>()->text, "加载完成！");
}

TEST_F(Navigation, TapsReachEveryMenuAndLeadBack) {
  unlock_everything();
  std::vector<std::string> reached{main_menu.str()};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    const Name scene(reached[i]);
    open_refreshed(scene);
    for (const auto& [target, button] : exits()) {
      if (std::ranges::count(reached, target) > 0) continue;
      tap(*exits().at(target));
      ASSERT_EQ(world().scene_name().str(), target);
      reached.push_back(target);
      tap("返回");
      ASSERT_EQ(world().scene_name(), main_menu);
      open_refreshed(scene);
    }
  }
  EXPECT_EQ(reached.size(), menus().size());
}

TEST_F(Navigation, NothingIsOutOfReachOnAnyScreenShape) {
  unlock_everything();
  for (const Vec2& screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2560, 1080}}) {
    input().screen_size = screen;
    for (const Name scene : menus()) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", scene, screen.x, screen.y));
      open_refreshed(scene);
      expect_usable(world().find_all<Canvas>().at(0)->object());
      for (const Button* button : world().find_all<Button>()) {
        const Call& last = button->on_click.back();
        if (last.call != "show") continue;
        tap(button->object());
        expect_usable(*last.target);
        tap(*last.target->child("board/close"));
        EXPECT_FALSE(last.target->active());
      }
    }
  }
}

TEST_F(Navigation, LevelButtonsWriteTheirLevelAndSelectionForgetsIt) {
  const std::tuple<std::string_view, std::string_view, Launch> cases[] = {
      {"场景_冒险关卡选择", "最终之战", {"场景_关卡_最终之战", "最终之战"}},
      {"场景_挑战关卡选择", "砸罐子", {"场景_挑战_砸罐子", "砸罐子"}},
      {"场景_困难关卡选择", "本末倒置", {"场景_关卡_郊外黑夜本末倒置", "僵王复仇"}},
      {"场景_测试关卡选择", "新手教程", {"场景_新手教程地图", "新手教程"}},
  };
  for (const auto& [page, button, expected] : cases) {
    stand_in_for(expected.scene);
    open(Name(page));
    EXPECT_FALSE(store().has("关卡"));
    EXPECT_EQ(launch_of(widget<Button>(button).on_click.at(0)).value().level, expected.level);
    tap(button);
    EXPECT_EQ(world().scene_name(), expected.scene);
    EXPECT_EQ(key::关卡.get(), expected.level);
  }
}

TEST_F(Navigation, CompetitionTakesOneOfOneToFiveAttempts) {
  stand_in_for("场景_赛季关卡");
  open(main_menu);
  EXPECT_EQ(key::挑战次数.get(), 5);
  for (const auto& [attempts, admitted] : {std::pair{5, true}, {1, true}, {0, false}, {6, false}}) {
    key::挑战次数.set(attempts);
    open("场景_测试关卡选择");
    tap("赛季关卡");
    EXPECT_EQ(world().scene_name() == "场景_赛季关卡", admitted);
    EXPECT_EQ(store().has("关卡"), admitted);
    EXPECT_EQ(key::挑战次数.get(), attempts - admitted);
  }
}

TEST_F(Navigation, LockedEntriesStayHidden) {
  const std::pair<std::string_view, std::string_view> entries[] = {
      {"场景_主界面", "困难关卡"},       {"场景_主界面", "种子模式"},   {"场景_主界面", "我是僵尸"},
      {"场景_主界面", "打开修改器"},     {"场景_测试关卡选择", "沙盒"}, {"场景_困难关卡选择", "僵王复仇"},
      {"场景_困难关卡选择", "困难冒险"},
  };
  for (const bool unlocked : {false, true}) {
    if (unlocked) unlock_everything();
    for (const auto& [scene, entry] : entries) {
      open_refreshed(Name(scene));
      EXPECT_EQ(at(entry).active(), unlocked) << entry;
    }
  }
}

TEST_F(Navigation, SeedScreenTakesNineDigitsAndStartsTheirLevel) {
  stand_in_for("场景_种子_前院白天");
  open("场景_种子模式");
  for (const char digit : std::string_view("370519284")) {
    EXPECT_FALSE(at("开始").active());
    tap(fmt::format("key{}", digit));
  }
  tap("key6");
  EXPECT_EQ(text_of("seed"), "3,7,0,5,1,9,2,8,4,");
  tap("开始");
  EXPECT_EQ(key::Seed(1).get(), 3);
  EXPECT_EQ(key::Seed(3).get(), 7);
  EXPECT_EQ(key::Seed(17).get(), 4);
  EXPECT_EQ(key::关卡.get(), "种子关卡");
}

}  // namespace
}  // namespace lawn
