#pragma once

#include "core/unit.h"

namespace lawn {

/// Stretches a bolt from above the caster to the victim, and shows a spark where it lands. It does no damage.
void show_lightning(const Unit& caster, const Unit& victim, Template bolt, Template spark);

}  // namespace lawn
