// The lobs that reach one unit only.

#include "projectiles/small_lobs.h"

#include "core/effects.h"
#include "core/overlay.h"

namespace lawn {
namespace {

/// Too small to splash or to leave a splat.
class Morsel : public Lob {
 protected:
  using Lob::Lob;

  // The base strike comes first because it still needs object() as the source of the hit.
  void strike(Unit& victim) override {
    Lob::strike(victim);
    object().destroy();
  }

 private:
  // Coming down on bare ground reaches no strike(), so the removal has to happen here as well.
  void on_landing() override { object().destroy(); }
  bool splashes() const override { return false; }
};

/// A corn kernel.
class BAI_玉米投手子弹ai final : public Morsel {
 public:
  BAI_玉米投手子弹ai() : Morsel({.spin = 150}) {}
};
REGISTER(BAI_玉米投手子弹ai);

/// A pat of butter, which stuns.
class BAI_玉米投手子弹1ai final : public Morsel {
 public:
  Template FIELD(物体_BUFF);

  BAI_玉米投手子弹1ai() : Morsel({.look = {.flight = "zd1_stand", .death = "zd1_death"}, .spin = 60}) {}

 private:
  // The damage lands before the checks, so a boss or an immune unit is still hurt and only escapes
  // the stun and its overlay.
  void strike(Unit& victim) override {
    Morsel::strike(victim);
    if (victim.特性_非实体单位 || victim.特性_免疫负面效果 || victim.判断_Boss) return;
    输出::输出_状态(victim.object(), "眩晕", 5);
    attach_overlay(物体_BUFF, victim, victim.stature() * 2);
  }
};
REGISTER(BAI_玉米投手子弹1ai);

}  // namespace

REGISTER(BAI_小弟芽子弹ai);

bool BAI_小弟芽子弹ai::判断_目标判断_碰撞(const Unit& data) const {
  return is_ally(data, heights::any) && level_with(data, 1) && within(data, 1.5f);
}

// Half the default gravity makes for a slower arc. The target is tested at the new height, before
// land() can set it to 0.
void BAI_小弟芽子弹ai::fly() {
  rise_and_fall(30);
  if (on_target()) stop();
  land();
  spin(600);
  move();
}

// A landing ends the flight too, so the ally is tested again: a miss gives no status but still
// plays the sound and the effect.
void BAI_小弟芽子弹ai::end_flight() {
  play_random(音效_攻击);
  if (on_target()) give_status(*target(), {.status = "小弟芽BUFF", .seconds = 5, .overlay = 物体_BUFF});
  spawn_effect(物体_特效, object().position());
  object().destroy();
}

}  // namespace lawn
