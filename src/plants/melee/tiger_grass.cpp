/*
 * Holds a target on either side, and on the attack event hurts the neighbours in a wider area
 * ahead. The target starts the swing and, outside experimental mode, sets the facing; the victims
 * are picked afresh. The search for a target also refreshes the statuses that depend on nearby
 * allies.
 */
#include "plants/melee/tiger_grass.h"

#include "core/hit.h"
#include "core/keys.h"

namespace lawn {

TargetTest AI_野虎草ai::area() const {
  return {.health = Health::above_critical, .side = Side::any, .measure = Measure::to_edge, .rows = 1};
}

void AI_野虎草ai::行动_状态机() {
  const bool turns_itself = !experimental();
  if (turns_itself) {
    drop_invalid_target();
  } else if (target() && !判断_实验模式_目标判断1(*target())) {
    // area() accepts both sides, but in this mode the plant does not turn by itself, so a narrower
    // test releases the target.
    drop_target();
  }
  consider_attack();
  fill_interval();
  if (state() == "stand") drop_invalid_target();
  give_up_banned_attack();
  // Comes last, so a target dropped above turns the plant forward in the same frame.
  if (turns_itself) face_target(facing());
}

void AI_野虎草ai::行动_目标集判断() {
  if (row() == 0) return;
  look_for_target();
  if (experimental()) impress_allies();
  unit().状态_野虎草BUFF = admired() ? 1 : 0;
}

// The interval is never emptied: it only delays the first swipe.
void AI_野虎草ai::attack() {
  play_random(音效_攻击);
  for (Unit& victim : neighbours()) {
    if (!判断_目标判断_范围(victim)) continue;
    const float damage = heavy_blow_factor(victim) * modified_damage();
    hit(object(), victim, through_shields(damage, slash_kind));
  }
}

bool AI_野虎草ai::判断_实验模式_目标判断1(const Unit& data) const {
  return passes(unit(), data, {.measure = Measure::to_edge, .rows = 1});
}

bool AI_野虎草ai::判断_目标判断_范围(const Unit& data) const {
  return in_wider_area(data, 1.1f, Measure::to_edge) && stands_on(Side::ahead_or_touching, unit(), data);
}

bool AI_野虎草ai::判断_目标判断_雄性(const Unit& data) const {
  const TargetTest beside_it{.camp = Camp::own,
                             .heights = heights::any,
                             .side = Side::any,
                             .measure = Measure::x_to_centre,
                             .reach = 4 * size(),
                             .rows = 1};
  // The reach grows with the plant: at size 1.5 it is 6, measured to the ally's centre.
  return !data.特性_非实体单位 && !data.种植判断_底座 && passes(unit(), data, beside_it);
}

void AI_野虎草ai::impress_allies() const {
  for (Unit& ally : gather_row(row())) {
    if (判断_目标判断_BUFF(ally)) ally.状态_胆怯 = 1;
  }
  // The test would also admit the plant's own row. Leaving out offset 0 keeps the two effects on
  // separate rows.
  for (Unit& ally : gather_rows(row(), {1, -1})) {
    if (判断_目标判断_BUFF2(ally)) ally.状态_精力充沛 = 1;
  }
}

bool AI_野虎草ai::admired() const {
  int females = 0;
  int males = 0;
  for (const Unit& ally : neighbours()) {
    if (!判断_目标判断_雄性(ally)) continue;
    if (ally.判断_雌性) ++females;
    if (ally.判断_雄性) ++males;
  }
  // A tie is not enough, so with nobody near, 0 against 0, the status is cleared.
  return females > males;
}

REGISTER(AI_野虎草ai);

}  // namespace lawn
