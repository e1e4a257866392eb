#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "engine/base/text.h"

namespace lawn {

/// A typed decimal number without its fraction. Nothing if it is no finite number or does not fit.
inline std::optional<int> parse_truncated(std::string_view text) {
  // A double holds every int exactly, and enough of the fraction to cut it off in the right place.
  const std::optional<double> number = parse_double(text);
  if (!number) return std::nullopt;
  const double whole = std::trunc(*number);
  constexpr double beyond = 2147483648.0;
  return whole >= -beyond && whole < beyond ? std::optional(static_cast<int>(whole)) : std::nullopt;
}

}  // namespace lawn
