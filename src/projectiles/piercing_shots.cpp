// Straight shots with a way of their own against armour, or of counting their hits.

#include "core/effects.h"
#include "core/keys.h"
#include "projectiles/straight_shot.h"

namespace lawn {
namespace {

/// A steel bolt, which glances off whatever blocks piercing.
class BAI_Z科技压制者机器人子弹ai final : public StraightShot {
 public:
  bool 弹开 = false;

  BAI_Z科技压制者机器人子弹ai() : StraightShot({刺穿, 物理, 直线弹药}, {.death_speed = 1.25f}) {}

 private:
  void strike(Unit& victim) override {
    spend_hit();
    hit(object(), victim, blow());
    弹开 = blocks_piercing(victim);
    if (!弹开) return play_random(音效_攻击);
    stop();
    look().death = "zd_tk";
  }
};
REGISTER(BAI_Z科技压制者机器人子弹ai);

/// A thorn. It runs through shields and bodies, weaker after each, and glances off whatever blocks piercing.
class BAI_荆棘射手子弹ai final : public StraightShot {
 public:
  bool 弹开 = false;

  BAI_荆棘射手子弹ai() : StraightShot({刺穿, 物理, 直线弹药}) {}

 private:
  void strike(Unit& victim) override {
    spend_hit();
    弹开 = blocks_piercing(victim);
    if (弹开) {
      stop();
      armature().play(look().death);
    } else {
      play_random(音效_攻击);
    }

    // The flash comes between the two hits, so the victim is already flashing when the body's lands.
    const DamageKind kind = blow().kind;
    const bool pierces = wears(victim, Armour::front_or_partial) && !victim.防具_特性_穿透抵挡;
    if (pierces) 输出::输出_防具伤害(object(), victim.object(), damage(), kind);
    flash(victim.object());
    输出::输出_伤害(object(), victim.object(), damage(), kind, pierces);
    shot().攻击_伤害值 *= 0.75f;
  }

  void end_flight() override {
    if (!弹开) object().destroy();
  }
};
REGISTER(BAI_荆棘射手子弹ai);

/// A bamboo shoot, which cracks any armour with half its damage before it hits.
class BAI_竹笋炮子弹ai final : public StraightShot {
 public:
  BAI_竹笋炮子弹ai() : StraightShot({爆炸, 物理, 直线弹药}, {.death_speed = 1.5f, .tumbles = true}) {}

 private:
  void strike(Unit& victim) override {
    thaw(victim);
    const float crack = damage() * 0.5f - 0.2f * static_cast<float>(experimental_value());
    输出::输出_防具伤害(object(), victim.object(), crack, blow().kind);
    StraightShot::strike(victim);
  }
};
REGISTER(BAI_竹笋炮子弹ai);

/// A ray that goes on through whomever it finishes off. The experimental one is slow, and fades over several victims.
class BAI_魔法闪耀根子弹ai final : public StraightShot {
 public:
  BAI_魔法闪耀根子弹ai() : StraightShot({元素, 魔法, 直线弹药}) {}

 private:
  void start() override {
    StraightShot::start();
    if (!experimental()) return;
    shot().生命值_上限值 = shot().生命值_当前值 = 8;
    shot().移动_移动速度 *= 0.4f;
  }

  void strike(Unit& victim) override {
    wound(victim);
    if (!victim.dying()) spend_hit();
    if (!experimental()) return;
    if (victim.alive()) {
      spend_hit();
      shot().攻击_伤害值 = std::max(damage() - static_cast<float>(random_int(75, 101)), 0.0f);
    }
    if (victim.标签 == "Z科技堡垒机器人护盾" || victim.状态_Z护盾 > 0) object().destroy();
  }
};
REGISTER(BAI_魔法闪耀根子弹ai);

/// A wave. It washes over everything at water level, until it meets a tall obstacle or the shore.
class BAI_深海巨尸子弹ai final : public StraightShot {
 public:
  BAI_深海巨尸子弹ai() : StraightShot({钝伤, 物理, 直线弹药}, {}, heights::on_the_ground) {}

 private:
  void fly() override {
    if (!on_water(object().position())) stop();
    move();
  }

  void strike(Unit& victim) override {
    hit(object(), victim, {.damage = damage(), .kind = blow().kind, .strikes = Armour::front_or_partial});
    if (victim.特性_跨越阻挡) stop();
  }
};
REGISTER(BAI_深海巨尸子弹ai);

/// The cosmic apple's charged shot. Shields take its damage twice.
class BAI_宇宙苹果大子弹ai final : public StraightShot {
 public:
  BAI_宇宙苹果大子弹ai()
      : StraightShot({元素, 能量, 直线弹药}, {.flight = "zd_spell_stand", .death = "zd_spell_death"}) {}

 private:
  void strike(Unit& victim) override {
    spend_hit();
    wound(victim, {.damage = damage(), .kind = blow().kind, .strikes = Armour::front_or_partial});
  }
};
REGISTER(BAI_宇宙苹果大子弹ai);

}  // namespace
}  // namespace lawn
