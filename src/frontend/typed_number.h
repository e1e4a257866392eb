#pragma once

#include <optional>
#include <string_view>

#include "engine/base/text.h"

namespace lawn {

/// A typed decimal number without its fraction. Nothing if it is no finite number or does not fit.
inline std::optional<int> parse_truncated(std::string_view text) {
  // A whole number is read as it stands, since a float would round a long one.
  const std::optional<float> number = parse_float(text);
  if (!number) return std::nullopt;
  if (const auto whole = parse_int(text)) return whole;
  constexpr float limit = 2147483648.0f;
  return *number > -limit && *number < limit ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

}  // namespace lawn
