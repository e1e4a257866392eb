/*
 * Loads small pieces of YAML and checks both the objects that come out and the faults that are
 * recorded. The first tests go through the fixture's world, making objects from authored templates
 * and reading back their fields, children and probe log. The later ones build a Content of their
 * own with fault logging off, so that they can inspect its list of faults. Together they pin down
 * that a fault names its file and line, and that some faults only blemish an entry while others
 * stop it from being instantiated.
 */
#include "tests/engine/probe.h"

namespace lawn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NeedsProbe final : public Component {
  // The order matters as well as the presence: a Probe listed after this component is a fault too,
  // as one of the cases below shows.
  void check(Checker& checker) const override { checker.require_before<Probe>(*this, "Probe"); }
};
REGISTER(NeedsProbe);

std::vector<std::string> names_of_children(const Object& parent) {
  std::vector<std::string> names;
  for (const Object* child : parent.children()) names.push_back(child->name.str());
  return names;
}

using ContentTest = ProbeTest;

TEST_F(ContentTest, AnExtensionMergesOverridesRemovesAndInserts) {
  author(R"(
base thing:
  with: {size: 2, title: n$(size)}
  scale: $(size)
  Probe: {label: $(title), number: 7}
  children: {one: {position: [1, 2], tag: kept}, two: {}, three: {}}
big:
  extends: thing
  with: {size: 3}
  Probe: {number: $(-size * (1 + 0.5))}
  children: {one: {position: 5}, two: ~, zero: {before: one}}
)");
  // The extension's size of 3 replaces the base's 2 before expressions are worked out, so the
  // inherited title becomes n3 and the scale 3, and the number is -3 * 1.5 = -4.5.
  const Object& big = make("big");
  EXPECT_EQ(big.local_scale, Vec2(3, 3));
  EXPECT_EQ(big.get<Probe>()->label, "n3");
  EXPECT_EQ(big.get<Probe>()->number, -4.5f);
  // A null entry removes "two", and "before" puts the new "zero" ahead of the inherited "one"
  // rather than at the end.
  EXPECT_THAT(names_of_children(big), ElementsAre("zero", "one", "three"));
  // Children of the same name merge field by field: the position is replaced, and the tag that the
  // extension leaves out survives.
  EXPECT_EQ(big.child("one")->tag, "kept");
  EXPECT_EQ(big.child("one")->local_position, Vec2(5, 5));
}

TEST_F(ContentTest, ChildrenRepeatOverGridsListsAndRowsAndCanBeAmended) {
  author(R"(
list letters:
- p
- q
base labelled: {with: {text: none}, Probe: {label: $(text), partner: inner}, children: {inner: {}}}
grid:
  children:
    c$(y)$(x):
      repeat: {y: {from: 1, to: 2}, x: {list: letters}}
      position: [$(index % 2), $(floor(index / 2))]
    c2q: {tag: corner}
    c1p: ~
    row: {repeat: [{text: first}, {text: second}], extends: labelled}
)");
  const Object& grid = make("grid");
  // The last variable runs fastest, so the index counts c1p, c1q, c2p, c2q as 0 to 3. Amending c2q
  // leaves it in its place, and a repeat whose name holds no variable gives siblings of the same
  // name.
  EXPECT_THAT(names_of_children(grid), ElementsAre("c1q", "c2p", "c2q", "row", "row"));
  // Index 3 gives 3 % 2 = 1 and floor(3 / 2) = 1.
  EXPECT_EQ(grid.child("c2q")->local_position, Vec2(1, 1));
  EXPECT_EQ(grid.child("c2q")->tag, "corner");
  const Object& second = *grid.children().back();
  EXPECT_EQ(second.get<Probe>()->label, "second");
  // Each copy finds the partner among its own children, not in the row before it.
  EXPECT_EQ(second.get<Probe>()->partner, second.child("inner"));
}

TEST_F(ContentTest, CallsRunInOrderOnTheirTargetOrTheNearestThatOffersThem) {
  author(R"(
panel:
  children:
    far: {Probe: {}}
    control: {Probe: {calls: [ring, {call: count, argument: 3, target: far}, {call: hide, target: panel}]}}
)");
  Object& panel = make("panel");
  // Drops what the probes wrote while the panel was being made, so that the log holds the calls
  // alone.
  Probe::log.clear();
  run_calls(panel.child("control")->get<Probe>()->calls);
  // "ring" names no target and runs on the control's own probe. "hide" writes nothing here because
  // it is no probe operation; its effect shows in the panel being inactive.
  EXPECT_THAT(Probe::take_log(), ElementsAre("control.ring", "far.count 3"));
  EXPECT_FALSE(panel.active());
}

