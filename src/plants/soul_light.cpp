#include "plants/soul_light.h"

#include <algorithm>

#include "core/battle.h"

namespace lawn {

bool SoulLight::thrive_on_infusion(Unit& ghost) {
  if (ghost.状态_灵魂充盈 <= 0) return false;
  refill_soul();
  // Nothing resets the modifiers in a pause, so this would pile up.
  if (game_speed() > 0) ghost.属性修正_全局速度 *= 1.5f;
  return true;
}

void SoulLight::flicker(Unit& ghost) {
  if (灵魂 >= measures_.full) {
    透明度 = 1;
  } else {
    const bool faint = 灵魂 <= measures_.low;
    const float least = faint ? 0.2f : measures_.dimmest;
    const float most = faint ? 0.5f : 1;
    透明度 += (measures_.full - 灵魂) * 0.5f * 透明速率 * battle_dt();
    if (透明度 < least) 透明速率 = 1;
    if (透明度 > most) 透明速率 = -1;
    透明度 = std::clamp(透明度, least, most);
  }
  ghost.状态_透明度 = 透明度;
}

}  // namespace lawn
