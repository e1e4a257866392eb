/*
 * Drives the UI controls through a small scene written as text and checks boxes, values and
 * recorded calls. Tests start with show(), which opens a page holding a canvas and a CallLog;
 * controls whose action is note append to that log, and take_calls() empties it between steps.
 * Input is queued and takes effect as frames run, so stroke() and press() end by settling it.
 * Coordinates are pixels from the bottom left of a 1280 by 720 screen unless a test changes
 * screen_size.
 */
#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "tests/support/widget_test.h"

namespace lawn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the calls that controls make.
class CallLog final : public Component {
 public:
  std::vector<std::string> calls;

 private:
  void list_operations(Operations& operations) override {
    operations.add_text("note", [this](const std::string& what) { calls.push_back(what); });
  }
};
REGISTER(CallLog);

class Widgets : public WidgetTest {
 protected:
  // The children must begin with a newline and four spaces, since they are pasted straight after
  // the key. Their braces need no doubling, because they are an argument and not the format.
  void show(std::string_view children) {
    author(fmt::format("scene page:\n  Canvas: {{}}\n  CallLog: {{}}\n  children:{}", children));
    open("page");
  }

  // Swaps in an empty log, so a call yields only what came since the last one. A page from show()
  // must be open, as front() needs a CallLog.
  std::vector<std::string> take_calls() { return std::exchange(world().find_all<CallLog>().front()->calls, {}); }

  std::array<float, 4> box_of(std::string_view path) {
    const Rect box = screen_box(at(path)).value();
    return {box.min.x, box.min.y, box.max.x, box.max.y};
  }

  /// Presses at the first point, moves through the others a frame apart, and lets go.
  void stroke(std::initializer_list<Vec2> points, int rest_frames = 0) {
    input().feed_button(*points.begin(), true);
    // The first point is visited again here, which gives the press a frame of its own before any
    // movement.
    for (const Vec2& point : points) {
      input().feed_move(point);
      run_frames(1);
    }
    // These frames hold the pointer still before the release, which takes away the speed that a
    // ScrollView would glide on with.
    run_frames(rest_frames);
    input().feed_button(*std::rbegin(points), false);
    settle_input();
  }

  void press(Key key) {
    input().feed_key(key, true);
    input().feed_key(key, false);
    settle_input();
  }
};

TEST_F(Widgets, CanvasGrowsTallerOrWiderAndAnchorsFollow) {
  show(R"(
    corner: {Area: {anchor: top_right, size: [100, 50]}, position: [-10, -20]}
    band: {Area: {anchor: bottom, size: [-40, 60]}})");
  EXPECT_THAT(box_of("corner"), ElementsAre(1170, 650, 1270, 700));
  // The scale is the smaller of width / 1280 and height / 720. Here that is 0.5, so the canvas
  // grows to 1280 by 960 units and the corner shrinks to 50 by 25 pixels.
  input().screen_size = {640, 480};
  EXPECT_THAT(box_of("corner"), ElementsAre(585, 445, 635, 470));
  input().screen_size = {3360, 1440};
  EXPECT_THAT(box_of("corner"), ElementsAre(3140, 1300, 3340, 1400));
  // A negative width is taken off the full width: at scale 2, -40 units leave 40 pixels free on
  // each side.
  EXPECT_THAT(box_of("band"), ElementsAre(40, 0, 3320, 120));
}

TEST_F(Widgets, LayoutsSkipHiddenChildrenWrapAndFit) {
  show(R"(
    row:
      Area: {anchor: bottom_left, size: [1, 40]}
      Layout: {gap: 10, padding: 5, fit: true}
      children: {a: {Area: {size: 30}}, hidden: {active: false, Area: {size: 30}}, b: {Area: {size: [50, 10]}}}
    grid:
      Area: {anchor: top_left, size: [325, 300]}
      Layout: {flow: grid, gap: 10, align: top_left}
      children: {cell$(n): {repeat: {n: {from: 1, to: 4}}, Area: {size: 100}}})");
  // The row fits its contents: 5 + 30 + 10 + 50 + 5 = 100. The hidden child adds neither its size
  // nor a gap.
  EXPECT_THAT(box_of("row"), ElementsAre(0, 0, 100, 40));
  EXPECT_THAT(box_of("b"), ElementsAre(45, 15, 95, 25));
  // Three cells and two gaps take 320 of 325, so the fourth cell wraps to a row 110 lower.
  EXPECT_THAT(box_of("cell3"), ElementsAre(220, 620, 320, 720));
  EXPECT_THAT(box_of("cell4"), ElementsAre(0, 510, 100, 610));
  EXPECT_FALSE(screen_box(at("hidden")));
}

