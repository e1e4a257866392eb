#include "core/planting_hooks.h"
#include "plants/shooter.h"

namespace lawn {
namespace {

/// Fires a pea on each "ATTACK". The frost pea and the twin pea differ only in their shots and their animations.
class AI_豌豆射手ai final : public Shooter {
  bool answers_dream_bubbles() const override { return true; }

  void attack() override {
    discharge(0.1f);
    shoot({.damage = raw_damage()});
  }
};
REGISTER(AI_豌豆射手ai);

/// A pea shooter who blesses, for good, each pea that is planted beside him.
class AI_豌豆教父ai final : public Shooter, public PeaPatron {
 public:
  Template FIELD(物体_BUFF);
  Clips FIELD(音效_BUFF);

  void Buff(Unit& data) override {
    const float above_head = data.判断_高度 + data.stature() * 1.25f;
    instantiate(物体_BUFF, data.position() + Vec2{0, above_head});
    data.攻击_伤害值 += 20;
    data.生命值_上限值 += 300;
    data.生命值_当前值 += 300;
    data.属性修正_尺寸 *= 1.15f;
    输出::输出_状态(data.object(), "豌豆教父BUFF", 1);
    play_random(音效_BUFF);
    restart_state("spell");
  }

 private:
  void describe(Profile& profile) const override {
    Shooter::describe(profile);
    profile.state("spell", pace::plain).until("SPELL_END");
  }

  void attack() override {
    discharge(0.1f);
    shoot({.damage = raw_damage()});
  }
};
REGISTER(AI_豌豆教父ai);

/// Fires both ways, on whichever side the enemy is.
class AI_裂荚豌豆ai final : public Shooter {
  void describe(Profile& profile) const override {
    Shooter::describe(profile);
    attack_state(profile, "attack").sends("ATTACK").sends("ATTACK_H");
  }

  bool 判断_目标判断(const Unit& data) const override { return passes(unit(), data, {.side = Side::any}); }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK" || event == "ATTACK_H") {
      discharge(0.1f);
      shoot({.backward = event == "ATTACK_H"});
    }
    Shooter::响应_事件响应(event);
  }
};
REGISTER(AI_裂荚豌豆ai);

/// Has no interval: it fires as fast as its animation runs for as long as it has a target.
class AI_机枪豌豆ai final : public Shooter {
  void describe(Profile& profile) const override {
    Shooter::describe(profile);
    attack_state(profile, "attack", pace::attack.exactly(1.5f)).sends("ATTACK");
  }

  bool ready() const override { return true; }

  void attack() override {
    discharge(0.1f);
    shoot({});
  }
};
REGISTER(AI_机枪豌豆ai);

}  // namespace
}  // namespace lawn
