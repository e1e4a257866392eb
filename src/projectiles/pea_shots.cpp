// Peas, what they become at a torch, and the shot that makes pea plants fire.

#include "core/roles.h"
#include "core/rows.h"
#include "projectiles/straight_shot.h"

namespace lawn {
namespace {

/// A pea that a friendly torch turns into a fire shot.
class KindlingShot : public StraightShot {
 public:
  Template FIELD(物体_火焰子弹);

 protected:
  using StraightShot::StraightShot;

 private:
  void pass(Unit& unit) override {
    if (!判断_目标判断_火焰附着(unit)) return;
    const Data_子弹主属性& pea = shot();
    auto* fire = launch(pea, 物体_火焰子弹,
                        {.damage = damage(),
                         .direction = pea.移动_方向,
                         .speed = pea.移动_移动速度,
                         .height = pea.判断_高度,
                         .hits = pea.生命值_当前值});
    if (!fire) return;
    fire->生命值_上限值 = pea.生命值_上限值;
    stop();
    object().destroy();
  }
};

class BAI_豌豆射手子弹ai final : public KindlingShot {
 public:
  BAI_豌豆射手子弹ai() : KindlingShot({钝伤, 物理, 直线弹药}, {.death_speed = 1.5f, .tumbles = true}) {}
};
REGISTER(BAI_豌豆射手子弹ai);

/// A firecracker of a pea, which thaws its victim.
class BAI_燃爆豌豆子弹ai final : public KindlingShot {
 public:
  BAI_燃爆豌豆子弹ai() : KindlingShot({爆炸, 物理, 直线弹药}, {.tumbles = true}) {}

 private:
  void strike(Unit& victim) override {
    thaw(victim);
    StraightShot::strike(victim);
  }
};
REGISTER(BAI_燃爆豌豆子弹ai);

/// A lit pea. Its fire spreads along the row, weaker at each unit, and a unit that blocks piercing puts it out.
class FirePea : public StraightShot {
 protected:
  FirePea(DamageKind kind, DamageKind splash_kind, float reach)
      : StraightShot(kind, {.flight = "hzd_stand", .death = "hzd_death", .tumbles = true}),
        splash_kind_(splash_kind),
        reach_(reach) {}

 private:
  bool 判断_目标判断_范围(const Unit& data) const {
    return 判断_目标判断(data) && within(data, reach_) && rows_from(data) == 0;
  }

  void strike(Unit& victim) override {
    const bool blocked = blocks_piercing(victim);
    StraightShot::strike(victim);
    if (blocked) {
      stop();
      armature().play(look().death);
      return;
    }
    thaw(victim);
    spread();
  }

  void spread() {
    for (Unit& unit : gather_row(shot().判断_行)) {
      if (!判断_目标判断_范围(unit)) continue;
      if (blocks_piercing(unit)) return;
      hit(object(), unit, {.damage = 溅射伤害, .kind = splash_kind_});
      溅射伤害 *= 0.75f;
      thaw(unit);
    }
  }

  DamageKind splash_kind_;
  float reach_;
  float 溅射伤害 = 20;
};

class BAI_火焰豌豆子弹ai final : public FirePea {
 public:
  BAI_火焰豌豆子弹ai() : FirePea({钝伤, 物理, 直线弹药}, {元素, 火焰, 范围伤害}, 1.5f) {}
};
REGISTER(BAI_火焰豌豆子弹ai);

class BAI_燃爆豌豆火焰子弹ai final : public FirePea {
 public:
  BAI_燃爆豌豆火焰子弹ai() : FirePea({爆炸, 火焰, 直线弹药}, {爆炸, 火焰, 范围伤害}, 2) {}
};
REGISTER(BAI_燃爆豌豆火焰子弹ai);

/// A dream bubble. Allies cost it hits too, and each plain pea shooter among them fires a dream pea.
class BAI_胆小菇特殊子弹ai final : public StraightShot {
 public:
  BAI_胆小菇特殊子弹ai() : StraightShot({元素, 毒液, 直线弹药}, {.tumbles = true}, heights::upright) {}

 private:
  bool 判断_目标判断_增殖(const Unit& data) const { return is_ally(data, heights::upright); }

  void pass(Unit& plant) override {
    if (!判断_目标判断_增殖(plant)) return;
    spend_hit();
    flash(plant.object());
    play_random(音效_攻击);

    const auto* source = plant.object().get<ShotSource>();
    if (plant.种族 != "豌豆" || !source || !source->answers_dream_bubbles()) return;
    shot().fire_dream_shot(plant, source->shot_template(), 1);
    if (plant.标签 == "双重豌豆") shot().fire_dream_shot(plant, source->shot_template(), 1);
  }
};
REGISTER(BAI_胆小菇特殊子弹ai);

}  // namespace
}  // namespace lawn
