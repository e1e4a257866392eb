/*
 * Holds the one texture limit shared by the whole program, initially 0.
 */
#include "engine/render/texture.h"

namespace lawn {
namespace {

int current_limit = 0;

}  // namespace

void set_texture_limit(int level) { current_limit = level; }

int texture_limit() { return current_limit; }

}  // namespace lawn
