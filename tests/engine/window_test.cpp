// The real program loop in a real window. CTest runs this on a virtual display whose screen is a file.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <arpa/inet.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/application.h"
#include "engine/ui/widgets.h"
#include "tests/support/engine_test.h"

namespace lawn {
namespace {

// The black background lets the tests count lit pixels. The figure's tint has no red or blue and
// ten times the green, so its brighter parts saturate to exactly 0x00ff00. The title setting is
// also the name by which xdotool finds the window.
constexpr const char* scene = R"(
settings game: {title: Showcase, first_scene: showcase}

scene showcase:
  children:
    camera: {Camera: {background: "#000000"}}
    figure: {position: [-12, -4], scale: [-4, 4], Armature: {rig: pea_shooter, color: [0, 10, 0]}}
    canvas:
      Canvas: {}
      children:
        title: {extends: plaque, with: {label: 草坪防线}, position: [0, 300]}
        button: {extends: button, with: {label: 开始战斗, action: {call: hide, target: title}}, position: [0, 200]}
        toggle: {extends: toggle, with: {label: 特效}, position: [0, 100], Text: {color: "#ffffff"}}
        slider: {extends: slider}
        field: {extends: input_field, with: {hint: 请输入兑换码}, position: [0, -100]}
        choice: {extends: dropdown, with: {options: [白天, 黑夜]}, position: [0, -200]}
        shelf:
          extends: scroll_grid
          Area: {size: [240, 240]}
          position: [400, 0]
          children:
            bar$(i):
              repeat: {i: {from: 1, to: 12}}
              Area: {size: 100}
              Image: {sprite: ui#button, fill: $(i / 12)}
)";

/// What the display shows, from the XWD file that it keeps as its screen.
class ScreenDump {
 public:
  explicit ScreenDump(const std::filesystem::path& file) : bytes_(std::filesystem::file_size(file), '\0') {
    std::ifstream(file, std::ios::binary).read(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
  }

  /// As 0xrrggbb, row by row from the top.
  std::vector<std::uint32_t> pixels(const SDL_Rect& area) const {
    // Pixels begin after the header and the colour table, whose entries take 12 bytes each. The
    // area must lie within the screen, since the copy below goes by the file's row size without
    // clipping.
    const std::size_t start = word(header_size) + word(colour_count) * colour_size;
    std::vector<std::uint32_t> found(static_cast<std::size_t>(area.w) * area.h);
    for (int y = 0; y < area.h; ++y) {
      std::memcpy(&found[y * area.w], &bytes_[start + (area.y + y) * word(row_size) + area.x * 4], area.w * 4);
    }
    // The fourth byte of a pixel carries no colour, so it is cleared to let pixels compare equal
    // to 0xrrggbb.
    for (std::uint32_t& pixel : found) pixel &= 0xffffff;
    return found;
  }

 private:
  static constexpr int header_size = 0, row_size = 12, colour_count = 19;  // Words of the header.
  static constexpr int colour_size = 12;

  // Header words are stored big-endian and so need swapping on most machines; the pixels are
  // copied without it.
  std::uint32_t word(int index) const {
    std::uint32_t value = 0;
    std::memcpy(&value, &bytes_[index * sizeof value], sizeof value);
    return ntohl(value);
  }

  std::string bytes_;
};

// Runs the program against a virtual display and judges it by the pixels in the display's file.
// Without the folder variable the tests are skipped. SetUp() clears the data folder, so a test
// starts with no save of an earlier one, while launches within a test share it.
class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("LAWNLINE_SCREEN_DIR");
    if (!folder) GTEST_SKIP() << "run by the CTest test `window`";
    folder_ = folder;
    std::filesystem::remove_all(data_folder());
    content.add_text("showcase.yaml", scene);
  }

  std::string data_folder() const { return folder_ / "data"; }
  void launch() { application.emplace(content, LaunchOptions{.data_folder = data_folder()}); }
  std::vector<std::uint32_t> shown(const SDL_Rect& area) { return ScreenDump(folder_ / "Xvfb_screen0").pixels(area); }

