#pragma once

#include "engine/animation/rig.h"

namespace lawn {

/// Builds a rig from its entry and its drawing. Nothing if it has no drawing, like the rigs that are only extended.
std::optional<Rig> read_rig(Name name, const Node& entry, Loader& loader);

/// Reads one member of a rig's `animations`, for bones that are already in place.
Animation read_animation(const Node& authored, const Node& siblings, const Rig& rig, Loader& loader);

/// The index of a bone, or -1.
int find_bone(const std::vector<Bone>& bones, Name name);

}  // namespace lawn
