#include <gmock/gmock.h>

#include "core/endless_modes.h"
#include "tests/frontend/menu_test.h"

namespace lawn {
namespace {

class Settings : public MenuTest {
 protected:
  void open_panel(std::string_view opener) {
    open_refreshed("场景_主界面");
    tap(opener);
  }
};

TEST_F(Settings, SwitchesCycleShowAndSomeAreResetAtTheNextStart) {
  struct Case {
    std::string_view button;
    Name key;
    std::string_view at_one, otherwise;
    int after_restart;
  };
  const Case cases[] = {
      {"特效", "开关特效", "特效：关 ", "特效：开 ", 0},
      {"实验模式", "开关实验模式", "实验模式：开 ", "实验模式：关 ", 0},
      {"特殊效果", "特殊效果开关", "特殊效果：开 ", "特殊效果：关 ", 0},
      {"存档/switch", "开关存档", "存档：开 ", "存档：关 ", 2},
      {"困难模式", "开关困难模式", "困难模式：开 ", "困难模式：关 ", 2},
      {"无尽调整", "开关无尽调整", "无尽千波后出怪量增加：开 ", "无尽千波后出怪量增加：关 ", 2},
      {"奇特服饰", "开关奇特服饰", "奇特服饰：开 ", "奇特服饰：关 ", 2},
      {"暂停优化", "开关暂停优化", "暂停菜单优化：开 ", "暂停菜单优化：关 ", 2},
      {"调试", "开关调试", "调试：开 ", "调试：关 ", 2},
  };
  key::成就_一周目.set(1);
  key::存档功能开启.set(1);
  open_panel("打开设置");
  for (const Case& setting : cases) {
    for (const int expected : {1, 2, 1, 2}) {
      tap(setting.button);
      await_refresh();
      EXPECT_EQ(store().get_int(setting.key), expected) << setting.key;
      EXPECT_EQ(text_of(setting.button), expected == 1 ? setting.at_one : setting.otherwise);
    }
  }
  restart();
  open("场景_主界面");
  for (const Case& setting : cases) EXPECT_EQ(store().get_int(setting.key), setting.after_restart) << setting.key;
}

TEST_F(Settings, HardModeAndSceneSaveNeedTheirUnlocks) {
  key::开关存档.set(1);
  open_panel("打开设置");
  tap("困难模式");
  EXPECT_EQ(key::开关困难模式.get(), 0);
  EXPECT_EQ(key::开关存档.get(), 0);
  EXPECT_FALSE(at("存档").active());
}

TEST_F(Settings, DifficultyStepsRoundAndRecoversFromAStrayValue) {
  open_panel("打开设置");
  EXPECT_EQ(text_of("难度"), "难度:1");
  for (const int expected : {1, 2, 3, 4, 5, 1, 2}) {
    tap("难度");
    EXPECT_EQ(key::难度值.get(), expected);
  }
  await_refresh();
  key::难度值.set(7);
  await_refresh();
  EXPECT_EQ(text_of("难度"), "难度:2");
  tap("难度");
  EXPECT_EQ(key::难度值.get(), 1);
}

TEST_F(Settings, PlayerIdIsDrawnOnce) {
  open_refreshed("场景_主界面");
  const std::string shown = text_of("UID");
  EXPECT_THAT(shown, testing::MatchesRegex("挑战次数:5\r\nUID：[A-Z]1[0-9]{8}"));
  EXPECT_EQ(text_of("版本"), "当前版本:0.1.0");
  restart(2);
  open_refreshed("场景_主界面");
  EXPECT_EQ(text_of("UID"), shown);
}

TEST_F(Settings, CheatPanelShowsAndWritesItsKeys) {
  unlock_everything();
  key::开关作弊_无冷却.set(1);
  key::开关作弊_无价格.set(2);
  key::倍速.set(4);
  open_panel("打开修改器");
  EXPECT_EQ(key::开关作弊_无价格.get(), 0);
  EXPECT_EQ(widget<Slider>("倍速").value, 6);
  tap("无冷却");
  tap("紫卡可种");
  tap_pixel(screen_box(at("倍速"))->min + 5.0f);
  EXPECT_EQ(key::开关作弊_无冷却.get(), 0);
  EXPECT_EQ(key::开关作弊_紫卡可种.get(), 1);
  EXPECT_EQ(key::倍速.get(), 0);
}

TEST_F(Settings, TypedWaveMustBeANumberThatFits) {
  constexpr int before = 33;
  const std::pair<std::string, int> cases[] = {
      {"12.9", 12},
      {"-5.5", -5},
      {"2147483647", INT32_MAX},
      {"-2147483648.9", INT32_MIN},
      {"123456789.5", 123456789},
      {"2147483648", before},
      {"-2147483649", before},
      {"1e30", before},
      {"nan", before},
      {"十", before},
      {"", before},
  };
  unlock_everything();
  open_panel("打开修改器");
  const IntKey saved = find_endless_mode(4)->saved_wave();
  for (const auto& [typed, expected] : cases) {
    type_into("郊外/field", typed);
    saved.set(before);
    await_refresh();
    EXPECT_EQ(saved.get(), expected) << typed;
  }
}

TEST_F(Settings, LinksOpenOnceAndOnlyWebPages) {
  author("settings links: {Pelmo跳转: 'https://example.com/a;b', 论坛跳转: /bin/sh, 作者视频跳转: ''}");
  open("场景_主界面");
  tap("Pelmo跳转");
  for (const Name link : {Name("论坛跳转"), Name("作者视频跳转"), Name("玩家群跳转")}) {
    EXPECT_FALSE(at(link.view()).active());
    call(link);
  }
  EXPECT_THAT(system.opened_pages, testing::ElementsAre("https://example.com/a;b"));
}

}  // namespace
}  // namespace lawn
