#include "zombies/zombie.h"

namespace lawn {

/// Gets up twice at full health, unless it is burning when it lies. Its tier counts its falls.
class Slime : public Zombie, public DamageReceiver {
 protected:
  virtual void revive() {
    set_state("fh");
    unit().生命值_当前值 = unit().生命值_上限值;
    死亡状态 = false;
  }

 private:
  static constexpr int last_fall = 3;
  static constexpr float rest = 6;
  static constexpr float burn_time = 2;

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    profile.state("death_fh", pace::plain).sends("SW").sends("SW_END");
    profile.state("fh", pace::idle).until("FH");
    profile.slot("头部", last_fall + 1);
    profile.slot("嘴");
  }

  Anatomy anatomy() const override { return {.limbs = {}, .bleed = 0}; }
  bool has_head() const override { return tier() < last_fall; }
  float stride() const override { return 1; }

  void die() override {
    if (has_head()) return set_state("death_fh");
    gone("头部").apply(armature());
    gone("嘴").apply(armature());
    set_state("death");
    tier() = last_fall + 1;
  }

  void 行动_状态机() override {
    Zombie::行动_状态机();
    if (复活时间 > 0) 复活时间 -= move_dt();
    if (state() == "death_fh" && 死亡状态 && 复活时间 <= 0) revive();
  }

  void 事件响应_伤害(const Damage& hit) override {
    if (hit.kind.element == 火焰) 输出::输出_状态(object(), "史莱姆点燃", burn_time);
    if (!unit().alive() && unit().状态_史莱姆点燃 > 0) tier() = last_fall;
  }

  void 响应_事件响应(Name event) override {
    if (event == "SW") {
      复活时间 = rest;
      SlotChange{"头部", ++tier(), Name("null")}.apply(armature());
    } else if (event == "SW_END") {
      死亡状态 = true;
    } else {
      Zombie::响应_事件响应(event);
    }
  }

  float 复活时间 = 0;
  bool 死亡状态 = false;  ///< Its fall has settled.
};

/// The plain slime.
class AI_史莱姆僵尸ai final : public Slime {};
REGISTER(AI_史莱姆僵尸ai);

/// Takes one of three colours when it starts, and again when it first gets up. The record gives them their effects.
class AI_百变史莱姆僵尸ai final : public Slime {
  bool FIELD(第一次抉择);
  bool FIELD(第二次抉择);

  void start() override {
    choose_colour(第一次抉择);
    Slime::start();
  }

  void revive() override {
    Slime::revive();
    choose_colour(第二次抉择);
  }

  void choose_colour(bool& chosen) {
    if (chosen) return;
    chosen = true;
    const int colour = random_int(1, 4);
    unit().火色 = colour == 1;
    unit().蓝色 = colour == 2;
    unit().白色 = colour == 3;
  }
};
REGISTER(AI_百变史莱姆僵尸ai);

}  // namespace lawn
