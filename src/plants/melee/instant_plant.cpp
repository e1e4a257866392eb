/*
 * Runs a plant that acts once: it starts in "attack", whose "ATTACK" event calls the virtual
 * attack(), and "ATTACK_END" leads on to "death".
 */
#include "plants/melee/instant_plant.h"

namespace lawn {

void InstantPlant::describe(Profile& profile) const {
  Plant::describe(profile);
  profile.first_state = "attack";
  profile.state("attack", pace::attack).sends("ATTACK").until("ATTACK_END", "death");
  death_state(profile);
}

void InstantPlant::行动_生命值检测() {
  if (unit().alive()) return;
  if (state() == "sj") return object().destroy();
  set_state("death");
}

void InstantPlant::响应_事件响应(Name event) {
  if (event == "ATTACK") attack();
  Plant::响应_事件响应(event);
}

TargetTest InstantPlant::blast_area() {
  return {.heights = heights::above_ground, .side = Side::any, .measure = Measure::x_to_edge, .rows = any_row};
}

State& InstantPlant::death_state(Profile& profile) {
  return profile.state("death", pace::plain.between(1.3f, 1.4f)).sends("DEATH").sorted_by(1000);
}

Gathering InstantPlant::rows_outward() const {
  // The order of the offsets sets the order of the victims: from row 3 it goes 3, 4, 2, 5, 1 and
  // onward.
  return gather_rows(row(), {0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6});
}

}  // namespace lawn
