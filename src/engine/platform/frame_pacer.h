#pragma once

namespace lawn {

/// Turns real time into whole logic frames. A slow device catches up a few frames at a time, and beyond that the game
/// slows down.
class FramePacer {
 public:
  static constexpr int most_frames_at_once = 4;

  /// How many frames to run now that this much time, measured in frames, has passed.
  int frames_due(double elapsed);

 private:
  double debt_ = 0;
};

}  // namespace lawn
