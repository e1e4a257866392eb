// The zombies that carry their armour in front of them.

#include "core/wear.h"
#include "zombies/walkers/sweep.h"

namespace lawn {
namespace {

/// While it has its shield, its states go by other names, whose animations show it carrying that.
class ShieldBearer : public Zombie {
 protected:
  static constexpr Family carrying{.stand = "stand_zl", .walk = "walk_zl", .attack = "attack_zl"};
  static constexpr PartDrop held_in_front{.height = 1.1f, .forward = 0.9f};

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    carrying.declare(profile);
  }

  virtual bool shielded() const { return armoured(); }

  void 行动_动画更新() override {
    if (state() != 状态机_当前动画 && shielded()) {
      if (state() == "stand") restart_state(carrying.stand);
      if (state() == "walk") restart_state(carrying.walk);
      if (state() == "attack") restart_state(carrying.attack);
    }
    Zombie::行动_动画更新();
  }

  /// Lets the armour fall, and takes up its states afresh without it.
  void let_go(Template part, const PartDrop& from) {
    break_off(part, from);
    if (!unit().无尽创建) set_state("stand");
  }

  bool comes_from_front(const Damage& hit) const { return !stands_behind(hit.攻击者, unit()); }
};

class DoorBearer : public ShieldBearer, public DamageReceiver {
  Template FIELD(掉落物_铁门);
  Clips FIELD(音效_铁门);

  Anatomy anatomy() const override { return {.armour = "铁栅门"}; }
  void lose_armour() override { let_go(掉落物_铁门, held_in_front); }

  void 事件响应_伤害(const Damage& hit) override {
    if (comes_from_front(hit)) clang_on_armour(hit, 音效_铁门);
  }
};

}  // namespace

class AI_铁栅门僵尸ai final : public DoorBearer {};
REGISTER(AI_铁栅门僵尸ai);

class AI_玻璃门僵尸ai final : public DoorBearer {};
REGISTER(AI_玻璃门僵尸ai);

/// Its shield shows no wear, and breaks in two.
class AI_海盗小鬼盾僵尸ai final : public ShieldBearer {
  Template FIELD(掉落物_铁门1);
  Template FIELD(掉落物_铁门2);

  void describe(Profile& profile) const override {
    ShieldBearer::describe(profile);
    profile.slot("铁栅门");
  }

  Anatomy anatomy() const override { return {.armour_goes_with_head = true}; }

  void check_armour() override {
    wear_down(unit().防具_临界状态, unit().防具_当前值, {0.0f}, [&](int) {
      armature().set_display("铁栅门", -1);
      let_go(掉落物_铁门1, {.height = 0.7f, .forward = held_in_front.forward});
      shed(unit(), 掉落物_铁门2, held_in_front);
    });
  }
};
REGISTER(AI_海盗小鬼盾僵尸ai);

/// Clubs all that stands before it. When its shield is gone, the same armour points start again as its helmet.
class AI_防爆警察僵尸ai final : public ShieldBearer, public DamageReceiver {
  Template FIELD(掉落物_防爆门);
  Template FIELD(掉落物_头盔);
  Clips FIELD(音效_头盔);
  Clips FIELD(音效_防爆门);
  bool 防爆盾消失 = false;

  void describe(Profile& profile) const override {
    ShieldBearer::describe(profile);
    for (const Name attack : {Name("attack"), carrying.attack}) {
      profile.state(attack, pace::attack).as(Role::barrage).looping().sends("ATTACK").sends("ATTACK_END");
    }
    profile.slot("防爆盾", 3);
    profile.slot("头盔", 3);
  }

  Anatomy anatomy() const override {
    return {.limbs = {limb::arm().on({stump("左手1")}), limb::head()}, .armour_goes_with_head = true};
  }

  bool shielded() const override { return armoured() && !防爆盾消失; }

  void check_armour() override {
    if (!wears_out(unit(), 防爆盾消失 ? Name("头盔") : Name("防爆盾"))) return;
    let_go(防爆盾消失 ? 掉落物_头盔 : 掉落物_防爆门, held_in_front);
    if (unit().无尽创建) return;
    if (防爆盾消失) return take_helmet_resistances();
    防爆盾消失 = true;
    unit().防具_当前值 = unit().防具_上限值;
    unit().防具_临界状态 = 0;
  }

  /// These hold for whatever armour it is given after its own.
  void take_helmet_resistances() {
    Unit& self = unit();
    self.防具_修正_穿刺抗性 = self.防具_修正_切割抗性 = 0.1f;
    self.防具_修正_钝击抗性 = 0.5f;
    self.防具_修正_爆炸抗性 = 0.9f;
    self.防具_修正_物理抗性 = self.防具_修正_元素抗性 = self.防具_修正_火焰抗性 = self.防具_修正_暗影抗性 = 1;
  }

  void strike() override {
    play_random(音效_攻击);
    sweep(unit(), {.damage = modified_damage(), .kind = blow_kind});
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_END") return set_state(防爆盾消失 ? "stand" : carrying.stand);
    Zombie::响应_事件响应(event);
  }

  void 事件响应_伤害(const Damage& hit) override {
    if (防爆盾消失) return clang_on_armour(hit, 音效_头盔);
    if (comes_from_front(hit)) clang_on_armour(hit, 音效_防爆门);
  }
};
REGISTER(AI_防爆警察僵尸ai);

}  // namespace lawn
