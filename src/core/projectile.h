#pragma once

#include <optional>

#include "core/unit.h"
#include "engine/content/template.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

namespace lawn {

/// The attribute record of every projectile. The launcher fills it, and the projectile's behaviour flies by it.
/// By itself it only runs the lifetime and the antics of dream shots.
class Data_子弹主属性 final : public Component, public TriggerListener {
 public:
  Ref<Armature> FIELD(Data_Arm);
  Ref<BoxCollider> Data_Col;
  Sprite FIELD(图标);           ///< Shown by a mortar that is loaded with this shot.
  float 碰撞_碰撞箱上位置 = 0;  ///< The x from which the next physics step sweeps the box.
  float 碰撞_碰撞箱厚度 = 0;    ///< The box's own width.
  float FIELD(生命周期, -1);    ///< Battle seconds left; unlimited if not positive.
  float FIELD(生命值_上限值);   ///< Hits at launch.
  float FIELD(生命值_当前值);   ///< Hits left.
  Vec2 FIELD(移动_方向);
  float FIELD(移动_移动速度);
  float FIELD(移动_高度速度);
  float FIELD(攻击_伤害值);
  Ref<Unit> 判断_当前目标;
  float FIELD(判断_当前方向);  ///< Which way a lob spins.
  float FIELD(判断_高度);      ///< Of the picture. The object itself stays on the ground.
  float FIELD(判断_速度倍率);  ///< Time factor of a lob's rise and fall.
  int FIELD(判断_阵营);
  int FIELD(判断_行);
  bool FIELD(特性_双倍抗性);  ///< Its victims apply their resistances twice.
  float FIELD(下落速度, 4);   ///< In the level where the plants' shots sink.
  bool 无眩晕 = false;
  bool 高级转折 = false;

  // A dream shot makes the friendly pea plants that it passes fire, and circles a frog.
  bool 胆小菇之梦 = false;
  bool 圆周运动 = false;
  float FIELD(radius, 3);
  float FIELD(angle);
  float FIELD(speed, 50);  ///< Degrees a second.
  Vec2 原始位置{0, 0};     ///< The orbit's centre, or where a root puts the plant that it grabs.

  void start() override;
  void step() override;
  void on_trigger_enter(Object& other) override;

  /// Whether a dream shot acts on this unit.
  bool 判断_目标判断_增殖(const Unit& data) const;

  bool flying() const { return 生命值_当前值 > 0; }
  /// Turns the picture so that its nose points along a direction of the world.
  void point_picture(Vec2 direction) const;
  /// Makes `plant` fire a dream shot from beside this one, ahead (1) or behind (-1).
  void fire_dream_shot(const Unit& plant, Template kind, float side) const;

 private:
  void age();
  void sink();
  void orbit();
  void orbit_along(int axis, Vec2 arm);
  void relay_through(const Unit& plant) const;
};

/// What a launcher hands to a projectile. Whatever is left out comes from the launcher, or stays as authored.
struct ShotValues {
  float damage = 0;
  std::optional<Vec2> offset;     ///< From the launcher. By default one step ahead of a unit, or right at a shot.
  std::optional<Vec2> position;   ///< In place of an offset.
  std::optional<Vec2> direction;  ///< By default the way that the launcher faces.
  float speed = 0;
  std::optional<float> height;
  float hits = 1;
  bool keep_max_hits = false;  ///< Leaves the template's maximum, from which the roguelike bonus counts.
  std::optional<float> lifetime;
  bool keep_row = false;      ///< Leaves the template's row.
  std::optional<Vec2> scale;  ///< By default the launcher's size, mirrored as it faces.
};

/// Makes a projectile of the launcher's camp and row. Null if the template is unset.
Data_子弹主属性* launch(const Unit& shooter, Template kind, const ShotValues& values);
Data_子弹主属性* launch(const Data_子弹主属性& parent, Template kind, const ShotValues& values);

/// Hears from a child's `Data_子弹动画结束`.
class AnimationListener {
 public:
  virtual void 动画开始() {}
  virtual void 动画结束() {}

 protected:
  ~AnimationListener() = default;
};

}  // namespace lawn
