#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace lawn {

/// Gives the number that a name stands for, if any.
using NumberLookup = std::function<std::optional<double>(std::string_view name)>;

/// Works out a sum of numbers, names, `+ - * / %`, brackets and `floor(...)`. Nothing if it is faulty or not finite.
std::optional<double> evaluate(std::string_view sum, const NumberLookup& lookup);

}  // namespace lawn
