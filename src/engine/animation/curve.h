#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace lawn {

/// A value that changes as a phase goes from 0 to 1: keys, and perhaps a sine wave on top of them.
class Curve {
 public:
  /// Reads `VALUE[@PHASE][/EASE]... [wave SIZE[@LAG] [xCYCLES]]`, such as "0 -12@.3 8@.4/out 0". Nothing if it is
  /// malformed. Keys without a phase are spread evenly; with no keys the wave is about `rest`.
  static std::optional<Curve> parse(std::string_view text, float rest);

  float at(float phase) const;
  /// The value of the last key reached, for what cannot be blended.
  float step_at(float phase) const;

 private:
  /// How a key is approached.
  enum class Ease { smooth, lin, in, out, back, jump };

  struct Key {
    float phase;
    float value;
    Ease ease = Ease::smooth;
    float slope = 0;
  };

  bool add_key(std::string_view word);
  bool set_wave(std::string_view word);
  bool spread_phases();
  void fit_slopes();
  float keyed_at(float phase) const;

  std::vector<Key> keys_;
  float wave_size_ = 0;
  float wave_lag_ = 0;
  float wave_cycles_ = 1;
};

/// Nothing unless the whole text is a number.
std::optional<float> parse_number(std::string_view text);
std::vector<std::string_view> split_words(std::string_view text);

}  // namespace lawn
