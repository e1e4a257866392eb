/*
 * Taps single units in a running battle and checks what each tap changes: stance, reach, facing,
 * stored sun or an attack. The fixture's begin opens a fresh level and stands the unit on the lawn
 * without playing a card, and poke or press then taps it. Conditions that should block a tap, such
 * as a held card, a pause, missing funds or a versus match, are set straight on the level.
 */
#include "engine/animation/armature.h"
#include "engine/render/camera.h"
#include "plants/melee/pack_fighters.h"
#include "plants/support/blast.h"
#include "plants/support/cosmic_flower.h"
#include "tests/support/level_test.h"

namespace lawn {
namespace {

class UnitTapTest : public LevelTest {
 protected:
  /// A running battle with one shipped unit in it, and a card to hold.
  Unit& begin(Name tag, std::string manager = "", bool experiments = false) {
    // Written before the level opens, so that the battle starts with the chosen mode. It is set
    // both ways, so no value carries over from an earlier call.
    key::开关实验模式.set(experiments ? 1 : 0);
    open({.cards = {{"idler"}}, .manager = std::move(manager)});
    start_battle();
    unit_ = instantiate<Unit>(unit_template(tag), cell(3, 4).planting_point());
    run_frames(5);
    // The reference is good only for the battle just opened; a later begin replaces both the level
    // and the unit.
    return *unit_;
  }
  // Aims a little above the unit's position, at its body and not its foot.
  void poke() { tap_world(unit_->position() + Vec2{0, 0.8f}); }
  /// Shows what the tap wrote, before the unit's own logic has had much of a say.
  void press() {
    input().feed_tap(world_to_screen(unit_->position() + Vec2{0, 0.8f}));
    run_frames(1);
  }

