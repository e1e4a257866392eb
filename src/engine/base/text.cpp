/*
 * Turns text into numbers through one template that the three public parsers share, and writes log
 * lines to stderr.
 */
#include "engine/base/text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace lawn {
namespace {

template <class T>
std::optional<T> parse(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
  // from_chars takes no leading plus, so one is dropped; "+-5" keeps its plus and is thus refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Leftover characters refuse the whole text, so "12px" yields nothing rather than 12.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return {};
  return value;
}

}  // namespace

std::optional<int> parse_int(std::string_view text) { return parse<int>(text); }
std::optional<float> parse_float(std::string_view text) { return parse<float>(text); }
std::optional<double> parse_double(std::string_view text) { return parse<double>(text); }

void log_line(std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }

}  // namespace lawn
