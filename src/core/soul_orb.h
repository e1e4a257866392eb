#pragma once

#include "core/unit.h"

namespace lawn {

/// A soul on its way to the plant that will keep it.
class SoulOrb : public Component {
 public:
  Ref<Component> 目标;  ///< The plant's behaviour, a `SoulKeeper`.
  Template FIELD(物体_特效);
  Clips FIELD(音效_灵魂);
  float 强度 = 0;
  float FIELD(speed, 4);

  void step() override;

 protected:
  explicit SoulOrb(float capacity) : capacity_(capacity) {}

 private:
  void arrive(const Unit& owner);

  float capacity_;
};

/// Frees a soul for the behaviour `owner`. The orb takes its first step at once.
SoulOrb* release_soul(Template orb, Vec2 from, Component& owner, float strength);

}  // namespace lawn
