#include "core/keys.h"
#include "zombies/zombie.h"

namespace lawn {

/// Stops at a distance and keeps one enemy out of phase with its ray: helpless, and out of everyone else's reach.
class AI_Z射线僵尸ai final : public Zombie {
  static constexpr float phase_time = 2;

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    profile.state("attack", pace::attack).as(Role::barrage).sends("ATTACK").looping();
  }

  Anatomy anatomy() const override { return {.limbs = {limb::arm(), limb::head().hiding("Z头盔")}}; }

  void drop(const Piece& piece) override {
    if (piece.part != &Zombie::掉落物_头部 || !effects_off()) Zombie::drop(piece);
  }

  bool 判断_目标判断(const Unit& data) const override { return passes(unit(), data, within_bite_through_phase(data)); }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK") return fire();
    Zombie::响应_事件响应(event);
  }

  void fire() {
    play_random(音效_攻击);
    Unit* victim = target();
    if (!victim) return;
    if (!victim->判断_Boss) 输出::输出_状态(victim->object(), "Z射线", phase_time);
    flash(victim->object());
    输出::输出_伤害(object(), victim->object(), modified_damage(), {元素, 能量, 特殊弹药});
  }
};
REGISTER(AI_Z射线僵尸ai);

}  // namespace lawn
