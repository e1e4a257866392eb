#pragma once

#include "zombies/zombie.h"

namespace lawn {

/// A point on the ground, and a height above it.
struct Aim {
  Vec2 ground{0, 0};
  float height = 0;
};

/// How one kind of a boss's shots flies.
struct AimedShot {
  float damage_factor = 1;
  float speed = 0;
  float height = 0;  ///< At its start.
  std::optional<float> lifetime;
};

/// What the bosses share: they are hit through proxies, shoot across the rows and call up zombies.
class Boss : public Zombie {
 protected:
  /// Stand level with the rows that the boss covers and last, or stand on the boss itself and expire.
  enum class Proxies { lasting, fleeting };

  Anatomy anatomy() const override { return {.limbs = {}}; }
  /// Any enemy ahead that is above the ground, in any row and at any distance.
  bool 判断_目标判断(const Unit& data) const override;

  /// Makes one hit proxy for each row that lies between 1 and 6 units above the boss.
  void place_proxies(Proxies kind);
  static Aim aim_at(const Unit& victim) { return {victim.position(), victim.判断_高度}; }
  /// Fires a shot that reaches the aim's height just as it reaches its point.
  void launch_aimed(Template kind, Vec2 muzzle, const Aim& aim, const AimedShot& flight);
  /// Calls up zombies, each at `offset` from a random cell near the boss.
  void summon(int count, Vec2 offset);

 private:
  Template FIELD(物体_伤害判断);
  Template FIELD(特效_召唤);
  std::vector<Template> FIELD(召唤僵尸);
  Clips FIELD(音效_召唤);
};

}  // namespace lawn
