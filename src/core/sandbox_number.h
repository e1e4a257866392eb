#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/base/text.h"

namespace lawn {

/// A number typed into the sandbox. Its size is kept to where the battle's products and quotients of it stay finite.
inline std::optional<float> sandbox_number(std::string_view text) {
  constexpr float largest = 1e10f;
  constexpr float smallest = 1e-6f;
  const std::optional<float> typed = parse_float(text);
  if (!typed) return std::nullopt;
  return std::abs(*typed) < smallest ? 0 : std::clamp(*typed, -largest, largest);
}

}  // namespace lawn
