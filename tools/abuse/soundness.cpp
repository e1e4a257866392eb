/*
 * Finds states that no sound game should reach, and reports them by throwing. Two checks look at a
 * single moment: one goes through the objects and units of the world, the other through the quads
 * of a freshly drawn picture. The watch for stuck units works over time instead, keeping a record
 * for each unit it has met. Between two looks, glances and frame events leave marks in that
 * record; a look weighs them, adds the time passed and clears them.
 */
#include "tools/abuse/soundness.h"

#include <stdexcept>

#include "core/battle.h"
#include "engine/base/format.h"
#include "engine/render/draw_list.h"

namespace lawn {
namespace {

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool finite(Color c) { return finite(Vec2{c.r, c.g}) && finite(Vec2{c.b, c.a}); }

bool is_finite(const Unit& unit) {
  const auto values = {unit.生命值_当前值,     unit.生命值_上限值, unit.防具_当前值,   unit.攻击_伤害值,
                       unit.攻击_间隔,         unit.移动_移动速度, unit.击退_击退距离, unit.判断_高度,
                       unit.属性修正_全局速度, unit.属性修正_尺寸};
  return std::ranges::all_of(values, [](float value) { return std::isfinite(value); });
}

bool is_finite(const Object& object) {
  const Unit* unit = object.tag == tag::unit ? object.get<Unit>() : nullptr;
  return finite(object.local_position) && finite(object.local_scale) && std::isfinite(object.local_rotation) &&
         (!unit || is_finite(*unit));
}

// A unit without an armature, a rig or a known animation counts as not playing to an end.
bool plays_to_an_end(const Unit& unit) {
  const Armature* armature = unit.Data_Arm;
  const Animation* playing = armature && armature->rig ? armature->rig->find_animation(armature->playing()) : nullptr;
  return playing && !playing->loops;
}

bool should_walk(const Unit& unit) {
  return unit.判断_移动型单位 && unit.移动_移动速度 > 0 && !unit.特征_无法移动 && !unit.判断_当前目标;
}

}  // namespace

void require_finite_world() {
  for (const auto& object : world().objects()) {
    if (is_finite(*object)) continue;
    const Name parent = object->parent() ? object->parent()->name : Name();
    throw std::runtime_error(fmt::format("{}/{} holds a number that is not finite", parent, object->name));
  }
}

void require_finite_picture() {
  static DrawList list;
  draw_world(list);
  for (const DrawList::Quad& quad : list.quads()) {
    if (finite(quad.corner) && finite(quad.across) && finite(quad.up) && finite(quad.tint)) continue;
    throw std::runtime_error("the picture holds a number that is not finite");
  }
}

// The listener keeps a reference to the record. That works because entries of a std::map stay in
// place and none is erased here, so a container that moves its entries would break it. It is
// attached only when the record is new, which avoids a second listener for the same unit.
StuckWatch::Sighting& StuckWatch::sighting_of(Unit& unit) {
  const auto [entry, is_new] = sightings_.try_emplace(unit.object().serial());
  Sighting& sighting = entry->second;
  if (is_new && unit.Data_Arm) unit.Data_Arm->listen(unit, [&sighting](Name) { sighting.sent_event = true; });
  return sighting;
}

void StuckWatch::glance() {
  for (Unit* unit : battle().Obj总单位集) {
    if (unit && unit->alive()) sighting_of(*unit).lived = true;
  }
}

void StuckWatch::look(float seconds) {
  longest_wait_ = 0;
  for (Unit* unit : battle().Obj总单位集) {
    if (!unit) continue;
    Sighting& last = sighting_of(*unit);
    const bool stirred = last.sent_event || last.position != unit->position() || last.state != unit->状态机_状态;
    // A dead unit owes whatever it does, while a living one owes only if nothing about it has
    // changed since the last look.
    const bool owes = !unit->alive() || (!stirred && (plays_to_an_end(*unit) || should_walk(*unit)));
    const bool fell_anew = !unit->alive() && last.lived;
    // Falling anew, or a speed of zero, sets the wait back to 0 and does not merely pause it. With
    // looks 5 seconds apart, a unit that owes throughout is reported at the eighth, when the sum
    // reaches 40.
    const float waited = owes && !fell_anew && unit->属性修正_全局速度 > 0 ? last.waited + seconds : 0;
    // The fields not named here fall back to false, which clears the marks of events and glances
    // for the next span. When no time has passed the record stays untouched, so those marks are
    // not lost.
    if (seconds > 0) last = {.position = unit->position(), .state = unit->状态机_状态, .waited = waited};

    longest_wait_ = std::max(longest_wait_, last.waited);
    if (last.waited < patience) continue;
    throw std::runtime_error(fmt::format("{} is stuck in \"{}\" at ({}, {}) with health {}", unit->标签, last.state,
                                         last.position.x, last.position.y, unit->生命值_当前值));
  }
}

}  // namespace lawn