  // Ticks the program until the condition holds, and gives up after 20 seconds or when tick()
  // reports the end. The condition is looked at only after a tick, so at least one frame has run.
  bool eventually(const std::function<bool()>& condition) {
    for (const Uint64 deadline = SDL_GetTicks64() + 20'000; SDL_GetTicks64() < deadline && application->tick();) {
      if (condition()) return true;
    }
    return false;
  }

  // Sends real pointer and key events through the display. A failed assertion leaves only this
  // helper, and the calling test carries on.
  static void xdotool(std::string_view command) {
    ASSERT_EQ(std::system(fmt::format("xdotool {}", command).c_str()), 0);
  }

  // SDL gives finger positions as shares of the window from its top left, so x = 545 in a width of
  // 1280 becomes about 0.43.
  static void touch(Uint32 type, Vec2 pixel_from_top_left) {
    const Vec2 share = pixel_from_top_left / input().screen_size;
    SDL_Event event{.tfinger = {.type = type, .x = share.x, .y = share.y}};
    SDL_PushEvent(&event);
  }

  Content content{"", &Content::shipped()};
  // Declared after content, from which it is built, so it is destroyed first. Being optional, it
  // can be closed and launched again within one test.
  std::optional<Application> application;

 private:
  std::filesystem::path folder_;
};

TEST_F(RealWindow, ShowsASceneAndAnswersMouseFingerAndKeyboard) {
  launch();
  const SDL_Rect figure{0, 100, 450, 520};
  ASSERT_TRUE(eventually([&] { return std::ranges::count(shown(figure), 0x00ff00) > 500; })) << "the tinted armature";
  const auto first_pose = shown(figure);
  EXPECT_TRUE(eventually([&] { return shown(figure) != first_pose; }));
  const SDL_Rect title{540, 40, 200, 40};
  EXPECT_GT(std::ranges::count(shown(title), 0xfff8e4), 200) << "the title's characters";

  xdotool("mousemove 640 160 click 1");
  // The button's action hides the title, so nothing but the black background may remain there.
  EXPECT_TRUE(eventually([&] { return std::ranges::count(shown(title), 0) == title.w * title.h; }));

  touch(SDL_FINGERDOWN, {545, 260});
  touch(SDL_FINGERUP, {545, 260});
  EXPECT_TRUE(eventually([] { return world().find("toggle")->get<Toggle>()->on; }));

  xdotool("mousemove 640 460 click 1");
  // Keys sent before the field has the keyboard would be lost, so this has to hold first.
  ASSERT_TRUE(eventually([] { return SDL_IsTextInputActive(); }));
  SDL_SetClipboardText("草坪");
  xdotool("key a b BackSpace ctrl+v");
  EXPECT_TRUE(eventually([] { return world().find("field")->get<InputField>()->text == "a草坪"; }));

  xdotool("search --name Showcase windowsize 800 600");
  ASSERT_TRUE(eventually([] { return input().screen_size == Vec2(800, 600); }));
  // At 800 by 600 the canvas scale is 0.625, so 60 pixels right of the centre are 96 units along
  // the slider.
  xdotool("mousemove 460 300 click 1");
  EXPECT_TRUE(eventually([] { return world().find("slider")->get<Slider>()->value > 0.7f; }));
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
  EXPECT_TRUE(content.faults().empty());
}

TEST_F(RealWindow, TellsOfADamagedSaveAndSavesOnQuit) {
  const SDL_Rect banner{600, 600, 80, 100};
  // This patch lies below the last control and stays black until a banner is drawn over it.
  const auto banner_shows = [&] { return std::ranges::count(shown(banner), 0) < banner.w * banner.h; };
  launch();
  store().set_int("wave", 1);
  application.reset();
  // The program is closed by now, so it cannot write over the damage. Every file is replaced,
  // which leaves no intact copy to fall back on.
  for (const auto& file : std::filesystem::directory_iterator(data_folder())) {
    std::ofstream(file.path()) << std::string(4096, '?');
  }

  launch();
  EXPECT_TRUE(eventually(banner_shows));
  store().set_int("wave", 2);
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  EXPECT_FALSE(application->tick());
  application.reset();
  // A fresh Store reads the folder again, which proves that the value reached the disk.
  EXPECT_EQ(Store(data_folder()).get_int("wave"), 2);
}

}  // namespace
}  // namespace lawn
