#pragma once

#include <optional>
#include <string_view>

namespace lawn {

/// The whole text as a number, blanks around it aside. Nothing if it is not one, is not finite or does not fit.
std::optional<int> parse_int(std::string_view text);
std::optional<float> parse_float(std::string_view text);
std::optional<double> parse_double(std::string_view text);

/// Writes one line to the diagnostic log.
void log_line(std::string_view line);

}  // namespace lawn