TEST_F(Widgets, TextShrinksToItsBoxOrGrowsIt) {
  show(R"(
    tight: {Area: {size: [100, 40]}, Text: {text: 一二三四五六七八九十, size: 30}}
    long: {Area: {anchor: bottom_left, size: [100, 10]}, Text: {text: 一二三四五六七八九十, size: 30, grow: true}})");
  const Vec2 shrunk = widget<Text>("tight").layout_in({100, 40}).size;
  EXPECT_LE(shrunk.x, 100);
  EXPECT_LE(shrunk.y, 40);
  // Three characters of size 30 fit across 100, so ten need four lines, each 1.25 times the size:
  // 150 in all.
  EXPECT_NEAR(box_of("long")[3], 4 * 30 * 1.25f, 8);

  widget<Text>("tight").text = "一";
  EXPECT_EQ(widget<Text>("tight").layout_in({100, 40}).style.size, 30);
}

TEST_F(Widgets, ImageFillsFromItsEdge) {
  show("\n    bar: {Area: {anchor: bottom_left, size: [200, 20]}, Image: {fill: 0.25, fill_from: right}}");
  DrawList list;
  draw_world(list);
  ASSERT_EQ(list.quads().size(), 1u);
  EXPECT_EQ(list.quads()[0].corner, Vec2(150, 0));
  EXPECT_EQ(list.quads()[0].across, Vec2(50, 0));
}

TEST_F(Widgets, ButtonClicksOnlyOnAReleaseOverItself) {
  show(R"(
    button:
      Area: {size: 100}
      Button: {on_click: [{call: note, argument: first}, {call: note, argument: second}]}
      children: {icon: {Area: {size: 20}, Image: {}}})");
  input().feed_button({640, 360}, true);
  run_frames(3);
  EXPECT_TRUE(widget<Button>("button").pressed());
  EXPECT_THAT(take_calls(), IsEmpty());
  input().feed_button({680, 360}, false);
  run_frames(1);
  EXPECT_THAT(take_calls(), ElementsAre("first", "second"));

  stroke({{640, 360}, {900, 360}});
  stroke({{900, 360}, {640, 360}});
  press(Key::space);
  press(Key::enter);
  widget<Button>("button").interactable = false;
  tap("button");
  EXPECT_THAT(take_calls(), IsEmpty());
}

TEST_F(Widgets, ButtonSurvivesVanishingUnderTheFinger) {
  show("\n    button$(n): {repeat: {n: [1, 2]}, Button: {on_click: note}}");
  // Two buttons share one spot. The first round destroys the upper one, so the release falls on
  // the other, which was not pressed; the second round hides that one and leaves nothing beneath.
  for (const bool destroy : {true, false}) {
    input().feed_button({640, 360}, true);
    run_frames(1);
    Object& top = *widget_at({640, 360});
    destroy ? top.destroy() : top.set_active(false);
    run_frames(1);
    input().feed_button({640, 360}, false);
    settle_input();
  }
  EXPECT_THAT(take_calls(), IsEmpty());
}

TEST_F(Widgets, TopmostBlockerTakesThePointer) {
  show(R"(
    high: {Canvas: {order: 1}, children: {popup: {Area: {size: 50}, Image: {color: "#00000000"}}}}
    cell: {Canvas: {world_space: true, order: 9}, Area: {size: 80}, position: [10, 0], Button: {on_click: note}}
    shield: {Canvas: {world_space: true, order: 10}, Area: {size: 80}, position: [10, 0], Image: {}}
    button: {Area: {size: 100}, Button: {}}
    words: {Text: {text: 字}}
    glow: {Image: {blocks: false}}
    veil: {active: false, Image: {}})");
  EXPECT_EQ(widget_at({640, 360}), &at("popup"));
  EXPECT_EQ(widget_at({680, 360}), &at("button"));
  EXPECT_FALSE(tap_point(at("button")));
  EXPECT_EQ(widget_at(world_to_screen({10.9f, 0.9f})), &at("cell"));
  EXPECT_EQ(widget_at(world_to_screen({11.1f, 0})), nullptr);
  tap("cell");
  EXPECT_EQ(take_calls().size(), 1u);
  // The veil is on the screen canvas and covers the world-space cell, whose higher order does not
  // lift it above.
  at("veil").set_active(true);
  EXPECT_FALSE(tap_point(at("cell")));
}

TEST_F(Widgets, SliderAndToggleReportOnlyThePlayersChanges) {
  show(R"(
    slider: {Area: {size: [540, 40]}, Slider: {min: 2, max: 7, value: 2, whole_numbers: true, on_change: note}}
    toggle: {Area: {anchor: top, size: 40}, Toggle: {on_change: note}})");
  Slider& slider = widget<Slider>("slider");
  // Both points round to 4 between 2 and 7, so the second movement has nothing new to report.
  stroke({{600, 360}, {610, 360}});
  EXPECT_EQ(slider.value, 4);
  EXPECT_EQ(take_calls().size(), 1u);
  stroke({{600, 360}, {1200, 20}});
  EXPECT_EQ(slider.value, 7);
  take_calls();
  // A value set by code is clamped and not reported, so the one call counted below is the
  // toggle's.
  slider.set_value(-3);
  EXPECT_EQ(slider.value, 2);

  tap("toggle");
  EXPECT_TRUE(widget<Toggle>("toggle").on);
  EXPECT_EQ(take_calls().size(), 1u);
}

