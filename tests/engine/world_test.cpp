/*
 * Checks the order in which the world calls its components and when changes to it take effect,
 * along with random integers and input queueing. Probes made from the templates in WorldTest write
 * each callback to one shared log, and their react hook lets a test step in during a callback.
 * Objects wake as they are made, but starting, stepping and destruction wait for a frame.
 * Probe::take_log() empties the whole log and returns the lines that contain its filter, so lines
 * not asked for are gone as well.
 */
#include <set>

#include "tests/engine/probe.h"

namespace lawn {
namespace {

using testing::ElementsAre;

/// A second receiver of the messages that a probe takes.
class Echo final : public Component, public TriggerListener {
  // Writes to the probes' log, so that its place among their lines shows the order of delivery.
  void on_trigger_enter(Object& other) override { Probe::log.push_back("echo.enter " + other.name.str()); }
};
REGISTER(Echo);

class WorldTest : public ProbeTest {
 protected:
  WorldTest() {
    author(R"(
a: {Probe: {}}
b: {Probe: {}}
family:
  tag: kin
  Probe: {partner: child}
  children:
    child: {tag: kin, position: [1, 0], Probe: {partner: ..}}
    sleeper: {tag: kin, active: false, Probe: {}}
scene first: {children: {x: {Probe: {}}, y: {Probe: {}}}}
scene second: {children: {z: {Probe: {}}}}
)");
  }

