/*
 * Checks which colliders meet, when their enter and exit callbacks come and what the overlap
 * queries return. The fixture authors the layers and three kinds of box; tests place them, run a
 * frame and read the callbacks from the probes' shared log. Reactions set on a probe change
 * colliders or layers in the middle of a delivery, which is where order matters most.
 */
#include "tests/engine/probe.h"

namespace lawn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public ProbeTest {
 protected:
  // Rows meet only "loose", while shots meet "loose" and "listed", so moving a unit from layer 1
  // to 2 takes it away from rows and not from shots.
  PhysicsTest() {
    author(R"(
settings physics:
  layers: {loose: 1, listed: 2, row: 3, shot: 4}
  meets: {row: [loose], shot: [loose, listed]}
unit: {layer: loose, BoxCollider: {size: [1, 2], offset: [0, 1]}}
row: {layer: row, BoxCollider: {size: [30, 1]}, Probe: {}}
shot: {layer: shot, BoxCollider: {size: [1, 0.2], offset: [1, 0]}, Probe: {}}
)");
  }

  std::vector<std::string> events() {
    // One frame brings the contacts up to date. The filter then keeps lines such as "shot.enter
    // unit" and drops others such as "shot.physics".
    run_frames(1);
    std::erase_if(Probe::log, [](const std::string& line) { return line.find(".e") == std::string::npos; });
    return Probe::take_log();
  }
};

TEST_F(PhysicsTest, EntersComeAfterThePhysicsStepsAndBeforeTheTimers) {
  Probe& shot = *make("shot", {0, 1}).get<Probe>();
  make("unit", {1, 0});
  // Even with no delay, and set before the frame, the timer has to wait until the enters are
  // delivered.
  shot.after(0, [&] { shot.note("timer"); });
  run_frames(1);
  EXPECT_THAT(Probe::take_log("shot."),
              ElementsAre("shot.wake", "shot.start", "shot.physics", "shot.enter unit", "shot.timer", "shot.step",
                          "shot.widget", "shot.animate", "shot.late"));
}

TEST_F(PhysicsTest, AnOverlapEntersOnceAndExitsOnce) {
  Object& unit = make("unit", {1, 0});
  Object& shot = make("shot", {0, 1});
  EXPECT_THAT(events(), ElementsAre("shot.enter unit"));

  // The unit's box has no sideways offset, so mirroring leaves it in place. The wider shot now
  // spans -0.3 to 2.7 and still covers the unit's 0.5 to 1.5.
  unit.local_scale.x = -1;
  shot.get<BoxCollider>()->size.x = 3;
  shot.translate({0.2f, 0});
  EXPECT_THAT(events(), IsEmpty());

  // Mirroring flips the shot's offset of 1: from x = -0.3 its centre goes to -1.3 and its box ends
  // at 0.2, short of the unit's 0.5.
  shot.local_scale.x = -1;
  shot.translate({-0.5f, 0});
  EXPECT_THAT(events(), ElementsAre("shot.exit unit"));
}

TEST_F(PhysicsTest, BothListenersHearAndOffAndOnGivesAFreshEnter) {
  Object& first = make("shot");
  // On its own layer the row would not meet a shot.
  make("row").layer = 1;
  EXPECT_THAT(events(), ElementsAre("shot.enter row", "row.enter shot"));

  first.get<BoxCollider>()->set_enabled(false);
  first.get<BoxCollider>()->set_enabled(true);
  EXPECT_THAT(events(), ElementsAre("shot.enter row", "row.enter shot"));

  // Switching a collider off forgets its contacts without an exit.
  first.get<BoxCollider>()->set_enabled(false);
  EXPECT_THAT(events(), IsEmpty());
}

TEST_F(PhysicsTest, AnEnterThatFollowsAnOffAndOnInTheSameStepComesOnce) {
  make("unit", {1, 0}).name = "first";
  make("unit", {1, 0}).name = "second";
  Object& shot = make("shot", {0, 1});
  shot.get<Probe>()->react = [&](std::string_view callback) {
    if (callback != "enter first") return;
    shot.get<BoxCollider>()->set_enabled(false);
    shot.get<BoxCollider>()->set_enabled(true);
  };
  // The switch forgets the contact with "first", already delivered, but must not make the pending
  // enter of "second" come twice.
  EXPECT_THAT(events(), ElementsAre("shot.enter first", "shot.enter second"));
  shot.get<Probe>()->react = nullptr;
  // "second" was delivered after the switch and is still in contact, so only "first" enters again.
  EXPECT_THAT(events(), ElementsAre("shot.enter first"));
}

TEST_F(PhysicsTest, ALayerChangeKeepsSharedContactsAndIsSeenBeforeTheNextDelivery) {
  Object& unit = make("unit", {1, 0});
  make("row").get<Probe>()->react = [&](std::string_view callback) {
    if (callback == "enter unit") unit.layer = 2;
  };
  make("row", {0, 1.5f}).get<Probe>()->label = "upper";
  make("shot", {0, 1});
  // The row's reaction moves the unit to layer 2 before "upper" is told, so that enter is dropped.
  // The shot meets both layers and still hears.
  EXPECT_THAT(events(), ElementsAre("row.enter unit", "shot.enter unit"));

  unit.layer = 1;
  // The shot's contact lasted through both changes and gives no new enter. The row's did not, and
  // its reaction again shuts out "upper".
  EXPECT_THAT(events(), ElementsAre("row.enter unit"));
}

TEST_F(PhysicsTest, ATurnedBoxMeetsOnlyWhatItReallyTouches) {
  make("row").local_rotation = 45;
  // Inside the turned row's bounding square, which reaches about 11 each way, but far from the
  // diagonal strip itself.
  Object& unit = make("unit", {8, -8});
  EXPECT_THAT(events(), IsEmpty());
  EXPECT_THAT(overlap_point({-8, 8}), IsEmpty());
  unit.set_position({8, 7});
  EXPECT_THAT(events(), ElementsAre("row.enter unit"));
}

TEST_F(PhysicsTest, QueriesSeeNewObjectsAndEdgesInCreationOrder) {
  Object* unit = &make("unit", {5, 0.1f});
  Object* row = &make("row");
  // The unit's lower edge is at 0.1, so a point 0.0005 below still counts and one 0.002 below does
  // not.
  EXPECT_THAT(overlap_point({5, 0.0995f}), ElementsAre(unit, row));
  EXPECT_THAT(overlap_point({5, 0.098f}), ElementsAre(row));
  // A box of no height still touches, and the layer name leaves out the row.
  EXPECT_THAT(overlap_box({6, 0.1f}, {2, 0}, "loose"), ElementsAre(unit));
  // Queries must notice this at once, as no frame runs in this test.
  unit->set_active(false);
  EXPECT_THAT(overlap_point({5, 1}), IsEmpty());
}

}  // namespace
}  // namespace lawn
