/*
 * Parses and computes an arithmetic text in one pass, with no tree in between. Each level of
 * precedence is a method that calls the next tighter one: sum, product, operand; for a bracket,
 * operand goes back to sum. They all eat characters from the front of the same view, so the order
 * of calls is the order of the text.
 */
#include "engine/content/expression.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace lawn {
namespace {

/// Recursive descent. A fault gives NaN, which then spoils the whole sum.
class Evaluator {
 public:
  Evaluator(std::string_view text, const NumberLookup& lookup) : rest_(text), lookup_(lookup) {}

  double whole() {
    const double value = sum();
    skip_blanks();
    // Text left over after a full sum, as in "1 2" or "3)", is a fault too.
    return rest_.empty() ? value : faulty;
  }

 private:
  static constexpr double faulty = std::numeric_limits<double>::quiet_NaN();

  double sum() {
    double value = product();
    while (const char sign = take("+-")) value += sign == '+' ? product() : -product();
    return value;
  }

  double product() {
    double value = operand();
    while (const char sign = take("*/%")) {
      const double other = operand();
      value = sign == '*' ? value * other : sign == '/' ? value / other : std::fmod(value, other);
    }
    return value;
  }

  double operand() {
    // The minus takes just the next operand, so "-7 % 4" is (-7) % 4, which fmod makes -3.
    if (take("-")) return -operand();
    if (take("(")) {
      const double value = sum();
      return take(")") ? value : faulty;
    }
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" +-*/%()"));
    rest_.remove_prefix(word.size());
    if (word.empty()) return faulty;
    if (word == "floor") return std::floor(operand());

    double number = 0;
    const char* end = word.data() + word.size();
    // A word is a number only if it parses to its last character; "2x" goes to the lookup as a
    // name.
    return std::from_chars(word.data(), end, number).ptr == end ? number : lookup_(word).value_or(faulty);
  }

  /// The next character if it is one of these, else 0.
  char take(std::string_view choices) {
    skip_blanks();
    if (rest_.empty() || choices.find(rest_.front()) == std::string_view::npos) return 0;
    const char taken = rest_.front();
    rest_.remove_prefix(1);
    return taken;
  }

  void skip_blanks() {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
  }

  std::string_view rest_;
  const NumberLookup& lookup_;
};

}  // namespace

std::optional<double> evaluate(std::string_view sum, const NumberLookup& lookup) {
  const double value = Evaluator(sum, lookup).whole();
  // This also catches a division by zero, which gives an infinity or NaN and not an exception.
  if (!std::isfinite(value)) return {};
  return value;
}

}  // namespace lawn
