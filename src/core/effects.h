#pragma once

#include "engine/content/template.h"

namespace lawn {

class Armature;

/// An animation shown above the units, until it sends "DEATH".
class AnimatedEffect : public Component {
 public:
  Ref<Armature> FIELD(Data_Arm);
  Name FIELD(动画);

  void start() override;
  void step() override;
  void check(Checker& checker) const override;

 protected:
  static constexpr int above_units = 1000;

  explicit AnimatedEffect(int sorting_offset = above_units) : sorting_offset_(sorting_offset) {}

  /// Plays the animation and listens to it.
  void play();
  virtual void finish() { object().destroy(); }

 private:
  int sorting_offset_;
};

/// A one-shot effect that follows nobody.
class TX_动画特效 final : public AnimatedEffect {};

/// Makes an effect at a place. Null if the template is unset.
Object* spawn_effect(Template effect, Vec2 position, float scale = 1);

/// Draws an effect at the size that the sandbox's panel asks for, if it asks for one.
void apply_sandbox_size(Object& effect);

bool on_water(Vec2 position);
/// The sound and the spray of something falling into water.
void splash(Vec2 position, float scale);
/// The splash of a prop or a fragment, if it is on water. It is then gone. Returns whether it sank.
bool sink_if_on_water(Object& object, float size = 1);

}  // namespace lawn
