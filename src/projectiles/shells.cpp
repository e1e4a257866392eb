// Straight shots that explode.

#include "core/keys.h"
#include "core/rows.h"
#include "projectiles/straight_shot.h"

namespace lawn {

bool FireShell::判断_目标判断_范围(const Unit& data) const {
  return 判断_目标判断(data) && within(data, 2.5f) && rows_from(data) == 0;
}

// A front shield is damaged on its own first, and the blow that follows pierces it, so shield and
// body both suffer. The experimental bonus goes to the shield alone: 100 damage takes 130 from it
// and still deals 100 in the blow.
void FireShell::strike(Unit& victim) {
  spend_hit();
  if (wears(victim, Armour::front)) {
    输出::输出_防具伤害(object(), victim.object(), damage() * (experimental() ? 1.3f : 1), {爆炸, 火焰, 范围伤害});
  }
  wound(victim, {.damage = damage(), .kind = blow().kind, .pierces = Armour::front});
  thaw(victim);

  // The victim is not left out: if it still passes the check, it takes the full damage again as
  // splash.
  for (Unit& unit : gather_row(shot().判断_行)) {
    if (!判断_目标判断_范围(unit)) continue;
    hit(object(), unit, through_shields(damage(), {元素, 火焰, 范围伤害}));
    thaw(unit);
  }
}

namespace {

class BAI_火龙果炮子弹ai final : public FireShell {
 public:
  BAI_火龙果炮子弹ai() : FireShell({.tumbles = true}) {}
};
REGISTER(BAI_火龙果炮子弹ai);

/// A hazelnut that only explodes: the unit that sets it off is hurt like any other in reach, or not at all.
class CosmicShell : public StraightShot {
 protected:
  // The base gets the splash kind itself, so blow() can serve every unit in reach.
  CosmicShell(const ShotLook& look, float reach, int rows)
      : StraightShot({爆炸, 能量, 范围伤害}, look), reach_(reach), rows_(rows) {}

 private:
  bool 判断_目标判断_范围(const Unit& data) const {
    return 判断_目标判断(data) && within(data, reach_) && rows_from(data) <= rows_;
  }

  // One hit is spent per explosion, however many units the loop hurts.
  void strike(Unit& /*victim*/) override {
    spend_hit();
    play_random(音效_攻击);
    const int row = shot().判断_行;
    // Zero keeps to its own row; any other value gathers three, which the check then narrows by
    // rows_.
    for (Unit& unit : rows_ == 0 ? gather_row(row) : gather_three_rows(row)) {
      if (!判断_目标判断_范围(unit)) continue;
      hit(object(), unit, blow());
      thaw(unit);
    }
  }

  float reach_;
  int rows_;  ///< On each side of its own.
};

class BAI_宇宙榛子炮子弹ai final : public CosmicShell {
 public:
  BAI_宇宙榛子炮子弹ai() : CosmicShell({.tumbles = true}, 2, 0) {}
};
REGISTER(BAI_宇宙榛子炮子弹ai);

class BAI_宇宙榛子炮大子弹ai final : public CosmicShell {
 public:
  BAI_宇宙榛子炮大子弹ai() : CosmicShell({.flight = "dzd_stand", .death = "dzd_death", .tumbles = true}, 4.5f, 1) {}
};
REGISTER(BAI_宇宙榛子炮大子弹ai);

}  // namespace
}  // namespace lawn
