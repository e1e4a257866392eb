/*
 * Queues messages and shows the front one for 12 seconds on a sheet at the bottom of the screen,
 * with advance() keeping the time and draw() painting it.
 */
#include "engine/platform/notice_banner.h"

#include "engine/render/draw_list.h"
#include "engine/render/font.h"

namespace lawn {
namespace {

constexpr float seconds_a_message = 12;
constexpr float fade_seconds = 0.5f;

// It is laid out for a screen of this height, and scaled.
constexpr float design_height = 720;
constexpr float margin = 20;
constexpr float rim = 3;
constexpr TextStyle style{.size = 26, .wrap_width = 840, .align = TextAlign::center};
constexpr Color ink{0.2f, 0.14f, 0.12f};
constexpr Color paper{0.99f, 0.95f, 0.86f};

}  // namespace

void NoticeBanner::post(std::string message) { messages_.push_back(std::move(message)); }

void NoticeBanner::advance(float seconds) {
  if (messages_.empty()) return;
  seconds_shown_ += seconds;
  if (seconds_shown_ < seconds_a_message) return;
  messages_.pop_front();
  // The next message gets its full time, however far this one overran.
  seconds_shown_ = 0;
}

void NoticeBanner::draw(DrawList& list) const {
  if (messages_.empty()) return;
  const TextLayout text = layout_text(messages_.front(), style);
  // The lower edge lies one margin above the screen's: text 60 high gives a sheet from 20 to 120.
  const Rect sheet = Rect::around({0, 2 * margin + text.size.y / 2}, text.size + 2 * margin);
  const Affine place = Affine::from({list.screen().x / 2, 0}, 0, Vec2(list.screen().y / design_height));
  // Full until the last half second: at 11.75 s it is 0.25 / 0.5 = 0.5.
  const Color fade{.a = std::min(1.0f, (seconds_a_message - seconds_shown_) / fade_seconds)};
  // Larger and drawn first, so that it shows as a rim around the paper.
  list.image({}, {sheet.min - rim, sheet.max + rim}, place, ink * fade);
  list.image({}, sheet, place, paper * fade);
  list.text(text, {sheet.min.x + margin, sheet.max.y - margin}, place, ink * fade);
}

}  // namespace lawn