  // Turns false once the unit is destroyed, which is how the jar test sees the jar break.
  Ref<Unit> unit_;
};

TEST_F(UnitTapTest, TapsSwitchStancesOnAndOff) {
  struct Case {
    Name tag;
    bool (*switched)(const Unit&);
  };
  const Case cases[] = {
      {"胡萝卜角龙",
       [](const Unit& u) { return u.状态机_状态 == "df" && u.特性_免疫碾压秒杀 && u.状态_胡萝卜角龙防御 > 0; }},
      {"美须藤", [](const Unit& u) { return u.状态机_状态 == "spell"; }},
      {"霸王蕉", [](const Unit& u) { return u.状态_无法移动; }},
      {"风滚草", [](const Unit& u) { return u.状态机_状态 == "attack"; }},
  };
  for (const auto& [tag, switched] : cases) {
    SCOPED_TRACE(tag.str());
    const Unit& unit = begin(tag);
    // The starting stance is read and not assumed: the first tap must flip it and the second must
    // bring it back.
    const bool before = switched(unit);
    poke();
    EXPECT_NE(switched(unit), before);
    poke();
    EXPECT_EQ(switched(unit), before);
  }
}

TEST_F(UnitTapTest, TheCarrotsStanceEffectAppearsAtThePlant) {
  const Unit& carrot = begin("胡萝卜角龙");
  const Name effect = carrot.object().get<AI_胡萝卜角龙ai>()->物体_状态切换.path();
  poke();
  const auto drawn = world().find_all<Armature>();
  const auto made = std::ranges::find_if(drawn, [effect](const Armature* armature) {
    const Object& holder = armature->object();
    // The drawn armature may sit on the effect's root object or on a child directly below it, so
    // both are compared with the template path.
    return holder.template_path() == effect || (holder.parent() && holder.parent()->template_path() == effect);
  });
  ASSERT_NE(made, drawn.end());
  EXPECT_NEAR((*made)->object().position().x, carrot.position().x, 0.01f);
}

TEST_F(UnitTapTest, TheRadishCyclesItsReachOnlyForAFreeHandInARunningBattle) {
  Unit& radish = begin("鲜美萝卜", "", true);
  radish.攻击_范围 = 3.5f;
  // Reach goes up in steps of the base value, 3.5, 7 and 10.5, and then starts again.
  for (const float reach : {7.0f, 10.5f, 3.5f, 7.0f}) {
    poke();
    EXPECT_EQ(radish.攻击_范围, reach);
  }

  // Four taps follow that must do nothing: with a card in hand, in 无尽模式3, at game speed zero and
  // with the pause menu open. Each of the first three conditions is lifted before the next is set,
  // so each one is tested alone. The reach stays at the 7 left by the loop.
  slot(0).点击();
  poke();
  level().selected_card(1) = nullptr;
  level().无尽模式3 = true;
  poke();
  level().无尽模式3 = false;
  battle().游戏属性_游戏速度 = 0;
  poke();
  battle().游戏属性_游戏速度 = 1;
  level().UI_暂停菜单->set_active(true);
  poke();
  EXPECT_EQ(radish.攻击_范围, 7);
}

TEST_F(UnitTapTest, TheTigerGrassTurnsForAFeeFromItsOwnCamp) {
  struct Case {
    int camp, facing, funds, left;
    bool turns;
    bool sandbox = false;
    bool experiments = true;
  };
  // The fee is 15 for camp 1 (51 to 36) and 50 for camp 2 (51 to 1), but both need more than 50 in
  // hand, so exactly 50 is refused. The sandbox turns the plant for nothing, and without
  // experiments the tap is ignored.
  const Case cases[] = {{1, 1, 51, 36, true},   {1, 1, 50, 50, false},     {2, -1, 51, 1, true},
                        {2, -1, 50, 50, false}, {1, -1, 0, 0, true, true}, {1, 1, 99, 99, false, false, false}};
  for (const Case& row : cases) {
    SCOPED_TRACE(&row - cases);
    Unit& grass = begin("野虎草", row.sandbox ? "沙盒模式: true" : "", row.experiments);
    grass.判断_阵营 = row.camp;
    grass.判断_当前方向 = static_cast<float>(row.facing);
    level().currency(row.camp) = row.funds;
    poke();
    EXPECT_EQ(grass.判断_当前方向, row.turns ? -row.facing : row.facing);
    EXPECT_EQ(level().currency(row.camp), row.left);
  }
}

TEST_F(UnitTapTest, TheBlastSunflowerStoresUntilItIsTappedAgain) {
  auto& flower = *begin("燃爆向日葵", "", true).object().get<AI_燃爆向日葵ai>();
  poke();
  EXPECT_TRUE(flower.存储);
  // Put in by hand, so the second tap has a known amount to pay out.
  flower.存储阳光 = 75;
  const int sun = level().资源_阳光;
  poke();
  EXPECT_FALSE(flower.存储);
  EXPECT_EQ(level().资源_阳光, sun + 75);
}

TEST_F(UnitTapTest, FourTapsTurnTheCosmicFlowerFullCircle) {
  const Unit& unit = begin("宇宙花", "", true);
  // The direction runs 2, 3, 4 and back to 1; the unit heads forwards only in direction 1.
  for (const auto& [direction, heading] : {std::pair{2, -1}, {3, -1}, {4, -1}, {1, 1}}) {
    poke();
    EXPECT_EQ(unit.object().get<AI_宇宙花ai>()->方向, direction);
    EXPECT_EQ(unit.判断_前进方向, heading);
  }
}

TEST_F(UnitTapTest, CannonsFireOnlyWhenLoaded) {
  Unit& cannon = begin("宇宙榛子炮");
  cannon.宇宙能量_当前值 = 0;
  poke();
  EXPECT_EQ(cannon.状态机_状态, "stand");
  cannon.宇宙能量_当前值 = 1;
  // Uses press because the attack state has to be read one frame after the tap.
  press();
  EXPECT_EQ(cannon.状态机_状态, "attack");
  run_frames(2);

  Unit& root = begin("魔法闪耀根", "", true);
  // A full attack interval is not enough for this plant: it also needs a target, which arrives
  // with the zombie below. After that one tap starts the attack and another stops it.
  root.攻击_间隔 = root.攻击_间隔上限;
  poke();
  EXPECT_EQ(root.状态机_状态, "stand");
  instantiate(unit_template("普通僵尸"), cell(3, 9).planting_point());
  ASSERT_TRUE(run_until([&] { return root.判断_当前目标.get() != nullptr; }, 3));
  poke();
  EXPECT_EQ(root.状态机_状态, "attack");
  poke();
  EXPECT_EQ(root.状态机_状态, "stand");
}

TEST_F(UnitTapTest, JarsBreakAndFogLightsUpInItsOwnChallenge) {
  begin("罐子");
  poke();
  EXPECT_TRUE(run_until([this] { return !unit_; }, 2));

  for (const bool own_challenge : {false, true}) {
    const Unit& fog = begin("迷雾", own_challenge ? "挑战关卡标签: 探云手" : "");
    poke();
    // The tap lights the fog only under its own challenge tag; without it the timer stays at or
    // below 1.5.
    EXPECT_EQ(fog.状态_照射 > 1.5f, own_challenge);
  }
}

TEST_F(UnitTapTest, VersusLeavesTheTumbleweedAndTheExperimentalBananaAlone) {
  const Unit& weed = begin("风滚草", "模式_PVP: true");
  const Name state = weed.状态机_状态;
  poke();
  EXPECT_EQ(weed.状态机_状态, state);

  for (const bool experiments : {false, true}) {
    const Unit& banana = begin("霸王蕉", "模式_PVP: true", experiments);
    poke();
    // The two values must differ: without experiments the tap still roots the banana in a versus
    // match, and with them it does nothing.
    EXPECT_NE(banana.状态_无法移动, experiments);
  }
}

}  // namespace
}  // namespace lawn
