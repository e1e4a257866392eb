#pragma once

#include "projectiles/behaviour.h"

namespace lawn {

/// A shot that hurts the enemies it touches, as a rule for one of its hits each.
class StraightShot : public Projectile {
 protected:
  StraightShot(DamageKind kind, const ShotLook& look = {}, CollisionSet victims = heights::tall)
      : Projectile(look), kind_(kind), victims_(victims) {}

  virtual bool 判断_目标判断(const Unit& data) const { return is_enemy(data, victims_); }
  /// What it does to a unit that passes `判断_目标判断`.
  virtual void strike(Unit& victim) {
    spend_hit();
    wound(victim);
  }
  /// What it does at any other unit.
  virtual void pass(Unit& /*unit*/) {}

  /// Its damage, of its own kind.
  Hit blow() const { return {.damage = damage(), .kind = kind_}; }
  /// The blow, the flash and a sound.
  void wound(Unit& victim) const { wound(victim, blow()); }
  void wound(Unit& victim, const Hit& special) const {
    hit(object(), victim, special);
    play_random(音效_攻击);
  }

 private:
  void touch(Unit& unit) final { 判断_目标判断(unit) ? strike(unit) : pass(unit); }

  DamageKind kind_;
  CollisionSet victims_;
};

/// A fruit or a ball of qi that bursts into flame on its victim and on everyone near it in the row.
class FireShell : public StraightShot {
 protected:
  explicit FireShell(const ShotLook& look) : StraightShot({爆炸, 火焰, 直线弹药}, look) {}

  void strike(Unit& victim) override;

 private:
  bool 判断_目标判断_范围(const Unit& data) const;
};

}  // namespace lawn
