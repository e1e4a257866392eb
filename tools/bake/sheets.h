#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lawn {

/// One sprite to be painted. Lengths are SVG units.
struct SpriteJob {
  std::string id;
  std::string svg;
  std::string where;
  double resolution;        ///< pixels a unit
  std::vector<double> box;  ///< x, y, width, height; empty to trim to the ink
  bool own_sheet;           ///< it is shown without the others, so should load without them
};

/// Paints the sprites onto PNG sheets named `stem`.N.png and gives the lines of the index that describe them.
std::string bake_sheets(const std::vector<SpriteJob>& jobs, const std::filesystem::path& folder,
                        const std::string& stem);

}  // namespace lawn
