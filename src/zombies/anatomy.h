#pragma once

#include <optional>
#include <vector>

#include "core/debris.h"
#include "core/profile.h"

namespace lawn {

class Zombie;

/// A lasting change to one slot of an armature.
struct SlotChange {
  Name slot;
  int display = -1;
  std::optional<Name> controller;  ///< The one animation that may still change the slot. Unset leaves that as it is.

  void apply(Armature& armature) const;
};

/// Hidden, whatever animation plays.
constexpr SlotChange gone(Name slot) { return {slot, -1, Name("null")}; }
/// Shows what is left of a limb. Only the death animation may change that.
constexpr SlotChange stump(Name slot, int display = 1) { return {slot, display, Name("death0")}; }

/// Something that falls off a zombie: the field that holds its template, and where it starts.
struct Piece {
  template <class Owner>
  Piece(Template Owner::*field, float height, float forward = 0)
      : part(static_cast<Template Zombie::*>(field)), from{.height = height, .forward = forward} {}

  Template Zombie::*part;
  PartDrop from;
  bool falls_again = false;  ///< Also when a restored run finds it gone already.
};

/// One rung of the ladder that a zombie goes down as it loses health.
struct Limb {
  enum class Sound { always, unless_restored, never };

  float share = 0;  ///< It is lost when this share of the health above the critical value is left.
  std::vector<SlotChange> slots;
  std::vector<Piece> pieces;
  Sound sound = Sound::always;

  /// The same limb, but lost at another share.
  Limb at(float other_share) const;
  /// The same limb, drawn on other slots.
  Limb on(std::vector<SlotChange> other_slots) const;
  /// The same limb, taking one more slot with it.
  Limb hiding(Name slot) const;
  /// The same limb, letting one more piece fall.
  Limb dropping(const Piece& piece) const;
  /// The same limb, but silent when a restored run finds it gone already.
  Limb quiet_when_restored() const;
};

/// The usual limbs, by the height from which they fall.
namespace limb {
Limb arm(float height = 0.6f);
/// An arm drawn in three slots, which comes off at the elbow.
Limb jointed_arm(float height, SlotChange upper_arm = {"右胳膊", 1});
Limb head(float height = 2);
}  // namespace limb

/// How a kind of zombie comes apart. Each step down raises its tier, `生命值_临界状态`, by one: first the two worn
/// looks of `scarred`, if it has them, then the limbs, then death. The defaults are the ordinary zombie's.
struct Anatomy {
  Name armour;   ///< A slot that shows the armour whole, worn and battered, and is hidden when that is spent.
  Name scarred;  ///< A slot whose three looks follow health both ways. Health in the lowest band brings the head back.
  std::vector<Limb> limbs = {limb::arm(), limb::head()};  ///< In the order in which they go; the head is last.
  float bleed = 30;                                       ///< Health lost a second without the head.
  bool armour_goes_with_head = !armour.empty();

  int first_limb_tier() const { return scarred.empty() ? 0 : 2; }
  int headless_tier() const { return first_limb_tier() + static_cast<int>(limbs.size()); }
  int dead_tier() const { return headless_tier() + 1; }

  void declare_slots(Profile& profile) const;
};

/// A heavyweight: its head shows its wounds and is all that it loses.
Anatomy scarred_brute(float head_height);

/// Lets a part fall off a unit, unless a restored run is only catching up with what the unit had lost.
Data_掉落物主属性* shed(const Unit& unit, Template part, const PartDrop& from);

/// A random place on a wreck for a fragment to start from.
PartDrop scattered(const Unit& unit);

/// Shows the wear of a unit's armour on a slot. True once, when the armour is spent.
bool wears_out(Unit& unit, Name slot);

}  // namespace lawn
