/*
 * Checks drawing at two levels. Tests on the fixture author a scene and read either the order of
 * the quads in a draw list or the pixels of a screenshot of the world. The Painting tests need no
 * world: they fill a DrawList by hand, render it with take_screenshot and compare single pixels
 * with values worked out from a small known picture. Rows of a screenshot run from the bottom up,
 * so larger y is higher in both.
 */
#include <filesystem>

#include "engine/platform/screenshot.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "tests/support/engine_test.h"

namespace lawn {
namespace {

using Rgb = std::array<int, 3>;
constexpr Color black{0, 0, 0};

Rgb rgb(const Screenshot& shot, int x, int y) { return {shot.at(x, y).r, shot.at(x, y).g, shot.at(x, y).b}; }

class DrawingTest : public EngineTest {
 protected:
  /// The marks, kept in the red channel, of what is drawn, from back to front.
  static std::string marks() {
    DrawList list;
    draw_world(list);
    std::string marks;
    // Tints stay unclamped in the list, so a red of 3 reads back as "3", well outside the range of
    // a visible colour.
    for (const DrawList::Quad& quad : list.quads()) marks += std::to_string(static_cast<int>(quad.tint.r));
    return marks;
  }
};

TEST_F(DrawingTest, GroupsSortAsOneAndOnlyWhatHasStartedShows) {
  author(R"(
base mark:
  SpriteRenderer: {size: 1, order: $(order), color: [$(mark), 0, 0]}
Marks:
  children:
    front: {extends: mark, with: {mark: 6, order: 11}}
    group:
      SortingGroup: {order: 10}
      children:
        high: {extends: mark, with: {mark: 4, order: 900}}
        nested:
          SortingGroup: {order: 5}
          children: {only: {extends: mark, with: {mark: 3, order: -900}}}
        low: {extends: mark, with: {mark: 2, order: -5}}
    tie: {extends: mark, with: {mark: 5, order: 10}}
    back: {extends: mark, with: {mark: 1, order: 9}}
)");
  Object& root = make("Marks");
  // Made but not yet started, the objects must not be drawn.
  EXPECT_EQ(marks(), "");
  run_frames(1);
  // The group counts as one item of order 10, between back at 9 and front at 11, so the 900 and
  // -900 inside it cannot escape. Within it low is -5, the nested group 5 and high 900. The tie at
  // 10 is drawn after the group because it comes later.
  EXPECT_EQ(marks(), "123456");

  root.child("group")->get<SortingGroup>()->order = 0;
  root.child("group/nested")->set_active(false);
  root.child("tie")->get<SpriteRenderer>()->enabled = false;
  // At order 0 the group falls behind back, taking low and high with it; the inactive nested group
  // and the disabled tie are gone.
  EXPECT_EQ(marks(), "2416");
}

TEST_F(DrawingTest, ATouchLandsOnWhatIsDrawnThereOnEveryScreen) {
  author(R"(
scene field:
  children:
    camera: {position: [2, -1], Camera: {size: 9, background: "#000000"}}
    dot: {position: [-14, 6], SpriteRenderer: {size: 0.5}}
)");
  world().load_scene_now("field");
  run_frames(1);
  for (const Vec2& screen : {Vec2{400, 300}, Vec2{640, 360}, Vec2{840, 360}}) {
    input().screen_size = screen;
    // The distance between opposite corners is the visible area. It must be at least 35 by 18 on
    // narrow and wide screens alike, with a hair allowed for rounding.
    const Vec2 in_view = screen_to_world(screen) - screen_to_world({0, 0});
    EXPECT_GT(in_view.x, 34.999f);
    EXPECT_GT(in_view.y, 17.999f);

    const glm::ivec2 pixel = world_to_screen({-14, 6});
    // Going to whole pixels loses up to one each way. At 400 pixels over 35 units that is 0.0875 a
    // side and 0.124 across the diagonal.
    EXPECT_LT(glm::distance(screen_to_world(pixel), Vec2(-14, 6)), 0.15f);
    const Screenshot shot = take_screenshot();
    EXPECT_EQ(rgb(shot, pixel.x, pixel.y), (Rgb{255, 255, 255}));
    // Eight pixels to the side is past the edge of the dot, so the background must show.
    EXPECT_EQ(rgb(shot, pixel.x + 8, pixel.y), (Rgb{0, 0, 0}));
  }
}

/// A picture 16 pixels square: dim orange at its top left, half clear at its top right, and blue below.
Sprite swatch(Insets slice = {}) {
  static const Texture texture = [] {
    Screenshot picture{16, 16};
    for (int i = 0; i < 16 * 16; ++i) {
      const std::uint8_t alpha = i % 16 < 8 ? 255 : 128;
      // The first 8 rows are blue and end up at the bottom, because rows are stored from the
      // bottom up.
      picture.pixels.push_back(i < 16 * 8 ? Screenshot::Pixel{0, 0, 255, 255} : Screenshot::Pixel{100, 20, 0, alpha});
    }
    // The process number keeps test processes that run side by side from writing and deleting the
    // same file.
    const std::string file = testing::TempDir() + "lawnline-swatch-" + std::to_string(getpid()) + ".png";
    picture.save(file);
    return Texture{.file = file};
  }();
  static const struct Remover {
    // Statics are destroyed in reverse order of construction, so this runs while the texture, and
    // with it the file name, still exists.
    ~Remover() { std::filesystem::remove(texture.file); }
  } remover;
  static SpriteFrame frame;
  // One frame serves every call and is rewritten with the latest slice.
  frame = {.texture = &texture, .bounds = {{-8, -8}, {8, 8}}, .uv = {{0, 0}, {1, 1}}, .slice = slice};
  return Sprite(&frame);
}

TEST(Painting, TintsClampOnlyAtThePixelAndMirroringKeepsThePicture) {
  DrawList list;
  list.reset({32, 16}, black);
  list.sprite(swatch(), {.origin = {8, 8}});
  // Spans 16 to 32 and is mirrored, so the half-clear quarter is now on the left, at x = 16 to 24.
  list.sprite(swatch(), Affine::from({24, 8}, 0, {-1, 1}), {10, 10, 10});
  const Screenshot shot = take_screenshot(list);
  EXPECT_EQ(rgb(shot, 4, 4), (Rgb{0, 0, 255}));
  EXPECT_EQ(rgb(shot, 4, 12), (Rgb{100, 20, 0}));
  // Half clear over black: 100 * 128 / 255 is about 50, and 20 becomes 10.
  EXPECT_EQ(rgb(shot, 12, 12), (Rgb{50, 10, 0}));
  // Ten times 100 is cut to 255, while ten times 20 fits as 200.
  EXPECT_EQ(rgb(shot, 28, 12), (Rgb{255, 200, 0}));
  // The cut comes before blending: 255 at half cover is 128. Blending first would give about 500,
  // cut to 255, and the edge would be lost.
  EXPECT_EQ(rgb(shot, 20, 12), (Rgb{128, 100, 0})) << "a flash must not make a soft edge hard";
  // Sprites that share a texture have to go out in one draw.
  EXPECT_EQ(list.batches().size(), 1u);
}

TEST(Painting, SlicedRimsKeepTheirThicknessUnderFillsAndClips) {
  DrawList list;
  list.reset({100, 100}, black);
  list.push_clip({{10, 0}, {100, 100}}, {});
  // Nested clips intersect, so what is drawn next needs both x and y to be at least 10.
  list.push_clip({{0, 10}, {100, 100}}, {});
  // At scale 2 the 12-pixel rims are 24 thick. The point 20 from the left lies 10 pixels into the
  // picture, in its half-clear side. The fill cuts the result off at x = 60 and does not squeeze
  // it.
  list.image(swatch({.left = 12, .top = 12}), {{0, 0}, {100, 100}}, {}, {},
             {.slice_scale = 2, .fill = {{0, 0}, {0.6f, 1}}});
  list.pop_clip();
  list.pop_clip();
  // Lands in the corner that both clips hid, and shows only if the two pops have lifted them.
  list.image({}, {{0, 0}, {2, 2}}, {}, {0, 1, 0});
  const Screenshot shot = take_screenshot(list);
  const std::pair<glm::ivec2, Rgb> expected[] = {
      {{12, 90}, {100, 20, 0}}, {{20, 90}, {50, 10, 0}}, {{20, 80}, {0, 0, 255}},  // the rims
      {{59, 50}, {0, 0, 255}},  {{60, 50}, {0, 0, 0}},                             // the fill
      {{9, 50}, {0, 0, 0}},     {{50, 9}, {0, 0, 0}},    {{1, 1}, {0, 255, 0}},    // the clips
  };
  for (const auto& [at, colour] : expected) EXPECT_EQ(rgb(shot, at.x, at.y), colour) << at.x << "," << at.y;
}

Rect inked_box(const Screenshot& shot) {
  // Starts inside out so that the first inked pixel sets both corners; with no ink it stays that
  // way. The upper corner is exclusive, hence the + 1 below.
  Rect box{Vec2(shot.width, shot.height), {0, 0}};
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (shot.at(x, y).r > 128) box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x + 1, y + 1))};
    }
  }
  return box;
}

