// The ordinary zombies, bare-headed or with something hard on top.

#include "zombies/zombie.h"

namespace lawn {

// Losing the arm and then the head is left to lose_limbs(); the class supplies the anatomy for it.
class AI_普通僵尸ai final : public Zombie {
  Anatomy anatomy() const override { return {.limbs = {limb::arm().quiet_when_restored(), limb::head()}}; }
};
REGISTER(AI_普通僵尸ai);

class AI_普通小鬼ai final : public Zombie {
  Anatomy anatomy() const override { return {.limbs = {limb::arm(0.25f), limb::head(1.1f)}}; }
};
REGISTER(AI_普通小鬼ai);

class AI_路障僵尸ai final : public Zombie, public DamageReceiver {
  Template FIELD(掉落物_路障);
  Clips FIELD(音效_路障);

  // Names the armour and no limbs, so the limbs stay as Anatomy has them by default. The name must
  // not be empty, or check_armour() would never ask whether the armour has worn out.
  Anatomy anatomy() const override { return {.armour = "路障"}; }
  void lose_armour() override { break_off(掉落物_路障, {.height = 2.4f}); }
  // The clip plays while armoured() still holds, so a bare head makes no clang.
  void 事件响应_伤害(const Damage& hit) override { clang_on_armour(hit, 音效_路障); }
};
REGISTER(AI_路障僵尸ai);

class AI_铁桶僵尸ai final : public Zombie, public DamageReceiver {
  Template FIELD(掉落物_铁桶);
  Clips FIELD(音效_铁桶);

  Anatomy anatomy() const override { return {.armour = "铁桶"}; }
  void lose_armour() override { break_off(掉落物_铁桶, {.height = 2.4f}); }
  void 事件响应_伤害(const Damage& hit) override { clang_on_armour(hit, 音效_铁桶); }
};
REGISTER(AI_铁桶僵尸ai);

/// Taller than the others, and quicker to bleed out.
class AI_橄榄球僵尸ai final : public Zombie, public DamageReceiver {
  Template FIELD(掉落物_头盔);
  Clips FIELD(音效_头盔);

  Anatomy anatomy() const override {
    // Once the head is gone, bleed() takes 60 times battle_dt() from its health: a step of 0.1
    // costs 6 points.
    return {.armour = "头盔", .limbs = {limb::jointed_arm(0.9f, stump("右胳膊")), limb::head(2.4f)}, .bleed = 60};
  }
  void lose_armour() override { break_off(掉落物_头盔, {.height = 2.9f}); }
  void 事件响应_伤害(const Damage& hit) override { clang_on_armour(hit, 音效_头盔); }
};
REGISTER(AI_橄榄球僵尸ai);

}  // namespace lawn
