/*
 * Moves units between rows, either as a dodge or through an effect object that waits and then
 * walks its unit over. Both pick a row by probing for cells above and below, and both approach it
 * a little in each frame. The effect has no clock of its own: it drains the unit's `状态_大蒜`, the
 * same field in which the dodge keeps its stage.
 */
#include "core/lanes.h"

#include "core/battle.h"
#include "core/cell_data.h"
#include "engine/content/required_template.h"

namespace lawn {
namespace {

const RequiredTemplate lane_change("Tx_特效_大蒜换行");

constexpr float feet_below_cell = 0.8f;

// The dodge keeps its stage in 状态_大蒜.
constexpr float dodging_up = 1;
constexpr float dodging_down = 2;
constexpr float dodge_top = 4.5f;
constexpr float dodge_bottom = -8;

}  // namespace

float pick_lane(Vec2 from) {
  std::vector<float> lanes;
  for (const float reach : {3.0f, -2.0f}) {
    if (const Object* cell = cell_at(from + Vec2{0, reach})) lanes.push_back(cell->position().y - feet_below_cell);
  }
  const float* lane = random_item(lanes);
  return lane ? *lane : from.y;
}

void approach_lane(Object& unit, float lane_y) {
  const float dt = battle_dt();
  Vec2 position = unit.position();
  for (const float direction : {1.0f, -1.0f}) {
    // The upward pass can overshoot, and the downward pass then mends it. With dt 0.1 and a lane
    // 0.05 above, the unit rises 0.5, is 0.45 too high, drops 0.5 and snaps, being within 0.4.
    if ((lane_y - position.y) * direction <= 0) continue;
    position.y += direction * 5 * dt;
    if (std::abs(lane_y - position.y) <= 4 * dt) position.y = lane_y;
  }
  unit.set_position(position);
}

void dodge_shots(Unit& unit) {
  Object& object = unit.object();
  const float lane_y = pick_lane(unit.position());
  const float jump = unit.判断_前进方向 * unit.属性修正_尺寸 * unit.移动_移动速度 * 2;
  const auto change_lane = [&unit] { start_lane_change(lane_change, unit, unit.position().x); };

  if (unit.position().y < dodge_top && unit.状态_大蒜 == dodging_up) {
    object.translate({0, jump});
    change_lane();
    approach_lane(object, lane_y);
  }
  // This stands between the two branches so that a unit that reaches the top turns round in the
  // same call.
  if (unit.position().y >= dodge_top) unit.状态_大蒜 = dodging_down;
  if (unit.position().y > dodge_bottom && unit.状态_大蒜 == dodging_down) {
    change_lane();
    object.translate({0, -jump});
    approach_lane(object, lane_y);
  }
}

void TX_大蒜换行::start() { 目标Y = pick_lane(object().position()); }

void TX_大蒜换行::step() {
  constexpr float clock_rate = 0.4f;
  constexpr float end_of_wait = 0.3f;

  Unit* unit = 目标;
  if (!unit) return object().destroy();
  if (unit->状态_大蒜 <= 0) {
    unit->object().layer = layer::unregistered;
    return object().destroy();
  }
  unit->状态_大蒜 -= clock_rate * battle_dt();
  // From a value of 1 the wait lasts (1 - 0.3) / 0.4 = 1.75 seconds, which leaves 0.75 seconds for
  // the walk.
  if (unit->状态_大蒜 > end_of_wait) return;
  if (unit->状态_大蒜晕眩 > 0) set_off(*unit);
  if (unit->alive() && unit->状态_大蒜 > 0) approach_lane(unit->object(), 目标Y);
}

void TX_大蒜换行::set_off(Unit& unit) const {
  unit.状态_大蒜晕眩 = 0;
  if (unit.object().position() != 位置) {
    // A zero timer skips the walk in this step and ends the effect in the next.
    unit.状态_大蒜 = 0;
    return;
  }
  play_random(音效_大蒜);
  leave_row(unit);
}

REGISTER(TX_大蒜换行);

TX_大蒜换行* start_lane_change(Template effect, Unit& unit, float x) {
  const Vec2 position = unit.object().position();
  // `start` probes from the effect's own position, so `x` chooses the column and the unit's y the
  // rows.
  auto* change = instantiate<TX_大蒜换行>(effect, {x, position.y});
  if (!change) return nullptr;
  change->目标 = unit;
  change->位置 = position;
  return change;
}

}  // namespace lawn
