/*
 * Checks the animation engine: armatures that play, fade and report events, the curves that move
 * their parts, and the faults reported for badly written rigs. The fixture authors a small puppet
 * rig as text, and a listener collects event names in heard. Tests drive the armature by hand with
 * advance, or through whole frames, and then read the events, the displays or the quads it draws.
 * Curves and rigs are also tested alone, by parsing short texts.
 */
#include <gmock/gmock.h>

#include "engine/animation/armature.h"
#include "engine/render/draw_list.h"
#include "tests/support/engine_test.h"

namespace lawn {
namespace {

using testing::HasSubstr;

class ArmatureTest : public EngineTest {
 protected:
  ArmatureTest() {
    // The events of round are written out of order on purpose, since delivery must follow their
    // phases. The animations left and right differ only in the position of the figure, which gives
    // the blend test a known distance.
    author(R"(
rig puppet:
  extends: biped
  art: bucket_zombie
  slots: {铁桶: hat, 尾巴: []}
  animations:
    round: {time: 1, loop: true, events: C@1 A@0 B@.5}
    once: {like: round, loop: false}
    gape: {time: 1, loop: true, mouth: {show: 0 1@.5}}
    left: {fade: 1, figure: {x: -40}}
    right: {like: left, figure: {x: 40}}
puppet: {Armature: {rig: puppet}}
)");
    armature = make("puppet").get<Armature>();
    run_frames(1);
    armature->listen(*armature, [this](Name event) { heard += event.view(); });
  }

  std::string advance(float seconds) {
    armature->advance(seconds);
    // The log is emptied as it is returned, so each call reports only the events of its own step.
    return std::exchange(heard, "");
  }

  std::vector<DrawList::Quad> quads() const {
    DrawList list;
    armature->draw(list);
    return {list.quads().begin(), list.quads().end()};
  }

