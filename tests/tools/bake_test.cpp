/*
 * Runs the real baking program on small drawings in a temporary folder and inspects what it
 * writes. Each test draws SVG files, bakes, and then reads the sprites in baked or the messages in
 * log. A second bake in the same folder shows what is redone, kept or removed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

#include "engine/content/content.h"
#include "tests/support/temp_folder.h"

namespace lawn {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class BakeTest : public testing::Test {
 protected:
  BakeTest() { fs::copy(share_folder() + "/content/art/shared.svg", folder.path()); }

  void draw(const std::string& stem, std::string_view shapes, std::string_view attributes = "") const {
    std::ofstream(folder / (stem + ".svg")) << "<svg " << attributes << ">\n" << shapes << "</svg>";
  }

  // The log holds only the error output of the latest run, since each run overwrites it.
  bool bake() const {
    const std::string program = share_folder() + "/../../bin/lawnline-bake";
    return std::system(fmt::format("'{0}' '{1}' '{1}/baked' 2>'{1}/log'", program, folder.path()).c_str()) == 0;
  }

  std::string read(const std::string& name) const {
    std::ifstream file(folder / name);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  TempFolder folder;
};

// The variant is not edited itself. It must be baked again because its data-base names the drawing
// that changes.
TEST_F(BakeTest, BakesAgainOnlyWhatAChangeTouches) {
  draw("base", R"(<rect id="body" class="flat" x="-4" y="-8" width="8" height="8"/>)", R"(data-res="1")");
  draw("variant", R"(<use id="hat" href="#leaf" data-on="body" data-under="body"/>)", R"(data-base="base")");
  draw("bystander", R"(<circle r="3"/>)");
  draw("retired", R"(<circle r="3"/>)");
  ASSERT_TRUE(bake()) << read("log");
  EXPECT_THAT(read("baked/variant.sprites"), HasSubstr("part hat body 0 \npart body - 0"));
  // The time of the untouched drawing's output is the evidence that the second bake left it alone.
  const auto baked_at = fs::last_write_time(folder / "baked/bystander.sprites");

  draw("base", R"(<rect id="body" class="flat" x="-4" y="-20" width="8" height="20"/>)", R"(data-res="1")");
  fs::remove(folder / "retired.svg");
  ASSERT_TRUE(bake()) << read("log");
  // The body grew from 8 by 8 to 8 by 20 with its top at -20, and these numbers must reach the
  // variant.
  EXPECT_THAT(read("baked/variant.sprites"), HasSubstr("8 20 -4.000 -20.000 8.000 20.000"));
  EXPECT_EQ(fs::last_write_time(folder / "baked/bystander.sprites"), baked_at);
  EXPECT_FALSE(fs::exists(folder / "baked/retired.sprites"));
}

// Each round overwrites the same drawing, so one fault is present at a time and the log can speak
// of no other.
TEST_F(BakeTest, ReportsEachFaultAtItsLine) {
  for (const char* shapes : {"<g>", R"(<use href="#nothing"/>)", R"(<use href="nowhere#head"/>)",
                             R"(<g id="a"/><g id="a"/>)", R"(<g id="a" data-pivot="1"/>)", R"(<g class="lit"/>)"}) {
    draw("faulty", shapes);
    EXPECT_FALSE(bake()) << shapes;
    EXPECT_THAT(read("log"), HasSubstr("faulty.svg:2: ")) << shapes;
  }
}

}  // namespace
}  // namespace lawn
