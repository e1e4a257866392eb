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

inline constexpr DamageKind bite_kind{切割, 物理, 啃食近战};
inline constexpr DamageKind slash_kind{切割, 物理, 常规近战};
inline constexpr DamageKind stab_kind{刺穿, 物理, 常规近战};
inline constexpr DamageKind blow_kind{钝伤, 物理, 常规近战};
inline constexpr DamageKind explosion_kind{爆炸, 物理, 范围伤害};
inline constexpr DamageKind lightning_kind{元素, 闪电, 特殊弹药};

/// A blow that front-only armour takes in full and does not stop.
inline Hit through_shields(float damage, DamageKind kind) {
  return {.damage = damage, .kind = kind, .strikes = Armour::front, .pierces = Armour::front};
}

/// The same for all armour that leaves a gap, as fumes, fire and lightning find one.
inline Hit round_armour(float damage, DamageKind kind) {
  return {.damage = damage, .kind = kind, .strikes = Armour::front_or_partial, .pierces = Armour::front_or_partial};
}

/// A blast, of which any armour and the body each take the full damage.
inline Hit explosion(float damage) {
  return {.damage = damage, .kind = explosion_kind, .strikes = Armour::any, .pierces = Armour::any};
}

/// `attacker` is a unit's object or a projectile's.
void hit(Object& attacker, Unit& victim, const Hit& blow);

/// Whether a hit is of a kind that rings on something hard: a blow or a shot, but no bite, beam or blast.
bool clangs(const Damage& hit);

/// Whether an attacker is behind its victim, or level with it.
bool stands_behind(const Object& attacker, const Unit& victim);

/// Whether a unit is of a man's size or less.
inline bool is_small(const Unit& unit) { return unit.判断_体型 <= 1; }
/// The factor on a heavy blow, which is half as hard again on the small.
inline float heavy_blow_factor(const Unit& victim) { return is_small(victim) ? 1.5f : 1.0f; }
/// Whether pollen, a bang or a shock can stop a unit.
inline bool can_be_dazed(const Unit& unit) { return !unit.判断_Boss && !unit.判断_机械 && !unit.特性_免疫负面效果; }

inline bool poisonable(const Unit& unit) { return unit.判断_生物 && !unit.特性_免疫负面效果; }

/// Whether a unit is loose enough to be pushed about, and of a build no larger than that.
inline bool can_be_shoved(const Unit& unit, int largest = 2) {
  return unit.判断_体型 <= largest && unit.移动_移动速度 > 0 && !unit.特性_免疫负面效果;
}

/// Pushes a unit the way that the pusher faces, unless it is being pushed farther already.
void shove(const Unit& pusher, Unit& victim, float distance);

/// A status, with the overlay that shows it, if it has one.
struct StatusGift {
  Name status;
  float seconds = 0;
  Template overlay;
  std::optional<float> height;  ///< Of the overlay above the unit's feet. By default its middle.
};

/// Starts or extends a status. The overlay is made only when the status starts, so a unit never has two.
void give_status(Unit& target, const StatusGift& gift);

/// Holds a unit fast in a block of ice.
void encase_in_ice(Unit& unit, float seconds, Template overlay);

/// Fire ends a chill, and a freeze with it.
void thaw(Unit& unit);

}  // namespace lawn
