#pragma once

#include <utility>

#include "core/battle.h"
#include "core/battle_state.h"

namespace lawn {

/// Enters a piece of scenery in the list of its authored row, and a second time in that of all units. It happens once,
/// and never in the sandbox.
inline void enlist(Unit& scenery) {
  if (battle_state().沙盒模式 || std::exchange(scenery.单位集刷新, true)) return;
  battle().Obj总单位集.emplace_back(scenery);
  battle().单位集_添加(scenery.判断_行, scenery);
}

}  // namespace lawn
