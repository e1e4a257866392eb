// The real checker, run on an edited copy of the shipped content.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>

#include "engine/content/content.h"
#include "tests/support/temp_folder.h"

namespace lawn {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;

// Each test edits its own full copy of the content, so a fault planted in one cannot show up in
// another.
class CheckTest : public testing::Test {
 protected:
  CheckTest() { fs::copy(share_folder() + "/content/", folder.path(), fs::copy_options::recursive); }

  void write(const std::string& name, std::string_view text) const { std::ofstream(folder / name) << text; }

  /// The exit status; what it printed is left in `report`.
  int check() {
    const std::string program = share_folder() + "/../../bin/lawnline-check";
    // Both output streams go to one log, which lies in the checked folder itself.
    const int status = std::system(fmt::format("'{0}' '{1}' >'{1}/log' 2>&1", program, folder.path()).c_str());
    std::ifstream log(folder / "log");
    report.assign(std::istreambuf_iterator<char>(log), {});
    // system() gives a wait status, not an exit code, so it has to be unpacked. A checker killed
    // by a signal gives -1, which matches neither 0 nor 1 and so fails the test.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempFolder folder;
  std::string report;
};

// The first half adds a drawing and a sound that exist only in the copy, and expects no fault. The
// second removes two that the shipped content still has, and expects complaints. A checker that
// looked at the shipped files instead would fail both halves.
TEST_F(CheckTest, ACopyIsHeldAgainstItsOwnDrawingsAndSounds) {
  write("dot.svg", R"(<svg><circle r="9"/></svg>)");
  // A copy of a real sound gives a valid file under a new name.
  fs::copy(folder / "sound/effects/gong.ogg", folder / "sound/effects/new_gong.ogg");
  write("new.yaml", "new: {SpriteRenderer: {sprite: dot}, AudioSource: {clip: new_gong}}");
  EXPECT_EQ(check(), 0) << report;

  fs::remove(folder / "modes/perks.svg");
  fs::remove(folder / "sound/effects/gong.ogg");
  EXPECT_EQ(check(), 1);
  EXPECT_THAT(report, ContainsRegex("modes/perks.yaml:[0-9]+: no sprite \"perks#"));
  EXPECT_THAT(report, ContainsRegex("yaml:[0-9]+: no sound \"gong\""));
}

TEST_F(CheckTest, ReportsWhatABehaviourMissesInItsRigAndEntriesThatNothingWouldRead) {
  write("indented.yaml", "# Out of place.\n  lost: {}");
  write("new.yaml", R"(scen typo: {}
rig stateless: {extends: pea_shooter, art: pea_shooter, animations: {attack0: ~}}
rig silent: {extends: pea_shooter, art: pea_shooter, animations: {attack0: {events: ATTACK_END@1}}}
stateless: {extends: plant, with: {rig: stateless}, AI_豌豆射手ai: {}}
silent: {extends: plant, with: {rig: silent}, AI_豌豆射手ai: {}}
slotless: {extends: plant, with: {rig: pea_shooter}, AI_宇宙花ai: {}}
seventh_mode: {Mannger_UI管理器: {无尽模式数: 7}}
)");
  EXPECT_EQ(check(), 1);
  for (const char* fault : {"indented.yaml:2: \"lost\" must begin its line", "new.yaml:1: unknown kind",
                            "new.yaml:4: the rig stateless has no animation attack0",
                            "new.yaml:5: the rig silent must send ATTACK in attack0",
                            "new.yaml:6: the rig pea_shooter has no display 0 of a slot 外光芒1",
                            "new.yaml:7: no endless mode has this number"}) {
    EXPECT_THAT(report, testing::HasSubstr(fault));
  }
}

// Each case has a file of its own, named at the start of the expected message, so the line numbers
// do not depend on other cases. To add a case, give it a new file name.
TEST_F(CheckTest, ReportsEachKindOfFaultAtItsLine) {
  const struct {
    const char* file;
    const char* yaml;
    const char* fault;
  } cases[] = {
      {"malformed", "malformed: {a: ]\n", "malformed.yaml:1: malformed YAML"},
      {"component", "component:\n  Nonsense: {}\n", "component.yaml:2: unknown component \"Nonsense\""},
      {"field", "field:\n  AudioSource:\n    nonsense: 1\n", "field.yaml:3: unknown field \"nonsense\""},
      {"type", "type:\n  AudioSource:\n    volume: loud\n", "type.yaml:3: volume: expected a number"},
      {"template", "template:\n  extends: Obj_豌豆射手\n  AI_豌豆射手ai: {物体_子弹: QZ_子弹_无}\n",
       "template.yaml:3: unknown template \"QZ_子弹_无\""},
      {"sprite", "sprite:\n  SpriteRenderer: {sprite: ui#nothing}\n", "sprite.yaml:2: no sprite \"ui#nothing\""},
      {"clip", "clip:\n  AudioSource: {clip: nothing}\n", "clip.yaml:2: no sound \"nothing\""},
      {"scene",
       "scene 场景_错路:\n  extends: menu_scene\n  children:\n    按钮:\n"
       "      Button: {on_click: [{call: 切换场景, argument: 场景_无处}]}\n",
       "scene.yaml:5: unknown scene \"场景_无处\""},
      {"operation", "operation:\n  Button: {on_click: [nothing]}\n", "operation.yaml:2: unknown operation \"nothing\""},
      {"cycle", "cycle_a: {extends: cycle_b}\nbase cycle_b: {extends: cycle_a}\n", "cycle.yaml:2: extension cycle"},
      {"order", "order:\n  AI_豌豆射手ai: {}\n  Data_单位主属性: {}\n",
       "order.yaml:2: Data_单位主属性 must be listed before AI_豌豆射手ai"},
      {"font", "font:\n  Text: {text: \"草\\U0001F9DF\"}\n", "font.yaml:2: the font lacks \"\U0001F9DF\""},
  };
  // The files are all written before a single check, so this also shows that one fault, even
  // malformed YAML, does not hide the rest.
  for (const auto& entry : cases) write(std::string(entry.file) + ".yaml", entry.yaml);
  EXPECT_EQ(check(), 1);
  for (const auto& entry : cases) EXPECT_THAT(report, testing::HasSubstr(entry.fault)) << entry.file;
}

}  // namespace
}  // namespace lawn
