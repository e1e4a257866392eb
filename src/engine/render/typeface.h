#pragma once

#include <SDL_ttf.h>

#include <memory>

namespace lawn {

using Typeface = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

/// Opens the game's font at a size in pixels. Throws if it is missing.
Typeface open_typeface(bool bold, int pixels);

}  // namespace lawn
