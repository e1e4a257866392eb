// The shipped endless battles and the scene save, played through taps.

#include "core/battle.h"
#include "level/level_manager.h"
#include "tests/support/widget_test.h"
#include "tools/harness/hands.h"
#include "tools/harness/player.h"

namespace lawn {
namespace {

// A battle scene must be open, through begin or open, before the helpers that read level() are
// called.
class EndlessTest : public WidgetTest {
 protected:
  // The two frames let the tap take effect, such as a change of scene, before the caller looks at
  // the result.
  void press(std::string_view path) {
    tap(path);
    run_frames(2);
  }

  void begin(const EndlessMode& mode) {
    open(mode.menu_scene);
    press("新游戏");
    ASSERT_EQ(world().scene_name(), mode.battle_scene);
  }

  static Player player() { return Player(plan_for(world().scene_name(), Name(key::关卡.get()))); }

  // Waits for the battle flag, for at most 3 seconds, because the battle does not begin in the
  // same moment as the tap.
  void start_battle() {
    player().start_battle();
    ASSERT_TRUE(run_until([] { return level().开始战斗; }, 3));
  }

  // Declares the victory on the spawner itself, so a test reaches the result panel without
  // fighting. The frame after it lets the panel follow.
  void win_at_once() {
    start_battle();
    Data_刷怪器::GetMannger->胜利();
    run_frames(1);
  }

  static std::vector<Data_卡槽*> offers() {
    std::vector<Data_卡槽*> cards = cards_under<Data_卡槽>(level().UI_选择卡牌框);
    std::erase_if(cards, [](const Data_卡槽* card) { return !card->object().active(); });
    return cards;
  }

  /// Refreshes the first wave's shop, which is free, until it has that card and enough others to fill the bar.
  Data_卡槽& shop_for(Name tag) {
    // The bound turns a card that never comes up into an exception instead of an endless loop.
    for (int refreshes = 0; refreshes < 500; ++refreshes) {
      const std::vector<Data_卡槽*> cards = offers();
      const auto wanted = std::ranges::find(cards, tag, &Data_卡槽::unit_tag);
      if (wanted != cards.end() && std::ssize(cards) >= level().卡牌框数) return **wanted;
      press("刷新");
    }
    throw std::runtime_error("the shop never offers " + tag.str());
  }

  static std::vector<Name> bar() {
    std::vector<Name> tags;
    for (const Data_卡槽* slot : level().UI_卡牌框集) tags.push_back(slot->unit_tag());
    return tags;
  }

  static std::ptrdiff_t count(Name tag) { return std::ranges::count(world().find_all<Unit>(), tag, &Unit::标签); }

  // Buttons that do not lie below the panel are passed over: for them the walk up the parents ends
  // at null. The rest are scrolled into view first, since a button further down a list is still
  // within reach.
  void expect_controls_in_reach(const Object& panel) const {
    for (const Button* button : world().find_all<Button>()) {
      const Object* above = &button->object();
      while (above && above != &panel) above = above->parent();
      if (!above) continue;
      scroll_into_view(button->object());
      EXPECT_TRUE(tap_point(button->object())) << button->object().name;
    }
  }
};

class EachMode : public EndlessTest, public testing::WithParamInterface<int> {
 protected:
  /// The zombie player cannot lose, but may run out of sun, and then tries the wave again.
  Outcome play_wave() {
    // Only a zombie-placing wave that is still running when its time is up gets another try. The
    // count starts at 0 and gives up at 10, which makes ten restarts and eleven attempts at most.
    for (int retries = 0;; ++retries) {
      Player playing = player();
      playing.start_battle();
      const Outcome outcome = playing.play(450);
      if (outcome != Outcome::running || mode.number != zombie_placing_mode || retries == 10) return outcome;
      press("暂停");
      press("重来");
    }
  }

  static std::ptrdiff_t count_sunflowers() {
    return std::ranges::count_if(world().find_all<Unit>(), &Unit::种族_向日葵);
  }

