#pragma once

#include "core/battle.h"
#include "core/hit.h"
#include "core/projectile.h"
#include "core/targeting.h"

namespace lawn {

class Drawable;

/// The animations of a projectile, and how it goes when it is spent.
struct ShotLook {
  Name flight = "zd_stand";
  Name death = "zd_death";  ///< Without one it vanishes at once.
  Name end_event = "DEATH";
  float death_speed = 1;
  bool tumbles = false;  ///< Its picture turns at random, so that no two splats look alike.
};

/// The frame of every projectile behaviour. In each physics step it places the picture, flies, and stretches the box
/// over the way flown; when its hits are spent it ends its flight, once. Its animations ignore the game speed.
class Projectile : public Component, public TriggerListener {
 public:
  Ref<Data_子弹主属性> Data_主属性;  ///< The record on the same object.
  Clips FIELD(音效_攻击);
  bool 命中 = false;  ///< The end of its flight has been dealt with.

  void wake() override;
  void start() override;
  void check(Checker& checker) const override;
  void on_trigger_enter(Object& other) final;

 protected:
  explicit Projectile(const ShotLook& look) : look_(look) {}

  void physics_step() override;
  /// One step of its motion, while it has hits left.
  virtual void fly() { move(); }
  /// Meets a unit of any camp, while it has hits left.
  virtual void touch(Unit& /*unit*/) {}
  /// By default it plays its death.
  virtual void end_flight();
  virtual void 响应_事件响应(Name event);
  virtual Drawable& picture() const;

  Data_子弹主属性& shot() const { return *Data_主属性; }
  Armature& armature() const { return *shot().Data_Arm; }
  ShotLook& look() { return look_; }
  float damage() const { return shot().攻击_伤害值; }
  Unit* target() const { return shot().判断_当前目标; }
  /// The battle time that passes in a physics step.
  static float step_time() { return physics_time() * game_speed(); }

  void move() const;
  /// Turns the picture forward, by that many degrees a second.
  void spin(float rate) const;
  void spend_hit() const { shot().生命值_当前值 -= 1; }
  void stop() const { shot().生命值_当前值 = 0; }

  /// Alive, not hidden from shots, and of one of those collision types.
  bool is_enemy(const Unit& unit, CollisionSet types) const;
  bool is_ally(const Unit& unit, CollisionSet types) const;
  /// Whether the unit's near edge is that close, along x.
  bool within(const Unit& unit, float reach) const;
  int rows_from(const Unit& unit) const { return std::abs(unit.判断_行 - shot().判断_行); }
  /// Whether the shot's height is between the unit's feet and `margin` above its head.
  bool level_with(const Unit& unit, float margin) const;
  /// Whether the unit is an ally that sets peas alight.
  bool 判断_目标判断_火焰附着(const Unit& data) const { return data.特性_点燃豌豆 && is_ally(data, heights::tall); }

 private:
  void sweep() const;

  ShotLook look_;
};

/// Whether the unit has armour that absorbs hits.
inline bool armoured(const Unit& unit) { return unit.防具_当前值 > 0 && !unit.防具_名称.empty(); }
inline bool blocks_piercing(const Unit& unit) {
  return unit.特性_穿透抵挡 || (armoured(unit) && unit.防具_特性_穿透抵挡);
}

/// Chills a unit, with one of the sounds if it was not chilled yet.
void chill(Unit& unit, const Clips& sounds, float seconds = 5);

}  // namespace lawn
