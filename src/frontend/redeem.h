#pragma once

#include <string_view>

namespace lawn {

/// Grants what the settings promise for that code, if it is one: exactly, with no blank or letter case forgiven.
void redeem(std::string_view typed);

}  // namespace lawn
