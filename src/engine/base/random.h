#pragma once

#include <cstdint>

namespace lawn {

/// A small seedable generator that gives the same numbers on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  /// Uniform between the two bounds, both included.
  float real(float from, float to) {
    constexpr float largest = (1 << 24) - 1;
    const float t = static_cast<float>(next() >> 40) / largest;
    return from * (1 - t) + to * t;
  }

  /// Uniform from `from` toward `to`, which is excluded. Equal bounds give that value.
  int integer(int from, int to) {
    const std::int64_t span = std::int64_t{to} - from;
    const auto count = static_cast<std::uint64_t>(span < 0 ? -span : span);
    const auto offset = static_cast<std::int64_t>((next() >> 32) * count >> 32);
    return static_cast<int>(span < 0 ? from - offset : from + offset);
  }

  std::uint64_t state() const { return state_; }

 private:
  /// SplitMix64.
  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15u;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace lawn
