/*
 * Checks seeds that grow into a plant drawn from the level's card bars. Each test builds small
 * bars from shipped cards, hands them to the level, sows, waits and counts what has grown. With
 * few cards in a bar the outcome is certain although the draw is random.
 */
#include <fmt/format.h>

#include "tests/support/battle_test.h"

namespace lawn {
namespace {

class SeedTest : public BattleTest {
 protected:
  /// A bar that holds the shipped cards of these units.
  Object* bar_of(std::string_view tags) {
    // A running number gives each bar its own template path, so a test can author several.
    const Name path = Name("test_bar") + std::to_string(++bars_);
    // Doubled braces come out as single ones, and $(tag) is left for the template's repeat to fill
    // in, which makes one child per listed unit.
    author(fmt::format("{}:\n  children:\n    $(tag): {{repeat: {{tag: [{}]}}, extends: 卡_$(tag)}}\n", path.view(),
                       tags));
    Object& bar = make(path);
    bar.set_active(false);
    return &bar;
  }

  void sow(Name seed, int count) {
    for (int i = 0; i < count; ++i) place(seed, 3, 0);
  }

 private:
  int bars_ = 0;
};

TEST_F(SeedTest, ASeedBecomesACheapOrdinaryPlantOfItsCampsBar) {
  level().UI_卡牌框 = bar_of("小种子, 南瓜罩, 双子向日葵, 咖啡豆, 宇宙西瓜");
  level().UI_卡牌框2 = bar_of("坚果墙");
  sow("小种子", 10);
  place("小种子", 1, 0)->判断_阵营 = 2;
  run_seconds(12);
  // Ten seeds and five cards, yet one kind grows: the other four must never be drawn. The seed of
  // camp 2 takes its plant from the second bar.
  EXPECT_EQ(units("宇宙西瓜").size(), 10);
  EXPECT_EQ(units("坚果墙").at(0)->判断_阵营, 2);
  EXPECT_TRUE(units("小种子").empty());
}

TEST_F(SeedTest, OnlyARipeSeedOutlivesItsHealth) {
  level().UI_卡牌框 = bar_of("坚果墙");
  const Ref<Unit> ripe = place("小种子", 1, 0), green = place("小种子", 2, 0);
  // A full interval makes this seed ripe. Both then lose their health, and just one plant may
  // grow.
  ripe->攻击_间隔 = ripe->攻击_间隔上限;
  ripe->生命值_当前值 = green->生命值_当前值 = 0;
  run_seconds(12);
  EXPECT_EQ(units("坚果墙").size(), 1);
}

TEST_F(SeedTest, EndlessSeedsMeetTheQuotaPlusOneAndThenDrawByWaveEvenInAPause) {
  level().无尽模式 = level().无尽模式3 = true;
  level().向日葵数 = 2;
  level().UI_随机_总选卡框_一阶段 = bar_of("坚果墙");
  level().UI_随机_总选卡框_一阶段1 = bar_of("大蒜");
  level().UI_随机_总选卡框_五阶段 = bar_of("沉默苹果");
  set_speed(0);
  for (const int wave : {2, 3, 81}) {
    find_endless_mode(3)->current_wave().set(wave);
    sow("小种子_无尽", 4);
    run_seconds(1.5f);
  }
  // The quota of 2 plus one gives 3 sunflowers from the first four seeds, and the fourth draws
  // from the bar for wave 2. Waves 3 and 81 then yield four plants each from their own bars.
  EXPECT_EQ(units("向日葵").size(), 3);
  EXPECT_EQ(units("坚果墙").size(), 1);
  EXPECT_EQ(units("大蒜").size(), 4);
  EXPECT_EQ(units("沉默苹果").size(), 4);
}

TEST_F(SeedTest, MarkedEndlessSeedsLeaveAJarOrABrain) {
  place("小种子_无尽", 3, 0);
  run_seconds(1.5f);
  EXPECT_EQ(units("罐子").at(0)->判断_阵营, 3);
  EXPECT_EQ(units("罐子").at(0)->判断_前进方向, -1);
  level().无尽模式 = level().无尽模式3 = true;
  place("小种子_无尽", 2, 0)->积分萝卜 = true;
  run_seconds(1.5f);
  EXPECT_EQ(units("脑子").size(), 1);
  // A marked seed must not be counted as a sunflower of the wave.
  EXPECT_EQ(level().每波向日葵数, 0);
}

}  // namespace
}  // namespace lawn