TEST(Painting, TextSitsInItsBoxAtAnyDensityWithItsOutlineAllRound) {
  const TextLayout layout = layout_text("国", {.size = 20});
  for (const float density : {1.0f, 2.0f, 7.0f}) {
    const auto ink = [&](float outline) {
      DrawList list;
      list.reset({200, 200}, black);
      // Text hangs down from its upper left corner, so half the size left and up puts its middle
      // on the origin, and the transform then scales about that point.
      list.text(layout, Vec2{-0.5f, 0.5f} * layout.size, Affine::from({100, 100}, 0, Vec2(density)), {},
                {.outline = outline, .outline_color = {}});
      return inked_box(take_screenshot(list));
    };
    const Rect plain = ink(0);
    const Rect outlined = ink(2);
    EXPECT_NEAR(plain.size().y / density, 17, 2);
    EXPECT_LT(glm::distance(plain.centre(), Vec2(100, 100)), 1.5f * density);
    EXPECT_LT(glm::distance(outlined.centre(), plain.centre()), 1.1f);
    // An outline of 2 adds to both sides, 4 units in all; at density 7 that is 28 pixels.
    EXPECT_NEAR(outlined.size().x - plain.size().x, 4 * density, 2);
  }
}

}  // namespace
}  // namespace lawn
