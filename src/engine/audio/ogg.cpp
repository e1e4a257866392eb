#include "engine/audio/ogg.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace lawn {
namespace {

constexpr std::streamoff longest_page = 65307;
constexpr std::streamoff first_page = 58;

/// The little-endian number that lies `offset` bytes after the last `mark`; 0 if there is none.
std::uint64_t number_after(std::string_view bytes, std::string_view mark, std::size_t offset, std::size_t size) {
  const std::size_t start = bytes.rfind(mark);
  if (start == bytes.npos || start + offset + size > bytes.size()) return 0;
  std::uint64_t number = 0;
  for (std::size_t i = size; i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[start + offset + i]);
  return number;
}

std::string read(std::ifstream& stream, std::streamoff start, std::streamoff size) {
  std::string bytes(static_cast<std::size_t>(size), '\0');
  stream.seekg(start).read(bytes.data(), size);
  return bytes;
}

}  // namespace

std::optional<float> ogg_length(const std::filesystem::path& file) {
  using namespace std::string_view_literals;
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  const std::streamoff size = stream.tellg();
  if (size < first_page) return std::nullopt;

  // The first page states the sample rate; every page states how many samples have gone by at its end.
  const std::streamoff tail = std::min(size, longest_page);
  const std::uint64_t rate = number_after(read(stream, 0, first_page), "\1vorbis"sv, 12, 4);
  const std::uint64_t samples = number_after(read(stream, size - tail, tail), "OggS\0"sv, 6, 8);
  if (rate == 0 || samples == 0) return std::nullopt;
  return static_cast<float>(samples) / static_cast<float>(rate);
}

}  // namespace lawn
