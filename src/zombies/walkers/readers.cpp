// The zombies that read as they walk, and do not like to be interrupted.

#include "core/hit.h"
#include "zombies/zombie.h"

namespace lawn {
namespace {

/// A zombie whose armour is a paper that it is reading. Fire burns that at once, and without it the zombie is enraged.
class Reader : public Zombie, public DamageReceiver {
 public:
  Template FIELD(掉落物_眼镜);
  Template FIELD(特效_报纸);
  Clips FIELD(音效_愤怒);
  Clips FIELD(音效_报纸);

  void 事件响应_伤害(const Damage& hit) override;

 protected:
  // No death is named here, so family().death stays at Family's default even in a rage.
  static constexpr Family enraged{.stand = "stand_fn", .walk = "walk_fn", .attack = "attack_fn"};

  /// The multiples by which it runs and bites when enraged.
  struct Rage {
    float speed = 1;
    float bite = 1;
  };

  explicit Reader(Rage rage) : rage_(rage) {}

  void describe(Profile& profile) const override;
  Anatomy anatomy() const override;
  Family family() const override { return armoured() ? Family{} : enraged; }
  void lose_armour() override;
  // Falling back out of an enraged walk or attack keeps the enraged stand; from other states it
  // returns to the plain one.
  void fall_back() override { set_state(raging() ? enraged.stand : "stand"); }
  // With a speed of 6, WALK1 gives a stride of 6 and WALK2 one of 1.2, since the multiple applies
  // to 移动速率.
  float stride() const override { return 移动速率 * (raging() ? rage_.speed : 1); }
  void bite() override { gnaw(raging() ? rage_.bite : 1); }
  void 响应_事件响应(Name event) override;

 private:
  // Goes by the state, not the armour: during "fn" the paper is already gone, but the multiples do
  // not apply yet.
  bool raging() const { return state() == enraged.walk || state() == enraged.attack; }

  Rage rage_;
};

void Reader::describe(Profile& profile) const {
  Zombie::describe(profile);
  enraged.declare(profile);
  // FN_END leads to the enraged stand, from which switch_state() can pick the enraged walk or
  // attack, because family() no longer finds any armour.
  profile.state("fn", pace::walk).sends("FN").until("FN_END", enraged.stand);
}

Anatomy Reader::anatomy() const {
  return {.armour = "报纸",
          .limbs = {limb::arm().on({{"右手", 1}, {"报纸手1", -1}}),
                    limb::head().hiding("眼镜").dropping({&Reader::掉落物_眼镜, 2.4f})}};
}

// Reached from check_armour() when the paper has worn out. A unit with 无尽创建 set still changes
// state and plays the sound, but leaves no paper effect.
void Reader::lose_armour() {
  set_state("fn");
  play_random(音效_报纸);
  if (!unit().无尽创建) instantiate(特效_报纸, object().position());
}

void Reader::响应_事件响应(Name event) {
  if (event == "FN") return play_random(音效_愤怒);
  Zombie::响应_事件响应(event);
}

void Reader::事件响应_伤害(const Damage& hit) {
  // Clears the points and no more. The change of state waits for check_armour(), so burning and
  // ordinary wear share one path through lose_armour().
  if (hit.kind.element == 火焰 && armoured()) unit().防具_当前值 = 0;
}

}  // namespace

class AI_读报僵尸ai final : public Reader {
 public:
  AI_读报僵尸ai() : Reader({.speed = 6, .bite = 8}) {}
};
REGISTER(AI_读报僵尸ai);

/// Nothing hurts it in the first seconds of its rage.
class AI_周刊僵尸ai final : public Reader {
 public:
  AI_周刊僵尸ai() : Reader({.speed = 4, .bite = 20}) {}

 private:
  void lose_armour() override {
    Reader::lose_armour();
    if (!unit().无尽创建) unit().状态_周刊僵尸狂暴 = 5;
  }
};
REGISTER(AI_周刊僵尸ai);

/// Enraged, it spots its prey from afar, runs up to it and opens fire.
class AI_军图僵尸ai final : public Reader {
 public:
  // The bite stays at 1 because its enraged attack has the role of a barrage, for which act()
  // never calls bite().
  AI_军图僵尸ai() : Reader({.speed = 6}) {}

 private:
  Template FIELD(掉落物_枪);
  Clips FIELD(音效_机枪);

  void describe(Profile& profile) const override {
    Reader::describe(profile);
    // Must follow Reader::describe(), which has already declared this state with the default
    // attack role. The shots come from ATTACK_Q.
    profile.state(enraged.attack, pace::attack).as(Role::barrage).looping().sends("ATTACK_Q").sends("ATTACK_SOUND");
  }

  Anatomy anatomy() const override {
    Anatomy result = Reader::anatomy();
    // Relies on Reader::anatomy() listing the arm first; in another order the gun would fall with
    // the wrong limb.
    Limb& arm = result.limbs.front();
    arm = arm.hiding("枪").hiding("火光1").dropping({&AI_军图僵尸ai::掉落物_枪, 0.7f});
    return result;
  }

  bool 判断_目标判断(const Unit& data) const override {
    return armoured() ? Zombie::判断_目标判断(data) : 判断_目标判断_远程(data);
  }

  bool 判断_目标判断_远程(const Unit& data) const { return passes(unit(), data, within_reach(reach_of(unit()) * 5)); }

  // Spotting uses five times reach_of(), but firing needs the target's edge within twice 攻击_范围: at
  // a range of 1, no further than 2.
  bool target_in_gun_range() const {
    return target() && distance_to(unit(), *target(), Measure::to_edge) <= unit().攻击_范围 * 2;
  }

  void 状态改变_攻击() override {
    if (armoured() || target_in_gun_range()) Zombie::状态改变_攻击();
  }

  // Unlike the base, it walks on although it has a target, as long as that is out of gun range.
  // Within range it must do nothing, or it would undo the attack just chosen in the same
  // switch_state().
  void 状态改变_移动() override {
    if (!target_in_gun_range()) set_state(family().walk);
  }

  void fall_back() override {
    // Goes straight back to running without a stand between, unless it cannot attack.
    if (state() == enraged.attack && !unit().特征_无法攻击) return set_state(enraged.walk);
    Reader::fall_back();
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_Q") return shoot();
    if (event == "ATTACK_SOUND") return play_random(音效_机枪);
    Reader::响应_事件响应(event);
  }

  void shoot() {
    // The event can arrive after the target or the head is lost.
    if (!target() || !has_head()) return;
    flash(target()->object());
    hit(object(), *target(), {.damage = modified_damage() * 5, .kind = {刺穿, 物理, 直线弹药}, .flashes = false});
  }
};
REGISTER(AI_军图僵尸ai);

}  // namespace lawn