  Probe& probe(Name path) { return *make(path).get<Probe>(); }
};

TEST_F(WorldTest, AFrameRunsItsPhasesInOrder) {
  Probe& a = probe("a");
  probe("b");
  a.after(0, [&] { a.note("timer"); });
  // Destruction waits for the frame's end: a still goes through every phase, and its death comes
  // last.
  a.object().destroy();
  run_frames(1);
  EXPECT_THAT(Probe::take_log(),
              ElementsAre("a.wake", "b.wake", "a.start", "b.start", "a.physics", "b.physics", "a.timer", "a.step",
                          "b.step", "a.widget", "b.widget", "a.animate", "b.animate", "a.late", "b.late", "a.death"));
}

TEST_F(WorldTest, WhatAStartMakesStartsAtOnceAndWhatAStepMakesWaitsAFrame) {
  probe("a").react = [&](std::string_view callback) {
    // The frame check keeps the hook to one new object per phase. The label is set after the
    // object is made, so it marks the start and step lines but not the wake.
    if (world().frame() == 1 && callback == "start") probe("b").label = "early";
    if (world().frame() == 1 && callback == "step") probe("b").label = "late";
  };
  run_frames(1);
  EXPECT_THAT(Probe::take_log(".st"), ElementsAre("a.start", "early.start", "a.step", "early.step"));
  EXPECT_EQ(world().find_all<Probe>().size(), 3u);
  run_frames(1);
  EXPECT_THAT(Probe::take_log("late.st"), ElementsAre("late.start", "late.step"));
}

TEST_F(WorldTest, AnInstanceHasItsOwnInnerReferencesAndLeavesItsTemplateAlone) {
  for (const float x : {5.0f, 9.0f}) {
    Object& family = make("family", {x, 0});
    family.local_scale.x = -2;
    family.get<Probe>()->number = x;
    Object* child = family.child("child");
    EXPECT_EQ(family.get<Probe>()->partner, child);
    EXPECT_EQ(child->get<Probe>()->partner, &family);
    // The child sits 1 along an axis scaled by -2, so at x = 5 it ends up at 3. Two rounds also
    // show that the second family refers to its own child and not to the first one's.
    EXPECT_EQ(child->position().x, x - 2);
  }
  EXPECT_EQ(find_template("family").get<Probe>()->number, 0);
  EXPECT_FALSE(find_template("Family"));
}

TEST_F(WorldTest, AScenesObjectsAllWakeBeforeAnyStarts) {
  world().load_scene_now("first");
  run_frames(1);
  std::vector<std::string> log = Probe::take_log();
  std::erase_if(log, [](const std::string& line) { return !line.ends_with("wake") && !line.ends_with("start"); });
  EXPECT_THAT(log, ElementsAre("x.wake", "y.wake", "x.start", "y.start"));
}

TEST_F(WorldTest, AMessageReachesEveryReceiverInTemplateOrderAndMayNest) {
  author("twins: {Probe: {}, BoxCollider: {}, Echo: {}}\nbare: {}");
  Object& twins = make("twins");
  Object& bare = make("bare");
  Probe::take_log();
  twins.get<Probe>()->react = [&](std::string_view callback) {
    // Answers only the outer message, or the nested one would send itself again without end. The
    // nested message reaches both receivers before Echo gets the outer one.
    if (callback == "enter bare") twins.send(&TriggerListener::on_trigger_enter, twins);
  };
  twins.send(&TriggerListener::on_trigger_enter, bare);
  EXPECT_THAT(Probe::take_log(),
              ElementsAre("twins.enter bare", "twins.enter twins", "echo.enter twins", "echo.enter bare"));
  bare.send(&TriggerListener::on_trigger_enter, twins);
  EXPECT_THAT(Probe::take_log(), testing::IsEmpty());
}

TEST_F(WorldTest, InactiveObjectsAndDisabledComponentsWaitToStartButTakeMessages) {
  Object& sleeper = *make("family").child("sleeper");
  Probe& disabled = probe("a");
  disabled.enabled = false;
  run_frames(2);
  sleeper.send(&Probe::note, "message");
  EXPECT_THAT(Probe::take_log("sleeper"), ElementsAre("sleeper.wake", "sleeper.message"));
  // The sleeper carries the tag too, but the search passes over inactive objects.
  EXPECT_EQ(world().find_tagged("kin").size(), 2u);
  EXPECT_THAT(world().find_tagged("kin"), ElementsAre(world().find("family"), world().find("child")));

  sleeper.set_active(true);
  disabled.enabled = true;
  run_frames(2);
  EXPECT_THAT(Probe::take_log(".start"), ElementsAre("sleeper.start", "a.start"));
}

TEST_F(WorldTest, DestructionCascadesWithinTheFrameAndEmptiesEveryReference) {
  const Ref<Object> family = make("family");
  const Ref<Probe> child = family->child("child")->get<Probe>();
  const Ref<Object> bystander = make("a");
  Ref<Object> late_child;
  bystander->get<Probe>()->react = [&](std::string_view callback) {
    // By now the family is itself being destroyed, so a child added to it has to die in the same
    // frame. The chain runs from family to child, on to the bystander and then to this late child.
    if (callback == "death") late_child = instantiate(find_template("b"), *family);
  };
  child->react = [&](std::string_view callback) {
    if (callback == "death") bystander->destroy();
  };
  child->after(0.1f, [] { ADD_FAILURE() << "a timer outlived its owner"; });

  family->destroy();
  // A second call must not bring a second death.
  family->destroy();
  EXPECT_EQ(world().find("family"), family);
  run_frames(1);
  EXPECT_THAT(Probe::take_log("death"),
              ElementsAre("family.death", "child.death", "sleeper.death", "a.death", "b.death"));

  make("family");  // Takes the freed slots.
  EXPECT_FALSE(family || child || bystander || late_child);
  // Gives the dead child's timer time to fire, should it have survived.
  run_seconds(1);
}

TEST_F(WorldTest, TimersKeepTheirPeriodWithoutDrift) {
  Probe& a = probe("a");
  std::vector<std::uint64_t> frames;
  int resumed = 0;
  a.every(0.5f, 0.1f, [&] { frames.push_back(world().frame()); });
  a.run_routine([&] { return ++resumed < 3; });
  run_seconds(100);

  // At 60 frames a second the first call falls on frame 30 and the rest follow every 6 frames:
  // (6000 - 30) / 6 + 1 = 996. A drifting timer would miss the count or the last frame.
  ASSERT_EQ(frames.size(), 996u);
  EXPECT_EQ(frames.front(), 30u);
  EXPECT_EQ(frames.back(), 6000u);
  EXPECT_EQ(resumed, 3);
}

TEST_F(WorldTest, ASceneChangesAtTheFramesEndAndSparesOnlyWhatIsKept) {
  world().load_scene_now("first");
  run_frames(1);
  EXPECT_THAT(Probe::take_log("a"), testing::IsSupersetOf({"x.wake", "y.wake", "x.start"}));
  world().find("y")->keep_across_scenes();
  world().find("x")->get<Probe>()->react = [&](std::string_view callback) {
    // An object made while the old scene unloads belongs to that scene, so it is unloaded as well.
    if (callback == "unload") make("a");
  };

  EXPECT_FALSE(world().load_scene("nowhere"));
  EXPECT_TRUE(world().load_scene("second"));
  // A requested change waits for the end of the frame, so the old scene is still current here.
  EXPECT_EQ(world().scene_name(), "first");
  run_frames(1);
  EXPECT_EQ(world().scene_name(), "second");
  EXPECT_THAT(Probe::take_log("unload"), ElementsAre("x.unload", "a.unload"));
  EXPECT_TRUE(world().find("y") && world().find("z"));
}

TEST_F(WorldTest, AnAsynchronousLoadWaitsUntilItIsAllowed) {
  const auto load = world().load_scene_async("second");
  load->allow_activation = false;
  run_frames(10);
  EXPECT_EQ(load->progress, SceneLoad::ready);
  EXPECT_FALSE(world().find("z"));
  load->allow_activation = true;
  run_frames(1);
  EXPECT_EQ(world().scene_name(), "second");
}

TEST(RandomTest, IntegersExcludeTheSecondBoundWhicheverWayRound) {
  const auto drawn = [](int from, int to) {
    Random random(7);
    std::set<int> values;
    for (int i = 0; i < 200; ++i) values.insert(random.integer(from, to));
    return values;
  };
  EXPECT_THAT(drawn(0, 3), ElementsAre(0, 1, 2));
  EXPECT_THAT(drawn(-2, 1), ElementsAre(-2, -1, 0));
  // With the bounds reversed, the second is still the one left out: 3 down to 1, without 0.
  EXPECT_THAT(drawn(3, 0), ElementsAre(1, 2, 3));
  EXPECT_THAT(drawn(4, 4), ElementsAre(4));
  // The width of this range does not fit in an int. Overflow would narrow the draws and repeat
  // values, while 200 draws from four billion should all differ.
  EXPECT_EQ(drawn(INT32_MIN, INT32_MAX).size(), 200u);
}

TEST(InputTest, AQuickTapSpreadsOverFramesAndTheFingerThenStopsHovering) {
  Input input;
  input.feed_tap({10, 20});
  input.feed_key(Key::q, true);
  input.feed_key(Key::q, false);

  // Press and release are fed together but must show in separate frames, or code that looks once a
  // frame would miss the tap. The second frame brings the finger's release and the press of q; the
  // release of q waits for the third.
  input.begin_frame();
  EXPECT_TRUE(input.pointer_pressed() && input.pointer_hovers() && !input.pointer_released());
  input.begin_frame();
  EXPECT_TRUE(input.pointer_released() && input.pointer_hovers() && !input.pointer_held());
  EXPECT_TRUE(input.key_pressed(Key::q) && !input.key_released(Key::q));
  input.begin_frame();
  EXPECT_FALSE(input.pointer_hovers());
  EXPECT_EQ(input.pointer(), Vec2(10, 20));
  EXPECT_TRUE(input.key_released(Key::q));
}

}  // namespace
}  // namespace lawn
