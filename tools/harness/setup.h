#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace lawn {

class Store;

/// The two sides of the first separator. Throws if there is none.
std::pair<std::string_view, std::string_view> split_at(std::string_view text, char separator);
/// Stores "KEY=VALUE" as an int, a float or a text, whichever the value reads as first.
void assign_key(Store& store, std::string_view assignment);

}  // namespace lawn
