/*
 * Checks the pieces between the operating system and the game: frame pacing, the translation of
 * SDL events into pointer input, and the strict reading of web addresses and screen sizes. No
 * window is opened; the tests feed plain numbers, events and strings.
 */
#include <SDL.h>

#include "engine/platform/frame_pacer.h"
#include "engine/platform/input_bridge.h"
#include "engine/platform/system_services.h"
#include "engine/platform/window.h"
#include "tests/support/engine_test.h"

namespace lawn {
namespace {

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplay) {
  for (const int refresh_rate : {20, 30, 50, 60, 75, 120, 144, 1000}) {
    FramePacer pacer;
    int frames = 0;
    // The argument is the time since the last call, in game frames. At 144 Hz it is about 0.417,
    // and 1440 calls add up to 600.
    for (int i = 0; i < refresh_rate * 10; ++i) frames += pacer.frames_due(60.0 / refresh_rate);
    EXPECT_NEAR(frames, 600, 1) << refresh_rate;
  }
}

TEST(FramePacer, RidesOutJitterAndForgivesAStall) {
  FramePacer pacer;
  EXPECT_EQ(pacer.frames_due(3600), FramePacer::most_frames_at_once);
  // The rest of the stall must be forgotten, or these calls would return more than 1. Steps of 0.7
  // and 1.3 both count as a single frame.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(pacer.frames_due(i % 2 ? 1.3 : 0.7), 1);
}

TEST(InputBridge, TheFirstFingerIsThePointerInPixelsFromTheBottomLeft) {
  Input input;
  InputBridge bridge(input);
  bridge.resize({400, 300}, {800, 600});
  const auto touch = [&](Uint32 type, SDL_FingerID finger, float x) {
    bridge.feed({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = 0.25f}});
    input.begin_frame();
  };
  touch(SDL_FINGERDOWN, 7, 0.5f);
  touch(SDL_FINGERDOWN, 8, 0.9f);
  // The second finger neither moves the pointer nor releases it when lifted.
  touch(SDL_FINGERUP, 8, 0.9f);
  EXPECT_TRUE(input.pointer_held());
  // SDL measures from the top, so 0.25 down a height of 600 is 450 from the bottom.
  EXPECT_EQ(input.pointer(), Vec2(400, 450));
  touch(SDL_FINGERUP, 7, 0.25f);
  EXPECT_TRUE(input.pointer_released());
  EXPECT_EQ(input.pointer(), Vec2(200, 450));

  bridge.feed({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 225}});
  input.begin_frame();
  // 225 points down are 450 pixels, which leaves 150 from the bottom.
  EXPECT_EQ(input.pointer(), Vec2(200, 150)) << "the mouse counts in points, two pixels each here";
}

TEST(SystemServices, OnlyWebPagesAreOpened) {
  EXPECT_TRUE(is_web_address("https://example.org/a?b=c"));
  // Refuses other schemes, bare paths, anything shaped like a command-line option, and spaces.
  for (const char* address : {"", "file:///etc/passwd", "/bin/sh", "-x https://example.org", "http://a b"}) {
    EXPECT_FALSE(is_web_address(address)) << address;
  }
}

TEST(Window, SizesAreReadStrictly) {
  EXPECT_EQ(parse_screen_size("2560x1080"), Vec2(2560, 1080));
  for (const char* text : {"", "800", "800x", "0x600", "-8x6", "800x600x2", "99999x600"}) {
    EXPECT_THROW(parse_screen_size(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace lawn
