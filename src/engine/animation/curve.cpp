/*
 * Parses a curve from text and evaluates it at a phase. `parse` collects the keys and the wave
 * word by word, then gives each key a phase, then fits the slopes, which need those phases. After
 * that the keys are never empty and their phases strictly rise, and both `at` and `step_at` count
 * on it. Malformed text yields no curve at all.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/base/math.h"

namespace lawn {
namespace {

// Outside the 0 to 1 that an author may write, so it cannot be mistaken for a real phase.
constexpr float unset_phase = -1;
// In the order of `Ease`, as `add_key` casts the position found.
constexpr std::array<std::string_view, 6> ease_names = {"smooth", "lin", "in", "out", "back", "jump"};

/// Cuts off and gives what follows the mark; nothing if the word has no such mark.
std::optional<std::string_view> take_suffix(std::string_view& word, char mark) {
  const std::size_t at = word.find(mark);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view suffix = word.substr(at + 1);
  word = word.substr(0, at);
  return suffix;
}

}  // namespace

std::optional<float> parse_number(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text, so "3px" is refused. `from_chars` also accepts "inf" and
  // "nan", hence the last test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The words are views into `text`, which must outlive them. Runs of spaces yield no empty words.
std::vector<std::string_view> split_words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::string_view rest = take_suffix(text, ' ').value_or("");
    if (!text.empty()) words.push_back(text);
    text = rest;
  }
  return words;
}

std::optional<Curve> Curve::parse(std::string_view text, float rest) {
  Curve curve;
  bool in_wave = false;
  for (const std::string_view word : split_words(text)) {
    if (word == "wave") {
      in_wave = true;
    } else if (!(in_wave ? curve.set_wave(word) : curve.add_key(word))) {
      return std::nullopt;
    }
  }
  // One key at the rest value makes a constant, about which the wave can swing.
  if (curve.keys_.empty()) curve.keys_.push_back({0, rest});
  if (!curve.spread_phases()) return std::nullopt;
  curve.fit_slopes();
  return curve;
}

bool Curve::add_key(std::string_view word) {
  // The ease is written last and must be cut off first, or "8@.4/out" would leave ".4/out" as the
  // phase.
  const auto ease = std::ranges::find(ease_names, take_suffix(word, '/').value_or("smooth"));
  const auto phase_text = take_suffix(word, '@');
  const auto phase = phase_text ? parse_number(*phase_text) : unset_phase;
  const auto value = parse_number(word);
  if (ease == ease_names.end() || !phase || !value || (phase_text && (*phase < 0 || *phase > 1))) return false;
  keys_.push_back({*phase, *value, static_cast<Ease>(ease - ease_names.begin())});
  return true;
}

bool Curve::set_wave(std::string_view word) {
  if (word.starts_with('x')) {
    // An unreadable count becomes 0 and is refused together with zero and negative ones.
    wave_cycles_ = parse_number(word.substr(1)).value_or(0);
    return wave_cycles_ > 0;
  }
  // Comes before the size, because it also trims the lag off `word`.
  const auto lag = parse_number(take_suffix(word, '@').value_or("0"));
  const auto size = parse_number(word);
  wave_lag_ = lag.value_or(0);
  wave_size_ = size.value_or(0);
  return lag && size;
}

bool Curve::spread_phases() {
  if (keys_.front().phase == unset_phase) keys_.front().phase = 0;
  if (keys_.back().phase == unset_phase) keys_.back().phase = 1;
  for (auto key = keys_.begin() + 1; key != keys_.end(); ++key) {
    // The last key has a phase by now, so this always finds one.
    const auto timed = std::find_if(key, keys_.end(), [](const Key& other) { return other.phase != unset_phase; });
    const float previous = (key - 1)->phase;
    // Takes an even step toward the next timed key. For "0 1 2 3" the second key gets 0 + 1/3, and
    // the third 1/3 + (2/3)/2 = 2/3.
    if (key != timed) key->phase = previous + (timed->phase - previous) / static_cast<float>(timed - key + 1);
    // Equal phases would make the slopes and `keyed_at` divide by zero.
    if (key->phase <= previous) return false;
  }
  return true;
}

/// The harmonic mean of the slopes on either side, which flows through a key without ever overshooting one.
void Curve::fit_slopes() {
  const auto slope = [](const Key& from, const Key& to) { return (to.value - from.value) / (to.phase - from.phase); };
  for (std::size_t i = 1; i + 1 < keys_.size(); ++i) {
    const float before = slope(keys_[i - 1], keys_[i]);
    const float after = slope(keys_[i], keys_[i + 1]);
    // At a peak, a dip or a flat stretch the slope stays 0, as it does at both ends. Slopes of 2
    // and 6 on either side give 24 / 8 = 3.
    if (before * after > 0) keys_[i].slope = 2 * before * after / (before + after);
  }
}

float Curve::keyed_at(float phase) const {
  // Before the first key its value holds, and from the last key on that one's does.
  const auto to = std::ranges::find_if(keys_, [phase](const Key& key) { return key.phase > phase; });
  if (to == keys_.begin()) return to->value;
  const Key& from = *(to - 1);
  if (to == keys_.end()) return from.value;

  const float span = to->phase - from.phase;
  const float rise = to->value - from.value;
  const float t = (phase - from.phase) / span;
  const float u = 1 - t;
  switch (to->ease) {
    // A cubic Hermite curve: it leaves `from` and reaches `to` at their fitted slopes, so
    // adjoining smooth pieces meet without a kink.
    case Ease::smooth: return from.value + rise * t * t * (3 - 2 * t) + span * t * u * (from.slope * u - to->slope * t);
    case Ease::lin: return from.value + rise * t;
    case Ease::in: return from.value + rise * t * t;
    case Ease::out: return to->value - rise * u * u;
    case Ease::back: return to->value - rise * u * u * (3 * u - 2);  // overshoots by an eighth
    case Ease::jump: break;
  }
  return from.value;
}

float Curve::at(float phase) const {
  const float value = keyed_at(phase);
  // The lag counts in cycles, not in phase: with x2, a lag of .25 delays the wave by an eighth of
  // the phase.
  return wave_size_ == 0 ? value : value + wave_size_ * std::sin(2 * pi * (wave_cycles_ * phase - wave_lag_));
}

float Curve::step_at(float phase) const {
  // Starting at the second key means that a phase before the first still gives the first value.
  // Eases and the wave play no part.
  const auto next = std::find_if(keys_.begin() + 1, keys_.end(), [phase](const Key& key) { return key.phase > phase; });
  return (next - 1)->value;
}

}  // namespace lawn
