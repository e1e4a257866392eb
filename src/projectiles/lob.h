#pragma once

#include "projectiles/behaviour.h"

namespace lawn {

/// A projectile whose picture rises and falls under gravity while its object moves along the ground.
class ArcingShot : public Projectile {
 protected:
  using Projectile::Projectile;

  void rise_and_fall(float gravity = 60) const;
  /// Ends its flight if it has reached the ground. Returns whether it has.
  bool land() const;
};

/// A thrown shot. It deals nothing until its flight ends, on the unit that it was aimed at, on one in its way or on the
/// ground; then it strikes that unit and splashes three rows. Its count of hits makes no difference.
class Lob : public ArcingShot {
 public:
  bool 重判定 = false;    ///< It has come low enough to look again at the units that it already overlaps.
  bool 投掷阻挡 = false;  ///< What it came down on takes the splash out of it.

 protected:
  struct Style {
    ShotLook look;
    float spin = 600;  ///< Degrees a second.
    DamageKind hit{钝伤, 物理, 投掷弹药};
    DamageKind splash{钝伤, 物理, 范围伤害};
    CollisionSet victims = heights::above_ground;  ///< Whom it stays aimed at, and whom it splashes.
    int splash_rows = 1;                           ///< By how much a splashed unit's row may differ.
  };

  Lob() : Lob(Style{}) {}
  explicit Lob(const Style& style) : ArcingShot(style.look), style_(style) {}

  void fly() override;
  void touch(Unit& unit) override;
  void end_flight() override;
  virtual void on_landing() {}
  /// What it does to the unit that it came down on.
  virtual void strike(Unit& victim);
  /// What it does to each unit that passes `判断_目标判断`.
  virtual void spatter(Unit& victim);
  virtual bool splashes() const { return !投掷阻挡; }

  /// Whether it has come down on that unit.
  bool 判断_目标判断_碰撞(const Unit& data) const;
  /// Whether that unit is still worth aiming at.
  bool 判断_目标判断_存活(const Unit& data) const { return is_enemy(data, style_.victims); }
  /// Whom it splashes. Its target is left out even if it was missed.
  virtual bool 判断_目标判断(const Unit& data) const { return &data != target() && in_splash(data); }
  bool in_splash(const Unit& unit) const;

  /// Ends its flight on its target, or lets go of one that is lost.
  void watch_target() const;
  /// An aimed lob passes over everyone but those who block throws.
  bool passes_over(const Unit& unit) const { return target() && !unit.特性_投掷阻挡; }
  void roll_on() const;

 private:
  Style style_;
};

}  // namespace lawn
