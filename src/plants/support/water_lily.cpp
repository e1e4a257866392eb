/*
 * Drives the plant from its list of riders. Each state update prunes that list, then picks
 * animation and thickness from what remains; destruction takes the water trait from those still
 * listed.
 */
#include "plants/support/water_lily.h"

#include "core/battle_state.h"

namespace lawn {

REGISTER(AI_睡莲ai);

void AI_睡莲ai::start() {
  if (!battle_state().沙盒模式) unit().特性_不能被铲掉 = true;
  Plant::start();
}

void AI_睡莲ai::on_destroy(DestroyCause /*cause*/) {
  for (const Ref<Unit>& rider : unit().承载单位) {
    if (rider && !rider->特性_天生可下水) rider->特性_可下水 = false;
  }
}

void AI_睡莲ai::describe(Profile& profile) const {
  Plant::describe(profile);
  profile.state("cz", pace::idle).looping();
  profile.state("cz_fz", pace::idle).looping();
  profile.sorting_offset = -25;
}

void AI_睡莲ai::行动_状态机() {
  // Must come first, since it drops dead references and the last rider is dereferenced below
  // unchecked.
  release_strays();
  const UnitList& riders = unit().承载单位;
  if (riders.empty()) {
    set_state("stand");
  } else {
    set_state(riders.back()->判断_体型 > 1 ? Name("cz_fz") : Name("cz"));
  }
  // A negative thickness puts it farther from a biter than its rider is.
  unit().判断_厚度 = riders.empty() ? 0.5f : -0.5f;
  face_forward();
}

void AI_睡莲ai::release_strays() {
  // A rider at distance 1 stays; one at 1.2 is set to height 0 and dropped.
  std::erase_if(unit().承载单位, [this](const Ref<Unit>& rider) {
    if (!rider) return true;
    if (distance_to(unit(), *rider, Measure::to_centre) <= 1) return false;
    rider->判断_高度 = 0;
    return true;
  });
}

}  // namespace lawn