  const EndlessMode& mode = *find_endless_mode(GetParam());
};

// The end of the range is exclusive, so the modes are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Endless, EachMode, testing::Range(1, 7));

TEST_P(EachMode, IsPlayedThroughThreeWavesWithAQuitBetween) {
  const bool zombies = mode.number == zombie_placing_mode;
  const bool shop = mode.number == roguelike_mode;
  begin(mode);
  if (shop) shop_for("双重豌豆");

  // A continue skips a wave.
  for (const int wave : {1, 2, 4}) {
    SCOPED_TRACE(wave);
    // The title shows where the run stands: winning wave 1 leads to 2, while continuing after wave
    // 2 leads to 4.
    EXPECT_EQ(text_of("波数"), "第 " + std::to_string(wave) + " 波");
    ASSERT_EQ(play_wave(), Outcome::victory);
    EXPECT_EQ(mode.best_wave().get(), wave + 1);
    // The sun and the sunflowers are noted at the victory, before either way onward, and the next
    // wave must begin with the same sun.
    const int sun = store().get_int(mode.save_prefix() + "_阳光");
    const auto sunflowers = count_sunflowers();
    EXPECT_TRUE(zombies || sunflowers > 0);
    if (shop && wave == 1) press("胜利/board/extras/锁定");

    // After wave 2 the run goes through the menu and a restart instead of the panel's next-wave
    // button. Both ways end in the same battle scene and meet the same checks.
    if (wave == 2) {
      press("胜利/board/buttons/退出");
      ASSERT_EQ(world().scene_name(), mode.menu_scene);
      restart();
      open(mode.menu_scene);
      press("继续游戏");
    } else {
      press("下一波");
    }
    ASSERT_EQ(world().scene_name(), mode.battle_scene);
    EXPECT_EQ(level().资源_阳光, sun);
    // The zombie player's lawn is laid out anew from seeds, which have not opened yet at this
    // point, so it shows no sunflower.
    EXPECT_EQ(count_sunflowers(), zombies ? 0 : sunflowers);
  }
}

TEST_P(EachMode, KeepsItsPanelsInReachOnEveryScreen) {
  for (const Vec2& screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2520, 1080}}) {
    input().screen_size = screen;
    begin(mode);
    expect_controls_in_reach(*level().UI_总选卡框);
    EXPECT_TRUE(tap_point(level().无尽_跳波条->object()));
    // The first press uncovers the lawn, whose cells must then take taps, and the second brings
    // the panel back.
    press("查看");
    for (const Data_地图格子* cell : world().find_all<Data_地图格子>()) EXPECT_TRUE(tap_point(cell->object()));
    press("查看");
    win_at_once();
    expect_controls_in_reach(at("胜利"));
  }
}

TEST_F(EndlessTest, TheSliderSkipsAtLeastOneWaveAndADefeatEndsTheRun) {
  const EndlessMode& mode = *find_endless_mode(1);
  begin(mode);
  const Rect slider = *screen_box(level().无尽_跳波条->object());
  // Both taps land two pixels inside an end of the slider. The left end still gives a skip of 1,
  // and the right end gives 10, so that winning wave 1 leads to wave 11.
  tap_pixel(slider.min + Vec2{2, 20});
  EXPECT_EQ(key::无尽_跳波数.get(), 1);
  tap_pixel(slider.max - Vec2{2, 20});
  win_at_once();
  press("下一波");
  EXPECT_EQ(text_of("波数"), "第 11 波");

  Player idle = player();
  idle.start_battle();
  ASSERT_EQ(idle.play(600, true), Outcome::defeat);
  EXPECT_EQ(text_of("失败/board/message"), "你坚持了 11 波");
  press("失败/board/buttons/退出");
  // The defeat has closed the run, so the menu has nothing to continue.
  EXPECT_FALSE(widget<Button>("继续游戏").interactable);
}

