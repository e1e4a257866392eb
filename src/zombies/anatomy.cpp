/*
 * Describes what a body loses as it is damaged, and drops the lost parts. A Limb holds a share,
 * slot changes, pieces and a sound; the chained methods return altered copies, so a preset can be
 * varied without touching it. declare_slots() must cover each display that those changes may later
 * set.
 */
#include "zombies/anatomy.h"

#include "core/wear.h"
#include "zombies/zombie.h"

namespace lawn {

void SlotChange::apply(Armature& armature) const {
  armature.set_display(slot, display);
  if (controller) armature.set_controller(slot, *controller);
}

Limb Limb::at(float other_share) const { return {other_share, slots, pieces, sound}; }

// Replaces the whole slot list, where hiding() adds to it, so call on() before hiding() or the
// hidden slot is lost.
Limb Limb::on(std::vector<SlotChange> other_slots) const { return {share, std::move(other_slots), pieces, sound}; }

Limb Limb::hiding(Name slot) const {
  Limb result = *this;
  result.slots.push_back(gone(slot));
  return result;
}

Limb Limb::dropping(const Piece& piece) const {
  Limb result = *this;
  result.pieces.push_back(piece);
  return result;
}

Limb Limb::quiet_when_restored() const { return {share, slots, pieces, Sound::unless_restored}; }

Limb limb::arm(float height) {
  return {.share = 0.5f, .slots = {stump("右手")}, .pieces = {{&Zombie::掉落物_胳膊, height}}};
}

Limb limb::jointed_arm(float height, SlotChange upper_arm) {
  return arm(height).on({upper_arm, gone("右小胳膊"), gone("右手")});
}

Limb limb::head(float height) {
  return {.slots = {gone("头部"), gone("嘴")}, .pieces = {{&Zombie::掉落物_头部, height}}};
}

void Anatomy::declare_slots(Profile& profile) const {
  for (const Limb& limb : limbs) {
    // Displays count from 0, so display 2 asks for 3. A negative one shows nothing and is raised
    // to 0, which still asks for 1.
    for (const SlotChange& change : limb.slots) profile.slot(change.slot, std::max(change.display, 0) + 1);
  }
  for (const Name slot : {armour, scarred}) {
    if (!slot.empty()) profile.slot(slot, 3);
  }
}

Anatomy scarred_brute(float head_height) {
  return {.scarred = "头部", .limbs = {limb::head(head_height).on({{"头部", -1}, gone("嘴")})}, .bleed = 60};
}

// Gives null for a unit with 无尽创建 set, so callers must check before using the result.
Data_掉落物主属性* shed(const Unit& unit, Template part, const PartDrop& from) {
  return unit.无尽创建 ? nullptr : drop_part(unit, part, from);
}

PartDrop scattered(const Unit& unit) {
  const float sideways = random_float(-1.5f, 1.5f);
  return {.height = random_float(1, 2), .forward = sideways * unit.判断_当前方向};
}

bool wears_out(Unit& unit, Name slot) {
  bool spent = false;
  // The callback writes to the local flag, which stays false if no stage is reported; display -1
  // hides the slot once the armour is gone.
  wear_down_armour(unit, [&](int stage) {
    spent = stage == armour_gone;
    unit.Data_Arm->set_display(slot, spent ? -1 : stage);
  });
  return spent;
}

}  // namespace lawn
