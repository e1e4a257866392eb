#pragma once

#include <deque>
#include <string>

namespace lawn {

class DrawList;

/// Tells the player about trouble with the saves: one message after another, over whatever scene is showing.
class NoticeBanner {
 public:
  void post(std::string message);
  void advance(float seconds);
  /// Draws in pixels.
  void draw(DrawList& list) const;

 private:
  std::deque<std::string> messages_;
  float seconds_shown_ = 0;
};

}  // namespace lawn
