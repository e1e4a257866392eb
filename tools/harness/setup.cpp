/*
 * Cuts command-line text in two at a separator, and uses that cut to put typed values into the
 * store.
 */
#include "tools/harness/setup.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/store/store.h"

namespace lawn {

std::pair<std::string_view, std::string_view> split_at(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) throw std::invalid_argument(fmt::format("expected a '{}' in {}", separator, text));
  return {text.substr(0, at), text.substr(at + 1)};
}

void assign_key(Store& store, std::string_view assignment) {
  // Only the first '=' cuts, so "a=b=c" stores the text "b=c" under "a".
  const auto [key, value] = split_at(assignment, '=');
  // The int goes first because a whole number would read as a float too.
  if (const auto whole = parse_int(value)) return store.set_int(Name(key), *whole);
  if (const auto real = parse_float(value)) return store.set_float(Name(key), *real);
  store.set_string(Name(key), value);
}

}  // namespace lawn
