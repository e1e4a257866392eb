/*
 * Waits, then plays "cz", whose "CZ" event fixes a new target size; later frames of that state
 * swell the mushroom up to it at a steady rate.
 */
#include "plants/growth.h"

#include <algorithm>

#include "core/battle.h"

namespace lawn {

void Growth::declare_growth(Profile& profile) { profile.state("cz", pace::idle).sends("CZ").until("CZ_END"); }

void Growth::ripen(float seconds) {
  if (成长时间 > 0) 成长时间 -= seconds;
}

void Growth::grow_when_due(Unit& mushroom) const {
  constexpr float swelling_per_second = 2;
  Name& state = mushroom.状态机_状态;
  float& size = mushroom.属性修正_尺寸;
  if (state == "stand") {
    if (成长层数 < most_growths && 成长时间 <= 0) state = "cz";
  } else if (state == "cz" && 开始成长 && size < 成长体型) {
    size = std::min(size + swelling_per_second * battle_dt(), 成长体型);
  }
}

bool Growth::grows_on(Name event, Unit& mushroom) {
  constexpr float size_factor = 1.3f;
  if (event == "CZ_END") mushroom.判断_碰撞类型 = 地面;
  if (event != "CZ") return false;
  play_random(音效_长大);
  成长层数 = std::min(成长层数 + 1, most_growths);
  成长时间 = seconds_to_grow;
  开始成长 = true;
  // Measured from the present size, so growths compound: size 1 goes to 1.3, then to 1.69.
  成长体型 = mushroom.属性修正_尺寸 * size_factor;
  return true;
}

}  // namespace lawn
