/*
 * Carries out two ways of serving one's own camp. A giver whose interval is full looks for one
 * ally to set it off and then serves all that qualify, while a bean feeds its row when its
 * animation sends "ATTACK".
 */
#include "plants/support/allies.h"

namespace lawn {

bool is_ally(const Unit& plant, const Unit& other, const AllyTest& test) {
  return passes(plant, other,
                {.camp = Camp::own,
                 .heights = heights::any,
                 .side = test.side,
                 .measure = test.measure,
                 .reach = test.reach,
                 .rows = test.rows,
                 .hidden_too = test.hidden_too,
                 .self_too = test.self_too});
}

void Giver::行动_目标集判断() {
  if (ready()) scan_for_target(audience(), Pick::first);
}

void Giver::attack() {
  reset_interval(0.1f);
  // Tests everyone afresh and never looks at the target, so the gift still goes out if the ally
  // that set it off is gone by now.
  for (Unit& other : audience()) {
    if (判断_目标判断_范围(other)) give(other);
  }
}

void Healer::describe(Profile& profile) const {
  Giver::describe(profile);
  profile.sorting_offset = over_cellmates;
}

void Bean::describe(Profile& profile) const {
  profile.state("stand", pace::idle).sends("ATTACK").sends("DEATH");
  profile.sorting_offset = over_cellmates;
}

bool Bean::判断_目标判断(const Unit& data) const {
  return suits(data) && is_ally(unit(), data, {.measure = Measure::to_edge, .hidden_too = true, .self_too = true});
}

void Bean::响应_事件响应(Name event) {
  if (event == "ATTACK") {
    play_random(音效_攻击);
    for (Unit& other : gather_row(row())) {
      if (判断_目标判断(other)) feed(other);
    }
  }
  Plant::响应_事件响应(event);
}

void Bean::nourish(Unit& ally) { ally.heal(1000); }

}  // namespace lawn