TEST_F(EndlessTest, TheZombiesLawnHasFiveBrainsAndGrowsWithTheWaves) {
  const EndlessMode& mode = *find_endless_mode(zombie_placing_mode);
  // The columns are the wave, the sunflowers, the seeds besides those of the brains, and the slots
  // of the bar. Wave 35 has the numbers of wave 1 again.
  for (const auto& [wave, sunflowers, seeds, slots] :
       {std::array{1, 8, 20, 7}, {11, 7, 23, 8}, {35, 8, 20, 7}, {50, 7, 25, 9}, {90, 9, 30, 10}}) {
    SCOPED_TRACE(wave);
    mode.current_wave().set(wave);
    key::关卡.set("无尽3_一阶段1");
    open(mode.battle_scene);
    // The five brains come out of seeds too: wave 1 starts with 20 + 5 = 25 of them, and after six
    // seconds none is left.
    EXPECT_EQ(count("小种子"), seeds + 5);
    run_seconds(6);
    EXPECT_EQ(count("小种子"), 0);
    EXPECT_EQ(count("脑子"), 5);
    EXPECT_EQ(count("向日葵"), sunflowers);
    EXPECT_GE(std::ssize(world().find_all<Unit>()), seeds + 5);
    EXPECT_EQ(std::ssize(bar()), slots);
  }
}

TEST_F(EndlessTest, TheZombiePlayersEradicatorSendsItsSummonsAtThePlants) {
  const EndlessMode& mode = *find_endless_mode(zombie_placing_mode);
  mode.current_wave().set(101);
  key::关卡.set("无尽3_一阶段1");
  open(mode.battle_scene);
  start_battle();
  // It faces right, as a cell leaves it.
  make("Obj_根除者_僵尸机甲", {6.5f, -1.8f}).get<Unit>()->判断_前进方向 = 1;
  // The machine is on the same side as its summons, so bosses are left out.
  const auto is_summoned = [](const Unit* unit) { return unit->判断_阵营 == 2 && !unit->判断_Boss; };
  ASSERT_TRUE(run_until([&] { return std::ranges::any_of(world().find_all<Unit>(), is_summoned); }, 40));
  run_frames(2);
  for (const Unit* unit : world().find_all<Unit>()) {
    EXPECT_TRUE(!is_summoned(unit) || unit->判断_前进方向 == -1) << unit->标签;
  }
}

TEST_F(EndlessTest, TheShopSellsItemsChargesForRefreshesAndKeepsALockedBar) {
  begin(*find_endless_mode(roguelike_mode));
  Data_卡槽& item = shop_for("社区支持");
  // shop_for may have refreshed many times by now, and the points are still the full 1380 because
  // the first wave's refreshes are free.
  EXPECT_EQ(level().真积分, 1380);
  tap(item.object());
  EXPECT_FALSE(widget<Button>("锁定").interactable) << "a lock would not hold a bar that is not full";
  start_battle();
  tap(level().UI_卡牌框集.front()->object());
  EXPECT_EQ(key::肉鸽_社区支持.get(), 1);

  const std::vector<Name> locked = bar();
  Data_刷怪器::GetMannger->胜利();
  run_frames(1);
  const int points = level().真积分;
  press("锁定");
  press("锁定");
  press("下一波");
  press("刷新");
  // Opening the second wave costs 100, as a refresh does. The remaining 601 are 500 for the two
  // presses of the lock together and 101 for the refresh.
  EXPECT_EQ(level().真积分, points - 500 - 100 - 101);
  EXPECT_TRUE(std::ranges::is_permutation(bar(), locked));

  // Fifty points do not pay for a refresh. It leaves the shop empty, and the battle must start all
  // the same.
  key::无尽_积分.set(50);
  press("刷新");
  EXPECT_TRUE(offers().empty());
  start_battle();
}

TEST_F(EndlessTest, TheScenePanelBringsALevelBackUntilItIsCleared) {
  key::开关存档.set(1);
  key::关卡.set("初来乍到");
  open("场景_关卡_前院白天");
  start_battle();
  make("Obj_坚果墙", {-6, 3.5f});
  level().资源_阳光 = 325;
  press("保存");

  // The level's key and the scene both change here, so the title found after the return has to
  // come from the save.
  key::关卡.set("");
  open("场景_关卡_后院白天");
  start_battle();
  press("回到该关");
  EXPECT_EQ(level().level_title, "初来乍到");
  start_battle();
  press("放回阵容");
  EXPECT_EQ(count("坚果墙"), 1);
  EXPECT_EQ(level().资源_阳光, 325);

  press("清除存档");
  press("放回阵容");
  // The nut put back earlier is still standing, so a count of one shows that the cleared save
  // added nothing.
  EXPECT_EQ(count("坚果墙"), 1);
}

}  // namespace
}  // namespace lawn
