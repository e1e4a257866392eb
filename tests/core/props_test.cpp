/*
 * Checks what surrounds the units in a battle: mowers, the losing line, pickups, debris, captions,
 * the camera and a few small managers. Much of it turns on which clock a thing follows, so the
 * tests stop or change the battle's speed and see whether it goes on. Others switch effects off,
 * which is the value 1 of the key, and see what still shows.
 */
#include "core/camera_manager.h"
#include "core/caption.h"
#include "core/debris.h"
#include "core/display.h"
#include "core/keys.h"
#include "core/pickup.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "tests/support/battle_test.h"

namespace lawn {
namespace {

class PropsTest : public BattleTest {
 protected:
  Ref<Object> mower(int row, float x) { return make("Wj_割草机", {x, row_y(row) - 0.65f}); }
  // A sun from the sky falls to `landing_y` and lies there until it is taken. Other drops pay by
  // themselves on landing.
  static Ref<Pickup> sky_sun(float landing_y) {
    return drop_pickup(find_template("Qz_阳光"), {.position = {0, 14}, .landing_y = landing_y, .from_sky = true});
  }
};

TEST_F(PropsTest, AMowerWaitsForALivingWalkerThenClearsItsRowForOnePenalty) {
  const Ref<Object> machine = mower(3, -10);
  const Ref<Unit> dying = dummy_zombie(3, -10), boss = dummy_zombie(3, -10), plant = dummy_plant(3, -5);
  // With the critical value raised to its full health, the unit counts as dying though nothing has
  // hurt it.
  dying->生命值_临界值 = dummy_health;
  boss->判断_Boss = true;
  const Ref<Unit> far = dummy_zombie(3, 8), above = dummy_zombie(2, 0), below = dummy_zombie(4, 0);
  const int score = level().真积分;
  run_seconds(1);
  EXPECT_EQ(machine->position().x, -10);

  const Ref<Unit> first = dummy_zombie(3, -9);
  EXPECT_TRUE(run_until([&] { return !machine; }, 8));
  EXPECT_FALSE(first->alive() || far->alive());
  for (const Unit* spared : {dying, boss, plant, above, below}) EXPECT_TRUE(spared->alive());
  // Two zombies were mown down, first and far, but the 250 is taken once.
  EXPECT_EQ(level().真积分, score - 250);
}

TEST_F(PropsTest, AMowerAndDebrisSinkWithASplash) {
  use_lawn("pool_lawn");
  author("piece: {extends: debris, with: {picture: mower#wheel}}");
  const Ref<Object> machine = mower(3, 0);
  const Ref<Unit> swimmer = dummy_plant(4, 0);
  swimmer->特性_可下水 = true;
  const Ref<Tossed> piece = drop_part(*swimmer, find_template("piece"), {});
  run_frames(1);
  EXPECT_FALSE(machine);
  // The piece is still on its way down, so this one splash is the mower's.
  ASSERT_EQ(instances("Tx_特效_水花").size(), 1);
  EXPECT_EQ(instances("Tx_特效_水花")[0]->local_scale, Vec2(0.6f));
  // On land debris lasts about two seconds; going within one shows that the water took it.
  EXPECT_TRUE(run_until([&] { return !piece; }, 1));
  EXPECT_FALSE(instances("Tx_特效_水花").empty());
}

TEST_F(PropsTest, TheLosingLineAnswersOnlyALivingZombieInARunningBattle) {
  // Carries a unit past the line at the left and leaves two frames for it to be noticed.
  const auto cross = [&](Unit* unit) {
    unit->object().translate({-17, 0});
    run_frames(2);
  };
  cross(dummy_plant(1, 0));
  const Ref<Unit> headless = dummy_zombie(1, 0);
  headless->生命值_临界值 = dummy_health;
  cross(headless);
  set_speed(0);
  cross(dummy_zombie(2, 0));
  set_speed(1);
  level().无尽模式3 = true;
  cross(dummy_zombie(3, 0));
  EXPECT_FALSE(level().游戏结束);

  level().无尽模式3 = false;
  cross(dummy_zombie(4, 0));
  // Both crossings are counted, each in its own way: the one before as a defeat, this one as a win
  // for the zombies' side.
  level().模式_PVP = true;
  cross(dummy_zombie(5, 0));
  EXPECT_TRUE(level().游戏结束);
  EXPECT_EQ(level().defeats, 1);
  EXPECT_EQ(level().zombie_side_wins, 1);
}

TEST_F(PropsTest, ADroppedPickupPaysItsCampOnLandingAndGoesEvenWithNoCounter) {
  const Ref<Unit> plant = dummy_plant(3, 0), zombie = dummy_zombie(3, 0);
  drop_sun(*plant, {.value = 25});
  drop_sun(*zombie, {.value = 40});
  // The kind decides here, not the dropper: a plant's brain goes to the zombies' side, whose 40
  // becomes 42.
  drop_sun(*plant, {.value = 2, .kind = find_template("Qz_脑子")});
  run_seconds(0.5f);
  EXPECT_EQ(level().资源_阳光 + level().资源_阳光2, 0);
  run_seconds(0.5f);
  EXPECT_EQ(level().资源_阳光, 25);
  EXPECT_EQ(level().资源_阳光2, 42);
  EXPECT_TRUE(world().find_all<Pickup>().empty());
}

TEST_F(PropsTest, ASkySunLiesUntilItFadesOrIsTakenAndThenFliesToTheCounterInAPause) {
  // The counter sits at the top left, so a sun that has been taken must fly towards negative x.
  author("hud: {Canvas: {}, children: {counter: {Area: {anchor: top_left, size: 40}}}}");
  level().counter = make("hud").child("counter");
  const Ref<Pickup> taken = sky_sun(4), ignored = sky_sun(4);
  run_seconds(13);
  EXPECT_EQ(ignored->object().position(), Vec2(0, 4));

  set_speed(0);
  taken->拾取阳光();
  // Taking it again in flight must not pay twice; the total at the end is 25.
  taken->拾取阳光();
  run_seconds(0.6f);
  EXPECT_LT(taken->object().position().x, -13);
  run_seconds(1);
  EXPECT_FALSE(taken);
  EXPECT_TRUE(ignored);
  set_speed(1);
  // The 13 seconds before the pause count towards fading and the 1.6 within it do not, so it goes
  // in this short stretch.
  run_seconds(0.4f);
  EXPECT_FALSE(ignored);
  EXPECT_EQ(level().资源_阳光, 25);
}

TEST_F(PropsTest, DebrisComesToRestOnItsThicknessAndLastsTwoSeconds) {
  author("piece: {extends: debris, with: {picture: mower#wheel, thickness: 0.2}}");
  const Ref<Unit> unit = dummy_zombie(3, 0);
  unit->属性修正_尺寸 = 1.5f;
  const Ref<Tossed> piece = drop_part(*unit, find_template("piece"), {.height = 2, .forward = 0.9f});
  // The size of 1.5 raises the height from 2 to 3 but leaves the forward distance at 0.9. Both
  // that distance and the picture's width are negative, since a zombie faces left.
  EXPECT_EQ(piece->图像->local_position, Vec2(-0.9f, 3));
  EXPECT_EQ(piece->图像->local_scale, Vec2(-1.5f, 1.5f));
  run_seconds(1.9f);
  // The thickness grows with the size as well: 0.2 * 1.5 = 0.3.
  EXPECT_NEAR(piece->图像->local_position.y, 0.3f, 1e-4f);
  run_seconds(0.15f);
  EXPECT_FALSE(piece);
}

TEST_F(PropsTest, AFragmentFadesOutWhiteAndAWordLastsOneSecond) {
  author("piece: {extends: debris, with: {picture: mower#wheel}}");
  const Ref<Unit> unit = dummy_plant(3, 0);
  const Ref<Tossed> piece = drop_part(*unit, find_template("piece"), {});
  Drawable& picture = *piece->图像->get<Drawable>();
  // The picture starts without green and blue, so green at 1 later shows that it has turned white.
  picture.color = {.g = 0, .b = 0};
  throw_text(*unit, find_template("Qz_嘈杂石榴字幕"), "喂");
  const Ref<Tossed> word = world().find_all<Data_嘈杂石榴字幕主属性>().at(0);
  run_seconds(0.95f);
  EXPECT_TRUE(word);
  run_seconds(0.1f);
  EXPECT_FALSE(word);
  run_seconds(0.85f);
  EXPECT_EQ(picture.color.g, 1);
  EXPECT_NEAR(picture.color.a, 0.15f, 0.03f);
}

TEST_F(PropsTest, WithEffectsOffOnlyCaptionsShowAndTheyPlayOutInAPause) {
  author("piece: {extends: debris, with: {picture: mower#wheel}}");
  key::开关特效.set(1);
  set_speed(0);
  const Ref<Unit> unit = dummy_plant(3, 0);
  drop_part(*unit, find_template("piece"), {});
  throw_text(*unit, find_template("Qz_嘈杂石榴字幕"), "喂");
  const Ref<Data_字幕> caption = make("Qz_字幕").get<Data_字幕>();
  caption->object().local_scale = Vec2(2);
  caption->生命周期 = 3;
  run_frames(1);
  EXPECT_TRUE(world().find_all<Tossed>().empty());
  // The speed is 0, so the caption shrinks and ends in real time.
  run_seconds(0.3f);
  EXPECT_EQ(caption->object().local_scale, Vec2(1.5f));
  run_seconds(0.25f);
  EXPECT_FALSE(caption);
}

TEST_F(PropsTest, ShakesDoNotAddUpAndTheCameraSettles) {
  author("camera: {Camera: {}, Mannger_镜头管理器: {}}");
  const Object& camera = make("camera", {1, 2});
  run_frames(1);
  shake_camera(3);
  shake_camera(0.2f);
  // The second shake replaces the first: the camera is off by 0.2, not by 3 or 3.2.
  EXPECT_NEAR(std::abs(camera.position().y - 2), 0.2f, 1e-5f);
  run_seconds(2);
  key::开关特效.set(1);
  shake_camera(3);
  EXPECT_NEAR(camera.position().y, 2, 1e-3f);
}

TEST_F(PropsTest, TheViewIsWidenedToTheLawnAndMoreInWideScenes) {
  author("camera: {Camera: {size: 9}, 屏幕适配管理器: {}}");
  const auto fitted_size = [&] {
    const Camera* camera = make("camera").get<Camera>();
    run_frames(1);
    return camera->size;
  };
  // Half the width times 9/16 is half the height of a 16:9 view, here about 9.84. The authored 9
  // would show only 32 units across, so the view has to grow.
  const float for_35_across = 35.0f / 2 * 9 / 16;
  EXPECT_FLOAT_EQ(fitted_size(), for_35_across);
  use_lawn("suburb_lawn", "场景_关卡_郊外白天");
  EXPECT_FLOAT_EQ(fitted_size(), for_35_across + 3.2f);
}

TEST_F(PropsTest, TheTextureManagerCanBeReadBeforeAnythingStarts) {
  author("textures: {游戏时间管理器: {level: -5}}");
  make("textures");
  ASSERT_TRUE(游戏时间管理器::调用);
  run_frames(1);
  // The instance could be reached before any frame; the first one turns the authored -5 into 0.
  EXPECT_EQ(游戏时间管理器::调用->level, 0);
}

TEST_F(PropsTest, TheGlareFadesInBattleTime) {
  const Ref<Object> glare = make("Tx_特效_毁灭菇光芒");
  set_speed(0);
  run_seconds(3);
  set_speed(2);
  // At double speed this is 1.8 seconds of battle, and the next step makes it 2.2. The glare ends
  // between them, so the three paused seconds have not counted.
  run_seconds(0.9f);
  EXPECT_TRUE(glare);
  run_seconds(0.2f);
  EXPECT_FALSE(glare);
}

TEST_F(PropsTest, EffectsOffHideAShieldAndATetheredObjectGoesWithItsOwner) {
  author("pair: {护盾管理器: {护盾: owner}, children: {owner: {}, follower: {AI_空格ai: {主人: owner}}}}");
  const Object& pair = make("pair");
  run_frames(1);
  EXPECT_TRUE(pair.child("owner")->active());
  key::开关特效.set(1);
  run_frames(1);
  EXPECT_FALSE(pair.child("owner")->active());
  // Hiding the owner is not enough to take the follower away; only its destruction does that.
  EXPECT_TRUE(pair.child("follower"));
  pair.child("owner")->destroy();
  run_frames(2);
  EXPECT_FALSE(pair.child("follower"));
}

TEST_F(PropsTest, TheSandboxItemBlessesAlliesInReachEvenInAPause) {
  level().沙盒给予buff = "反伤";
  set_speed(0);
  const Ref<Unit> near = dummy_plant(3, -2.5f);
  // These must get nothing: the item itself, a plant too far along the row, a plant in another
  // row, and an enemy.
  const Ref<Unit> others[] = {place("沙盒道具", 3, 0), dummy_plant(3, 5), dummy_plant(2, 0), dummy_zombie(3, 1)};
  run_seconds(0.5f);
  EXPECT_EQ(near->状态_反伤, 999999);
  for (const Unit* unit : others) EXPECT_EQ(unit->状态_反伤, 0);
}

}  // namespace
}  // namespace lawn
