// The zombies that strike at one kind of enemy, all over the lawn.

#include <unordered_map>

#include "core/hit.h"
#include "core/lightning.h"
#include "zombies/zombie.h"

namespace lawn {
namespace {

/// Stops whenever its cooldown is full, chooses a kind of enemy, and stuns every unit of that kind.
class Caster : public Zombie {
 protected:
  /// The tag to strike at, or an empty name.
  virtual Name choose_kind(const Gathering& lawn) const = 0;
  virtual void afflict(Unit& victim) { 输出::输出_状态(victim.object(), "超新星晕眩", 5); }

  static Anatomy helmeted(SlotChange arm_stump) {
    return {.limbs = {limb::arm().on({arm_stump}).quiet_when_restored(), limb::head().hiding("头盔")}};
  }

  bool is_enemy(const Unit& other) const { return other.判断_阵营 != unit().判断_阵营; }

  bool 判断_目标判断(const Unit& data) const override {
    return data.标签 != "Z科技旗帜" && Zombie::判断_目标判断(data);
  }

  void 行动_状态机() override {
    const Role entered_with = role();
    drop_invalid_target();
    if (charged() && !unit().dying()) set_state("spell");
    switch_state(entered_with);
    recharge();
    act();
  }

  void cast() {
    play_random(音效_施法);
    unit().攻击_间隔 = 0;
    const Gathering lawn = gather_lawn();
    const Name kind = choose_kind(lawn);
    if (kind.empty()) return;
    for (Unit& other : lawn) {
      if (other.标签 == kind && !other.判断_Boss && is_enemy(other)) afflict(other);
    }
  }

 private:
  Clips FIELD(音效_施法);
};

}  // namespace

/// Dazzles the most numerous kind.
class AI_超新星僵尸ai final : public Caster {
  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    profile.state("spell", pace::attack).sends("SPELL").until("SPELL_END");
  }

  Anatomy anatomy() const override { return helmeted(stump("右手")); }

  Name choose_kind(const Gathering& lawn) const override {
    std::unordered_map<Name, int> counts;
    Name commonest;
    int most = 0;
    for (const Unit& other : lawn) {
      if (!is_enemy(other) || !other.alive() || ++counts[other.标签] <= most) continue;
      most = counts[other.标签];
      commonest = other.标签;
    }
    return commonest;
  }

  void 响应_事件响应(Name event) override {
    if (event == "SPELL") return cast();
    Zombie::响应_事件响应(event);
  }
};
REGISTER(AI_超新星僵尸ai);

/// Calls lightning down on a kind that can fight. It never bites, and walks through whatever is harmless.
class AI_斩首僵尸ai final : public Caster {
  Template FIELD(物体_子弹);
  Template FIELD(物体_特效);

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    profile.drop_state("attack");
    profile.state("spell", pace::attack).looping().sends("ATTACK").until("SPELL_END");
  }

  Anatomy anatomy() const override { return helmeted(stump("右手", 3)); }

  bool threatened() const { return target() && target()->攻击_伤害值 > 0; }

  void 状态改变_攻击() override {
    if (threatened()) set_state("spell");
  }

  void 状态改变_移动() override {
    if (!threatened()) set_state("walk");
  }

  /// The first kind that it meets, unless one nearly as numerous has the highest damage so far, with a fraction over.
  Name choose_kind(const Gathering& lawn) const override {
    std::unordered_map<Name, int> counts;
    Name chosen;
    int most = 0;
    float mark = 0;
    for (const Unit& other : lawn) {
      if (!is_enemy(other) || !other.alive() || other.攻击_伤害值 <= 0) continue;
      if (most == 0) chosen = other.标签;
      const int count = ++counts[other.标签];
      most = std::max(most, count);
      if (count == 1) continue;
      mark = std::max(mark, std::trunc(other.攻击_伤害值));
      if (count > most - 3 && other.攻击_伤害值 > mark) chosen = other.标签;
    }
    return chosen;
  }

  void afflict(Unit& victim) override {
    Caster::afflict(victim);
    show_lightning(unit(), victim, 物体_子弹, 物体_特效);
    hit(object(), victim, {.damage = modified_damage(), .kind = lightning_kind});
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK") return cast();
    Zombie::响应_事件响应(event);
    if (event == "WALK2") 移动速率 = 0.5f;
  }
};
REGISTER(AI_斩首僵尸ai);

}  // namespace lawn