  Armature* armature;
  std::string heard;
};

TEST_F(ArmatureTest, DeliversEveryEventCrossedOnceAndInOrder) {
  const struct {
    Name animation;
    int play_count;
    std::vector<float> steps;
    // A bar closes each step. A step of 0 delivers nothing, and A at phase 0 comes with the first
    // real step. At the seam of a loop, C and the next A fall into the same step. A play count of
    // -1 keeps the authored looping, while 0 makes even once repeat.
    const char* events;
  } cases[] = {
      {"round", -1, {0, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, "|A|B||CA||"},
      {"round", -1, {3.6f}, "ABCABCABCAB|"},
      {"round", 2, {1.6f, 5, 5}, "ABCAB|C||"},
      {"once", -1, {1, 1}, "ABC||"},
      {"once", 0, {1.2f}, "ABCA|"},
  };
  for (const auto& [animation, play_count, steps, events] : cases) {
    armature->fade_in(animation, Armature::as_authored, play_count);
    std::string log;
    for (const float step : steps) log += advance(step) + "|";
    EXPECT_EQ(log, events) << animation;
  }
}

TEST_F(ArmatureTest, TheTimeScaleOutlivesAFadeAndStopsEverythingAtZero) {
  armature->set_time_scale(0);
  armature->fade_in("round");
  run_seconds(2);
  EXPECT_EQ(heard, "");
  armature->set_time_scale(100);
  armature->fade_in("round");
  run_frames(1);
  // One frame at scale 100 plays more than one and a half loops but less than two, so the second C
  // is still to come.
  EXPECT_EQ(heard, "ABCAB");
}

TEST_F(ArmatureTest, AFadeRestartsAndSilencesWhatItReplacesUnlessTheNameIsUnknown) {
  armature->play("round");
  EXPECT_EQ(advance(0.4f), "A");
  armature->fade_in("round", 5);
  // The fade starts round again from 0. If the replaced run could still speak, its B at 0.5 would
  // be heard here too. The unknown name below changes nothing, so the same run goes on to 0.8 and
  // delivers B.
  EXPECT_EQ(advance(0.4f), "A");
  armature->fade_in("no such thing");
  EXPECT_EQ(advance(0.4f), "B");

  armature->listen(*armature, [this](Name event) { armature->fade_in(event == "C" ? Name("once") : Name()); });
  // The listener switches the animation in the middle of a step. What is left of the 10 seconds is
  // dropped, and once begins with the next step.
  EXPECT_EQ(advance(10), "C");
  EXPECT_EQ(advance(0.6f), "AB");
}

TEST_F(ArmatureTest, AListenerEndsWithItsOwner) {
  Object& other = make("puppet");
  int calls = 0;
  armature->listen(*other.get<Armature>(), [&](Name) { ++calls; });
  armature->play("round");
  other.destroy();
  run_seconds(3);
  // Three seconds of round hold about nine events; only one may still reach a listener whose owner
  // has been destroyed.
  EXPECT_EQ(calls, 1);
}

TEST_F(ArmatureTest, AnAnimationKeysADisplayOnlyIfTheControllerLetsIt) {
  armature->set_display("嘴", -1);
  armature->set_display("铁桶", 2);
  armature->play("gape");
  advance(0.75f);
  // The mouth is keyed to show 1 from phase 0.5. An empty controller or the name of the playing
  // animation lets the key through; with another name the display set by hand, -1, stays.
  for (const auto& [controller, shown] :
       {std::pair<std::string_view, int>{"", 1}, {"gape", 1}, {"death0", -1}, {"null", -1}}) {
    armature->set_controller("嘴", Name(controller));
    EXPECT_EQ(armature->display("嘴"), shown) << controller;
  }
  armature->fade_in("walk0");
  EXPECT_EQ(armature->display("铁桶"), 2);
  EXPECT_TRUE(armature->rig->has_display("铁桶", 2) && armature->rig->has_display("尾巴", 2));
  EXPECT_FALSE(armature->rig->has_display("铁桶", 3) || armature->rig->has_display("翅膀", 0));
}

TEST_F(ArmatureTest, HidingAPartHidesWhatRidesOnIt) {
  const std::size_t whole = quads().size();
  armature->set_display("头部", -1);
  EXPECT_EQ(whole - quads().size(), 5);  // with the hair, eyes, mouth and bucket
}

TEST_F(ArmatureTest, BlendsFromTheOldPoseAndFollowsItsObject) {
  const auto x = [this] { return quads().back().corner.x; };
  armature->play("left");
  const float left = x();
  armature->fade_in("right");
  EXPECT_FLOAT_EQ(x(), left);
  advance(0.25f);
  // The figures lie 80 drawing units apart, which is 2 in the world, so a quarter of the
  // one-second fade moves the corner by 0.5.
  EXPECT_NEAR(x(), left + 0.5f, 1e-4);
  advance(2);
  armature->object().local_scale.x = -2;
  EXPECT_NEAR(x(), -2 * (left + 2), 1e-4);
}

TEST_F(ArmatureTest, AWalkerAlwaysHasAFootStillOnTheGround) {
  const auto foot = [this](Name name) {
    const std::vector<int>& order = armature->rig->drawing_order;
    // Quads come out in drawing order, so the position of the foot's bone in that order is the
    // index of its quad.
    return quads()[std::ranges::find(order, armature->rig->slot_bones(name)[0]) - order.begin()].corner;
  };
  float rate = 1;
  armature->listen(*armature, [&](Name event) { rate = event == "WALK1" ? 1 : 0.2f; });
  for (const float pace : {0.5f, 1.6f}) {
    armature->set_pace(pace);
    armature->play("walk0");
    float slid = 0;
    constexpr float step = 0.002f;
    for (int i = 0; i < 2000; ++i) {
      const Vec2 near = foot("foot_near"), far = foot("foot_far");
      advance(step);
      armature->object().translate({pace * rate * step, 0});
      // Only the foot that moved less counts. While one foot is planted its movement cancels the
      // body's, and the sum over 4 seconds stays close to 0.
      slid += std::min(glm::distance(near, foot("foot_near")), glm::distance(far, foot("foot_far")));
    }
    EXPECT_LT(slid, 0.03f * pace) << pace;
  }
}

TEST_F(ArmatureTest, DifferentDrawingsShareABatch) {
  DrawList list;
  for (const char* id : {"sunflower", "nut_wall#body.2", "ordinary_zombie#head@centre"}) {
    ASSERT_TRUE(Sprite::find(id)) << id;
    list.sprite(Sprite::find(id), {});
  }
  EXPECT_LT(list.batches().size(), 3);  // a page may fill up between two of them
}

TEST(Curve, ReadsKeysEasesAndWaves) {
  const struct {
    const char* text;
    float phase, value;
  } cases[] = {
      {"7", 0.6f, 7},          {"0 10 20 0", 1 / 3.0f, 10}, {"0 8@.5 9 2", 0.75f, 9},      {"3@.4 5@.6", 0.1f, 3},
      {"0 8/lin", 0.25f, 2},   {"0 8/in", 0.5f, 2},         {"0 8/out", 0.5f, 6},          {"0 8/jump", 0.99f, 0},
      {"0 9@.1 9 0", 0.3f, 9}, {"wave 2", 0.25f, 3},        {"5 wave 2@.5 x2", 0.125f, 3},
  };
  for (const auto& [text, phase, value] : cases) EXPECT_NEAR(Curve::parse(text, 1)->at(phase), value, 1e-4) << text;
  // Refused are phases that run backwards or beyond 1, and a key after phase 1, which has no room
  // left.
  for (const char* text : {"a", "0@.5 1@.4", "0 1@2", "0 1/wobble", "wave big", "0 1@1 2"}) {
    EXPECT_FALSE(Curve::parse(text, 0)) << text;
  }
}

TEST(Rig, ReportsEachFaultAtItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"  art: nothing", "no drawing"},
      {"  colour: red", "colour"},
      {"  slots: {头: skull}", "skull"},
      {"  bones: {head: {pivot: middle}}", "middle"},
      {"  animations: {a: {like: dance}}", "dance"},
      {"  animations: {a: {like: b}, b: {like: a}}", "like itself"},
      {"  animations: {a: {wing: {x: 1}}}", "wing"},
      {"  animations: {a: {head: {spin: 1}}}", "spin"},
      {"  animations: {a: {head: {x: 0 1@9}}}", "keys"},
      {"  animations: {a: {events: ATTACK}}", "NAME@PHASE"},
      {"  animations: {a: {time: 0}}", "above 0"},
  };
  for (const auto& [line, what] : cases) {
    Content content("", &Content::shipped());
    content.log_faults(false);
    content.add_text("rig.yaml", std::string("rig sunflower:\n  extends: stalk\n") + line);
    find_rig(content, "sunflower");
    ASSERT_FALSE(content.faults().empty()) << line;
    EXPECT_THAT(content.faults()[0].message(), testing::AllOf(HasSubstr("rig.yaml:3: "), HasSubstr(what)));
  }
}

}  // namespace
}  // namespace lawn
