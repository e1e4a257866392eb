#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace lawn {

int FramePacer::frames_due(double elapsed) {
  // One frame is due over a span of more than one frame's debt. So on a 60 Hz display a refresh that is a little early
  // or late still gets exactly one, and motion stays even.
  constexpr double earliest_first = 0.4;
  constexpr double head_start = 0.2;
  debt_ = std::min<double>(debt_ + elapsed, most_frames_at_once);
  const int frames = debt_ < earliest_first ? 0 : std::max(1, static_cast<int>(debt_ + head_start));
  debt_ -= frames;
  return frames;
}

}  // namespace lawn
