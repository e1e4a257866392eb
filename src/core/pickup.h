#pragma once

#include "core/combat.h"
#include "core/unit.h"
#include "engine/content/template.h"

namespace lawn {

class SpriteRenderer;

/// Currency on the lawn. It falls from the sky and waits for the pointer, or hops out of a unit and collects itself.
class Pickup : public Component {
 public:
  bool 拾取状态 = false;
  int FIELD(阳光值);
  float FIELD(尺寸);  ///< Factor on its motion.
  float FIELD(X速度);
  float FIELD(Y速度);
  float FIELD(Y落点);
  bool FIELD(从天而降);
  Clips FIELD(音效_拾取);
  Ref<SpriteRenderer> FIELD(光芒);
  Ref<SpriteRenderer> FIELD(阳光内核);

  void start() override;
  void step() override;

  /// Pays its value, once, and sends it flying to its counter.
  void 拾取阳光();

 private:
  /// Whose currency it is.
  virtual int camp() const = 0;

  void fly_to_counter();
  void move();
  void fade();

  float 生命周期 = 4;
};

class Data_阳光 final : public Pickup {
 public:
  int FIELD(阵营);  ///< Any but 1 pays the second camp.

 private:
  int camp() const override { return 阵营 == 1 ? 1 : 2; }
};

class Data_脑子 final : public Pickup {
  int camp() const override { return 2; }
};

struct PickupDrop {
  Vec2 position{0, 0};
  int value = 25;
  int camp = 1;
  float landing_y = 0;
  float size = 1;  ///< Of its motion.
  float scale = 1.2f;
  bool from_sky = false;
};

/// Makes a sun or a brain. Null if the template is unset.
Pickup* drop_pickup(Template kind, const PickupDrop& drop);

struct SunDrop {
  int value = 25;
  float scale = 1.2f;  ///< Times the unit's size.
  Vec2 offset{0, 0};
  Template kind;  ///< The ordinary sun if unset.
};

/// A pickup for the unit's camp that hops out of the unit and lands at its feet.
Pickup* drop_sun(const Unit& unit, const SunDrop& drop);

}  // namespace lawn
