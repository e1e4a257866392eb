/*
 * Decides whom a seeker may act on and whether a candidate should replace its current target.
 * `passes` applies the fixed conditions of a TargetTest, while `prefers` weighs a candidate
 * against the target held; the header's `scan` makes that second choice for each unit its caller
 * accepts. Nothing here changes a unit.
 */
#include "core/targeting.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/object.h"

namespace lawn {
namespace {

bool in_camp(Camp camp, const Unit& seeker, const Unit& other) {
  // Same camp or not must match what is wanted, so the test is relative to the seeker.
  return camp == Camp::any || (other.判断_阵营 == seeker.判断_阵营) == (camp == Camp::own);
}

bool healthy(Health health, const Unit& unit) {
  return health == Health::any || (health == Health::above_zero ? unit.alive() : !unit.dying());
}

bool stands_on(Side side, float from_x, float facing, const Unit& other) {
  // Mirrored, so that ahead is always toward +x.
  const float sign = facing > 0 ? 1.0f : -1.0f;
  // Facing left, a seeker at 100 and a unit at 80 become -100 and -80, so the unit is ahead.
  const float seeker_x = sign * from_x;
  const float x = sign * other.position().x;
  switch (side) {
    case Side::ahead: return x >= seeker_x;
    case Side::strictly_ahead: return x > seeker_x;
    case Side::ahead_or_touching: return x >= seeker_x - other.判断_厚度;
    case Side::behind: return x < seeker_x - other.判断_厚度;
    case Side::behind_or_level: return x <= seeker_x - other.判断_厚度;
    case Side::any: break;
  }
  return true;
}

float toughness(const Unit& unit) { return unit.生命值_当前值 + unit.防具_当前值; }

}  // namespace

bool passes(const Unit& seeker, const Unit& other, const TargetTest& test) {
  // Most of a crowded row is the seeker's own camp, so that is asked first.
  if (!in_camp(test.camp, seeker, other) || !healthy(test.health, other)) return false;
  if (!test.heights.has(other.判断_碰撞类型) || std::abs(other.判断_行 - seeker.判断_行) > test.rows) return false;
  if (other.特性_无法被单位检测 && !test.hidden_too) return false;
  if (&other == &seeker && !test.self_too) return false;
  const Vec2 from = test.from ? *test.from : seeker.position();
  // Without a reach of its own, the test uses the seeker's scaled range.
  return stands_on(test.side, from.x, seeker.判断_当前方向, other) &&
         distance_to(from, other, test.measure) <= test.reach.value_or(reach_of(seeker));
}

float distance_to(Vec2 from, const Unit& other, Measure measure) {
  const Vec2 gap = other.position() - from;
  const bool straight = measure == Measure::to_centre || measure == Measure::to_edge;
  const bool to_edge = measure == Measure::to_edge || measure == Measure::x_to_edge;
  const float to_centre = straight ? std::sqrt(gap.x * gap.x + gap.y * gap.y) : std::abs(gap.x);
  // Negative once the point lies within the unit's thickness.
  return to_edge ? to_centre - other.判断_厚度 : to_centre;
}

float distance_to(const Unit& seeker, const Unit& other, Measure measure) {
  return distance_to(seeker.position(), other, measure);
}

bool stands_on(Side side, const Unit& seeker, const Unit& other) {
  return stands_on(side, seeker.position().x, seeker.判断_当前方向, other);
}

bool prefers(const Unit& seeker, const Unit& other, Pick pick) {
  const Unit* held = seeker.判断_当前目标.get();
  // For `last`, accepting every candidate leaves the final one as target.
  if (!held || held == &other || pick == Pick::first || pick == Pick::last) return true;
  // When just one of the two is an obstacle, the other wins, however near or tough the obstacle
  // is.
  if (pick != Pick::nearest && held->判断_障碍物 != other.判断_障碍物) return held->判断_障碍物;
  if (pick == Pick::toughest) return toughness(other) >= toughness(*held);
  return prefers_nearer(seeker, other, Measure::to_edge);
}

bool prefers_nearer(const Unit& seeker, const Unit& other, Measure measure) {
  const Unit* held = seeker.判断_当前目标.get();
  // Strictly less, so at equal distance the held target stays.
  return !held || held == &other || distance_to(seeker, other, measure) < distance_to(seeker, *held, measure);
}

}  // namespace lawn