// Runs a table of broken entries, each with exactly one fault to find. Even so the template "t"
// must still be found with a root, so that one mistake does not hide the entry from whatever
// refers to it.
TEST_F(ContentTest, EachFaultIsReportedAtItsLineAndTheRestStillLoads) {
  const struct {
    const char* yaml;
    int line;
    const char* what;
  } cases[] = {
      {"t:\n  tag: a\n  Probe: {a: ]\n", 3, "malformed YAML"},
      {"t:\n  tag: a\n  Nonsense: {}\n", 3, "unknown component \"Nonsense\""},
      {"t:\n  Probe:\n    label: a\n    nonsense: 1\n", 4, "unknown field \"nonsense\""},
      {"t:\n  Probe:\n    number: many\n", 3, "expected a number"},
      {"t:\n  Probe:\n    number: .inf\n", 3, "expected a number"},
      {"t:\n  position: [1, 2, 3]\n", 2, "expected [x, y]"},
      {"t:\n  layer: 32\n", 2, "unknown layer"},
      {"t:\n  Probe:\n    spawn: nothing\n", 3, "unknown template"},
      {"t:\n  Probe:\n    scene: nowhere\n", 3, "unknown scene"},
      {"t:\n  Probe:\n    partner: nobody\n", 3, "unknown object"},
      {"t:\n  Probe:\n    calls:\n      - ring\n      - sing\n", 5, "unknown operation"},
      {"t:\n  Probe:\n    calls: {call: count, argument: x}\n", 3, "does not take the argument"},
      {"t:\n  Probe:\n    calls: [ring, {call: visit, argument: nowhere}]\n", 3, "unknown scene \"nowhere\""},
      {"t:\n  extends: u\nbase u:\n  extends: t\n", 4, "extension cycle"},
      {"t:\n  children:\n    again: {extends: t}\n", 3, "extension cycle"},
      {"t:\n  children:\n    $(i): {repeat: {i: {from: 1, to: 45}}, extends: t}\n", 3, "extension cycle"},
      {"t:\n  tag: a\n---\nu: {}\n", 3, "a second document"},
      {"\xef\xbb\xbft:\n  Nonsense: {}\n", 2, "unknown component"},
      {"t:\n  SpriteRenderer:\n    sprite: ui#nothing\n", 3, "no sprite"},
      {"t:\n  AudioSource:\n    clip: nothing\n", 3, "no sound"},
      {"t:\n  Armature:\n    rig: nothing\n", 3, "no rig"},
      {"t:\n  Text:\n    text: \"草\\U0001F9DF\"\n", 3, "the font lacks"},
      {"t:\n  extends: u\n  with: {n: x}\nbase u: {Probe: {spawn: Obj_$(n)}}\n", 3, "unknown template"},
      {"t:\n  extends: u\n  with: {n: x}\nbase u: {$(n): {}}\n", 3, "unknown component"},
      {"t:\n  extends: u\n  with: {n: x}\nbase u: {tag: $(n + 1)}\n", 3, "cannot work out"},
      {"t:\n  extends: nothing\n", 2, "cannot extend"},
      {"t:\n  NeedsProbe: {}\n  Probe: {}\n", 2, "Probe must be listed before NeedsProbe"},
      {"t:\n  tag: a\n  tag: b\n", 3, "written twice"},
      {"t:\n  tag: $(1 / 0)\n", 2, "cannot work out"},
      {"t:\n  with: {a: $(b), b: $(a)}\n  tag: $(a)\n", 2, "cannot work out"},
  };
  for (const auto& [yaml, line, what] : cases) {
    SCOPED_TRACE(yaml);
    Content faulty("");
    faulty.log_faults(false);
    faulty.add_text("f.yaml", yaml);
    EXPECT_TRUE(faulty.find_template("t").root());
    // One mistake must give one fault, even for the child that repeats 45 times and closes an
    // extension cycle in each copy. The assertion also guards the indexing below.
    ASSERT_EQ(faulty.faults().size(), 1u);
    EXPECT_THAT(faulty.faults()[0].message(), testing::StartsWith("f.yaml:" + std::to_string(line) + ": "));
    EXPECT_THAT(faulty.faults()[0].what, HasSubstr(what));
  }
}

TEST(ContentFaults, WhatIsBrokenIsRefusedAndWhatIsOnlyBlemishedRuns) {
  Content content("");
  content.log_faults(false);
  // The syntax error on the second line costs the whole file, including the sound entry "lost"
  // above it, which is why "orphan" further down has nothing to extend.
  content.add_text("malformed.yaml", "base lost: {}\nunread: {a: ]");
  content.add_text("f.yaml", R"(
base dangling: {Probe: {partner: nobody}}
first: {extends: dangling}
second: {extends: dangling}
orphan: {extends: lost}
unchecked: {NeedsProbe: {}}
blemished: {Probe: {number: many, nonsense: 1}, SpriteRenderer: {sprite: nothing}, AudioSource: {clip: nothing}}
)");
  Store store;
  ScriptedServices services;
  const World world(content, store, services, 1);
  // Both extensions of "dangling" are tried, as a fault in a base has to count against each entry
  // built on it and not just the first.
  for (const Name path : {Name("unread"), Name("first"), Name("second"), Name("orphan"), Name("unchecked")}) {
    EXPECT_THROW(instantiate(find_template(path)), std::runtime_error) << path;
  }
  // A bad number, an unknown field, a missing sprite and a missing clip are all recorded as
  // faults, yet none of them stops the object from being made.
  EXPECT_TRUE(instantiate(find_template("blemished")));
}

TEST(ContentCheck, AClassThatNoEntryUsesIsAFaultWhereItIsRegistered) {
  Content content("");
  content.log_faults(false);
  // The probe sits on a nested child, so the search for used classes has to look below the roots
  // of templates.
  content.add_text("a.yaml", "thing: {children: {part: {Probe: {}}}}");
  content.check_all();
  content.check_classes_are_used();

  const auto fault_of = [&](const std::string& name) {
    return std::ranges::find(content.faults(), "no content uses the class " + name, &Fault::what);
  };
  EXPECT_EQ(fault_of("Probe"), content.faults().end());
  ASSERT_NE(fault_of("NeedsProbe"), content.faults().end());
  // No YAML line can be blamed for a class that is not used, so the fault points at the source
  // file holding its REGISTER.
  EXPECT_TRUE(fault_of("NeedsProbe")->file.ends_with("content_test.cpp"));
}

}  // namespace
}  // namespace lawn
