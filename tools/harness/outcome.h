#pragma once

#include <cstdint>
#include <string_view>

namespace lawn {

enum class Outcome { running, victory, defeat };

/// How the battle stands, going by the panel that the player sees.
Outcome battle_outcome();
std::string_view name_of(Outcome outcome);

/// A digest of the battle: its units, shots, currencies and wave, and the state of the random source.
std::uint64_t battle_hash();

}  // namespace lawn
