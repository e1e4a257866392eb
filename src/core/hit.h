#pragma once

#include <optional>

#include "core/combat.h"
#include "core/unit.h"

namespace lawn {

/// The armours that a hit treats specially. Only the wearer's armour traits count, not the points it has left.
enum class Armour { none, front, front_or_partial, front_partial_or_barefoot, any };

bool wears(const Unit& unit, Armour armour);

/// One blow. Armour that it does not name takes the damage before the body does. Against armour that it both strikes
/// and pierces, armour and body each take the full damage.
struct Hit {
  float damage = 0;
  DamageKind kind;
  Armour strikes = Armour::none;  ///< Gets the damage by itself first.
  Armour pierces = Armour::none;  ///< Is ignored by the blow at the body.
  bool flashes = true;
};

/// `attacker` is a unit's object or a projectile's.
void hit(Object& attacker, Unit& victim, const Hit& blow);

/// Whether a hit is of a kind that rings on something hard: a blow or a shot, but no bite, beam or blast.
bool clangs(const Damage& hit);

/// A status, with the overlay that shows it, if it has one.
struct StatusGift {
  Name status;
  float seconds = 0;
  Template overlay;
  std::optional<float> height;  ///< Of the overlay above the unit's feet. By default its middle.
};

/// Starts or extends a status. The overlay is made only when the status starts, so a unit never has two.
void give_status(Unit& target, const StatusGift& gift);

/// Fire ends a chill, and a freeze with it.
void thaw(Unit& unit);

}  // namespace lawn