TEST_F(Widgets, OpenDropdownTakesTheNextTapAndStaysOnScreen) {
  show(R"(
    low: {Area: {anchor: bottom, size: [200, 40]}, Dropdown: {options: [甲, 乙, 丙], on_change: {call: note, argument: chose}}}
    button: {Area: {size: [0, 600]}, Button: {on_click: {call: note, argument: clicked}}})");
  tap("low");
  // The closed box spans 0 to 40 at the screen's bottom, so the list has to open upwards for this
  // point to hit an option.
  tap_pixel({640, 100});
  EXPECT_EQ(widget<Dropdown>("low").value, 1);
  tap("low");
  tap_pixel({100, 500});
  EXPECT_THAT(take_calls(), ElementsAre("chose"));
  tap_pixel({100, 500});
  EXPECT_THAT(take_calls(), ElementsAre("clicked"));
}

TEST_F(Widgets, FieldEditsWholeCharacters) {
  show("\n    field: {Area: {size: [400, 40]}, InputField: {max_length: 5}}");
  const std::string& text = widget<InputField>("field").text;
  input().feed_text("早");
  settle_input();
  EXPECT_EQ(text, "");

  type_into("field", "草\n坪\xff线");
  EXPECT_TRUE(input().wants_text);
  press(Key::left);
  // The newline and the broken byte were dropped, leaving three characters. With a limit of five,
  // only two more go in before 线.
  input().feed_text("防a太长");
  settle_input();
  EXPECT_EQ(text, "草坪防a线");
}

TEST_F(Widgets, FieldLeavesTheKeysToTheInputMethodAndGivesUpTheKeyboard) {
  show("\n    field: {Area: {size: [400, 40]}, InputField: {}}");
  const std::string& text = widget<InputField>("field").text;
  type_into("field", "草坪");
  input().feed_composition("fang");
  settle_input();
  press(Key::backspace);
  EXPECT_EQ(text, "草坪");
  input().feed_composition("");
  input().feed_text("防线");
  settle_input();
  press(Key::backspace);
  EXPECT_EQ(text, "草坪防");

  const std::function<void()> ways_out[] = {[&] { press(Key::enter); },
                                            [&] {
                                              tap_pixel({5, 5});
                                            },
                                            [&] { at("field").set_active(false); }};
  // The way out that hides the field comes last, because each round begins by tapping it.
  for (const auto& leave : ways_out) {
    tap("field");
    EXPECT_TRUE(input().wants_text);
    leave();
    run_frames(1);
    EXPECT_FALSE(input().wants_text);
  }
}

// The view spans 260 to 460 upwards and shows two items of 100 at a time, with item 1 at the top.
// Content of 1000 less a view of 200 gives offsets from 0 to 800.
constexpr std::string_view list_of_ten = R"(
    list:
      Area: {size: [200, 200]}
      Layout: {flow: column}
      ScrollView: {}
      children:
        item$(n): {repeat: {n: {from: 1, to: 10}}, Area: {size: [0, 100]}, Button: {on_click: {call: note, argument: $(n)}}})";

TEST_F(Widgets, DragScrollsInsteadOfClickingAndGlidesOn) {
  show(list_of_ten);
  const ScrollView& view = widget<ScrollView>("list");
  stroke({{640, 300}, {643, 305}});
  EXPECT_THAT(take_calls(), ElementsAre("2"));

  stroke({{640, 300}, {640, 320}, {640, 340}}, 20);
  run_seconds(1);
  EXPECT_NEAR(view.offset(), 40, 0.5f);

  // Without a rest, these 60 pixels add to the earlier 40 and the remaining speed carries the list
  // past 150.
  stroke({{640, 300}, {640, 320}, {640, 340}, {640, 360}});
  run_frames(10);
  EXPECT_GT(view.offset(), 150);
  tap_pixel({640, 360});
  EXPECT_FALSE(view.gliding());
  EXPECT_THAT(take_calls(), IsEmpty());
}

TEST_F(Widgets, ScrolledOutWidgetsAreOutOfReachUntilBroughtIntoView) {
  show(list_of_ten);
  const ScrollView& view = widget<ScrollView>("list");
  EXPECT_FALSE(tap_point(at("item3")));
  EXPECT_EQ(widget_at({640, 210}), nullptr);
  // Scrolling goes just far enough. Item 7 ends at 700, so 700 - 200 = 500 brings it in at the
  // bottom; item 2 starts at 100 and comes in at the top.
  tap("item7");
  EXPECT_EQ(view.offset(), 500);
  tap("item2");
  EXPECT_EQ(view.offset(), 100);
  EXPECT_THAT(take_calls(), ElementsAre("7", "2"));

  input().feed_wheel(-100);
  settle_input();
  EXPECT_EQ(view.offset(), 800);
}

}  // namespace
}  // namespace lawn
