/*
 * Lets fmt print a Name as its text, string specs such as widths included.
 */
#pragma once

#include <fmt/format.h>

#include "engine/base/name.h"

template <>
struct fmt::formatter<lawn::Name> : fmt::formatter<fmt::string_view> {
  template <class Context>
  auto format(lawn::Name name, Context& context) const {
    return fmt::formatter<fmt::string_view>::format(name.c_str(), context);
  }
};
