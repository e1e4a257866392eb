#pragma once

#include <string>

namespace lawn {

/// Where sprites and clips are looked for. They are kept once found, so change these before any content is loaded.
struct AssetFolders {
  std::string baked_art;
  std::string sound;
};

/// At first, those that ship with the game.
AssetFolders& asset_folders();

}  // namespace lawn
