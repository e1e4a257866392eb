// Fires that stay on the lawn. They spend no hits, so their lifetime ends them.

#include "core/battle_state.h"
#include "projectiles/straight_shot.h"

namespace lawn {
namespace {

class Flame : public StraightShot {
 protected:
  Flame() : StraightShot({元素, 火焰, 范围伤害}, {}, heights::above_ground) {}

  void physics_step() override {
    armature().set_time_scale(0.5f);
    StraightShot::physics_step();
  }

  void burn(Unit& victim, float amount) const {
    hit(object(), victim, through_shields(amount, blow().kind));
    thaw(victim);
  }
};

/// A burning patch, which hurts each enemy once as it comes in.
class BAI_豌豆燃烧子弹ai final : public Flame {
  bool 判断_目标判断(const Unit& data) const override { return Flame::判断_目标判断(data) && within(data, 1.5f); }
  void strike(Unit& victim) override { burn(victim, damage()); }
};
REGISTER(BAI_豌豆燃烧子弹ai);

/// A creeping firestorm. Its box is on for one step in each period, so everyone inside makes a fresh contact.
class BAI_焰皇花子弹ai final : public Flame {
 public:
  float FIELD(攻击间隔);
  float FIELD(攻击间隔_上限, 0.5f);

 private:
  static constexpr float core_radius = 2;

  void start() override {
    if (battle_state().无尽模式4 && shot().高级转折) shot().移动_方向 = {-shot().移动_方向.x, 0};
    Flame::start();
  }

  void physics_step() override {
    Flame::physics_step();
    const bool pulse = 攻击间隔 >= 攻击间隔_上限;
    攻击间隔 = pulse ? 0 : 攻击间隔 + step_time();
    shot().Data_Col->set_enabled(pulse);
  }

  void strike(Unit& victim) override {
    const bool in_core = glm::distance(object().position(), victim.object().position()) <= core_radius;
    burn(victim, in_core ? damage() : damage() * 0.5f);
  }
};
REGISTER(BAI_焰皇花子弹ai);

}  // namespace
}  // namespace lawn
