#pragma once

#include <filesystem>
#include <optional>

namespace lawn {

/// The seconds that an Ogg Vorbis file plays, read from its two ends without decoding. Nothing if it is no such file.
std::optional<float> ogg_length(const std::filesystem::path& file);

}  // namespace lawn
