// The plants that fill the air round them with fumes, pollen or fire.

#include "core/hit.h"
#include "core/keys.h"
#include "plants/melee/area_attacker.h"

namespace lawn {
namespace {

/// A mushroom whose venom reaches every enemy in its area, and seeps round shields and helmets.
class FumeMushroom : public AreaAttacker {
 protected:
  static constexpr DamageKind fume{元素, 毒液, 直线弹药};

  void describe(Profile& profile) const override {
    AreaAttacker::describe(profile);
    sleeps_by_day(profile);
  }

  void attack() override {
    reset_interval(0.05f);
    for (Unit& victim : neighbours()) {
      if (!判断_目标判断(victim)) continue;
      engulf(victim);
      play_random(音效_攻击);
    }
  }

  virtual void engulf(Unit& victim) = 0;

  void corrode(Unit& victim, float damage) { hit(object(), victim, round_armour(damage, fume)); }
};

/// One that blows its fumes down its row, in a cloud that is only for show.
class FumeBlower : public FumeMushroom {
 public:
  Template FIELD(物体_子弹);  ///< The cloud.
  Clips FIELD(音效_发射);

 protected:
  void describe(Profile& profile) const override {
    FumeMushroom::describe(profile);
    attack_state(profile, "attack").sends("YW").sends("ATTACK");
  }

  TargetTest area() const override { return {.measure = Measure::to_edge}; }

  void 响应_事件响应(Name event) override {
    if (event == "YW") show_cloud();
    FumeMushroom::响应_事件响应(event);
  }

  void attack() override {
    play_random(音效_发射);
    FumeMushroom::attack();
  }

 private:
  void show_cloud() const {
    Object* cloud = instantiate(物体_子弹, unit().position() + Vec2{1.5f * facing(), 0.9f} * size());
    if (cloud) cloud->local_scale = Vec2{facing(), random_float(0.8f, 1.2f)} * size();
  }
};

/// Its fumes get into a caravan, which takes a double hit before the ordinary one.
class AI_大喷菇ai final : public FumeBlower {
  void engulf(Unit& victim) override {
    const float damage = modified_damage();
    if (victim.标签 != "大篷车僵尸") return corrode(victim, damage);
    const bool seeps = wears(victim, Armour::front_or_partial);
    if (seeps) 输出::输出_防具伤害(object(), victim.object(), damage, fume);
    输出::输出_伤害(object(), victim.object(), 2 * damage, fume, seeps);
    hit(object(), victim, {.damage = damage, .kind = fume, .pierces = Armour::front_or_partial});
  }
};
REGISTER(AI_大喷菇ai);

/// Its fumes are sticky.
class AI_黏液菇ai final : public FumeBlower {
  void engulf(Unit& victim) override {
    corrode(victim, modified_damage());
    if (!victim.特性_免疫黏糊 && !victim.特性_免疫负面效果) 输出::输出_状态(victim.object(), "黏糊", 4);
  }
};
REGISTER(AI_黏液菇ai);

/// Fumes all round itself, doubly hard on the poisoned.
class AI_忧郁菇ai final : public FumeMushroom {
  TargetTest area() const override { return {.side = Side::any, .measure = Measure::x_to_edge, .rows = 1}; }
  void engulf(Unit& victim) override { corrode(victim, modified_damage() * (victim.状态_中毒 ? 2.0f : 1.0f)); }
};
REGISTER(AI_忧郁菇ai);

/// Poisons the living enemies ahead of it, and leaves the harm to the poison.
class AI_毒樟木ai final : public AreaAttacker {
 public:
  Template FIELD(物体_BUFF);

 private:
  TargetTest area() const override { return {.measure = Measure::to_edge}; }

  void attack() override {
    reset_interval(0.1f);
    play_random(音效_攻击);
    for (Unit& victim : neighbours()) {
      if (!判断_目标判断(victim) || !poisonable(victim)) continue;
      give_status(victim, {.status = "毒樟木毒素", .seconds = 5, .overlay = 物体_BUFF});
    }
  }
};
REGISTER(AI_毒樟木ai);

/// Blows its seeds at all round it, which stops them where they stand. It is then bald until it has grown new ones.
class AI_蒲公英ai final : public AreaAttacker {
  static constexpr Name bald = "stand_tz";
  static constexpr Name regrowing = "sz";

  void describe(Profile& profile) const override {
    AreaAttacker::describe(profile);
    profile.state("attack", pace::attack).as(Role::attack).sends("ATTACK").until("ATTACK_END", bald);
    profile.state(bald, pace::idle).looping();
    profile.state(regrowing, pace::idle).until("SZ_END");
  }

  void 行动_状态机() override {
    if (state() == bald && ready()) set_state(regrowing);
    AreaAttacker::行动_状态机();
  }

  TargetTest area() const override { return {.side = Side::any, .measure = Measure::to_edge, .rows = 1}; }
  bool 判断_目标判断_范围(const Unit& data) const { return in_wider_area(data, 1.1f, Measure::to_edge); }

  void attack() override {
    reset_interval(0.1f);
    play_random(音效_攻击);
    for (Unit& victim : neighbours()) {
      if (!判断_目标判断_范围(victim)) continue;
      hit(object(), victim, {.damage = modified_damage(), .kind = explosion_kind});
      if (can_be_dazed(victim)) 输出::输出_状态(victim.object(), "蒲公英花粉", 4);
    }
  }
};
REGISTER(AI_蒲公英ai);

/// Breathes fire along its row, both ways, and thaws itself with it.
class AI_鼓风草ai final : public AreaAttacker {
  void describe(Profile& profile) const override {
    AreaAttacker::describe(profile);
    attack_state(profile, "attack").sends("ATTACK_PLAY").sends("ATTACK");
  }

  TargetTest area() const override { return {.side = Side::any, .measure = Measure::to_edge}; }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_PLAY") {
      reset_interval(0.1f);
      play_random(音效_攻击);
    }
    AreaAttacker::响应_事件响应(event);
  }

  void attack() override {
    unit().状态_冰冻 = 0;
    for (Unit& victim : neighbours()) {
      if (判断_目标判断(victim)) burn(victim);
    }
  }

  /// In experimental mode a burn opens a wound. Otherwise it sears its target's shut.
  void burn(Unit& victim) {
    hit(object(), victim, round_armour(modified_damage(), {元素, 火焰, 范围伤害}));
    if (!target()) return;
    const float bleed_seconds = experimental() ? 3.0f : 0.0f;
    target()->状态_流血 = bleed_seconds;
    输出::输出_状态(victim.object(), "流血", bleed_seconds);
  }
};
REGISTER(AI_鼓风草ai);

}  // namespace
}  // namespace lawn
