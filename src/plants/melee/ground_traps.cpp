// The plants that lie flat and act on whoever walks over them.

#include "core/hit.h"
#include "core/keys.h"
#include "core/wear.h"
#include "plants/melee/area_attacker.h"

namespace lawn {
namespace {

class GroundTrap : public AreaAttacker {
 protected:
  void 行动_目标集判断() override {
    if (state() == "stand") look_for_target();
  }
};

/// Stabs everyone on foot within its reach, and bursts the tyres of a vehicle that it stabs or that hits it.
class GroundSpike : public GroundTrap, public DamageReceiver {
 public:
  void 事件响应_伤害(const Damage& blow) override {
    if (Unit* attacker = blow.攻击者.get<Unit>()) burst_tyres(*attacker);
  }

 protected:
  static constexpr DamageKind thorns{刺穿, 物理, 范围伤害};

  TargetTest area() const override {
    return {.heights = heights::on_foot, .side = Side::any, .measure = Measure::to_edge};
  }

  void attack() override {
    reset_interval();
    for (Unit& victim : neighbours()) {
      if (!判断_目标判断(victim)) continue;
      hit(object(), victim,
          {.damage = modified_damage(), .kind = thorns, .pierces = Armour::front_partial_or_barefoot});
      if (!follow_stab(victim)) break;
    }
    play_random(音效_攻击);
  }

  /// What else a stab does. Returns whether the volley goes on.
  virtual bool follow_stab(Unit& victim) { return !burst_tyres(victim); }
  virtual bool breaks_on_tyres() const { return true; }

  /// Returns whether there were any to burst.
  bool burst_tyres(Unit& vehicle) {
    if (!vehicle.判断_轮胎 || !disable(vehicle)) return false;
    if (breaks_on_tyres()) unit().生命值_当前值 = 0;
    return true;
  }

  /// Leaves it to the vehicle's own behaviour to stop. Returns false if it has stopped already.
  static bool disable(Unit& vehicle) {
    if (vehicle.状态_无法移动) return false;
    vehicle.状态机_状态 = "bt";
    return true;
  }
};

/// The plain spike, which one tyre breaks.
class AI_荆棘地刺ai final : public GroundSpike {};
REGISTER(AI_荆棘地刺ai);

/// An armoured spike that cracks its victims' armour, stops tracks as well as tyres, and pays back a heavy blow.
class AI_荆棘钢地刺ai final : public GroundSpike {
 public:
  Template FIELD(物体_BUFF);

  void 事件响应_伤害(const Damage& blow) override {
    if (blow.kind.ammo == 常规近战) {
      输出::输出_伤害(object(), blow.攻击者, modified_damage() * strike_back_factor, thorns);
      flash(blow.攻击者);
    }
    GroundSpike::事件响应_伤害(blow);
  }

 private:
  static constexpr float strike_back_factor = 25;
  static constexpr std::array<Name, 3> blades{"左刺1", "中刺1", "右刺1"};

  void describe(Profile& profile) const override {
    GroundSpike::describe(profile);
    for (const Name blade : blades) profile.slot(blade, armour_gone);
  }

  void 行动_生命值检测() override {
    wear_down_armour(unit(), [this](int stage) {
      for (const Name blade : blades) armature().set_display(blade, stage == armour_gone ? -1 : stage);
    });
    GroundSpike::行动_生命值检测();
  }

  bool breaks_on_tyres() const override { return false; }

  bool follow_stab(Unit& victim) override {
    if (victim.特性_免疫负面效果) return true;
    give_status(victim, {.status = "钢地刺BUFF", .seconds = 5, .overlay = 物体_BUFF});
    if (victim.判断_轮胎 || victim.判断_履带) disable(victim);
    return true;
  }
};
REGISTER(AI_荆棘钢地刺ai);

/// A spike that works itself into a frenzy while it has victims. Only the shovel is the end of it: otherwise it lies
/// dormant for a while and comes back whole.
class AI_荆棘魔地刺ai final : public GroundSpike {
 public:
  float FIELD(攻击速度, 1);  ///< On its interval and its stab.

 private:
  static constexpr Name dormant = "death";
  static constexpr float dormant_seconds = 25;
  static constexpr float speed_per_volley = 0.08f;
  static constexpr float restless_speed = 2;  ///< From here on it does not wait for its interval...
  static constexpr float frenzied_speed = 4;  ///< ...and the next volley takes it to here.

  void describe(Profile& profile) const override {
    GroundSpike::describe(profile);
    profile.state(dormant, pace::plain);
  }

  void 行动_生命值检测() override {
    if (unit().alive()) return;
    if (unit().铲除) {
      object().destroy();
    } else if (state() != dormant) {
      set_state(dormant);
      输出::输出_状态(object(), "荆棘魔地刺休眠", dormant_seconds);
    } else if (unit().状态_荆棘魔地刺休眠 <= 0) {
      unit().生命值_当前值 = unit().生命值_上限值;
      set_state("stand");
    }
  }

  void 行动_状态机() override {
    drop_invalid_target();
    face_forward();
    consider_attack();
    fill_interval();
    if (state() == "stand" && !target()) 攻击速度 = 1;
    give_up_banned_attack();
  }

  void 状态改变_攻击() override {
    if (target() && (ready() || 攻击速度 >= restless_speed)) restart_state("attack");
  }

  void 行动_动画更新() override {
    GroundSpike::行动_动画更新();
    if (state() == "attack") armature().time_scale *= 攻击速度;
  }

  void 行动_目标集判断() override {
    if (state() == "stand" || 攻击速度 > 1) look_for_target();
  }

  float interval_rate() const override { return 攻击速度; }

  void attack() override {
    GroundSpike::attack();
    攻击速度 = 攻击速度 > restless_speed ? frenzied_speed : 攻击速度 + speed_per_volley;
    if (target() && !target()->alive()) 行动_目标集判断();  // A moment without a target would end the frenzy.
  }
};
REGISTER(AI_荆棘魔地刺ai);

/// A spike whose runners reach four times as far, and which no tyre breaks.
class AI_蔓延地刺ai final : public GroundSpike {
  bool 判断_目标判断(const Unit& data) const override { return in_wider_area(data, 4, Measure::to_edge); }
  bool breaks_on_tyres() const override { return false; }
};
REGISTER(AI_蔓延地刺ai);

/// Greases whoever steps on it, for life. In experimental mode the grease soon wears off, but nothing can aim at the
/// lichen.
class AI_油糊地衣ai final : public GroundTrap {
 public:
  Template FIELD(物体_BUFF);

 private:
  TargetTest area() const override { return {.heights = heights::on_foot, .side = Side::any}; }

  void 行动_动画更新() override {
    GroundTrap::行动_动画更新();
    if (experimental()) unit().特性_无法被单位检测 = true;
  }

  void attack() override {
    reset_interval();
    for (Unit& victim : neighbours()) {
      if (!判断_目标判断(victim) || victim.特性_免疫黏糊 || victim.特性_免疫负面效果) continue;
      give_status(victim, {.status = "油糊地衣油糊",
                           .seconds = experimental() ? 0.5f : 9999.0f,
                           .overlay = 物体_BUFF,
                           .height = victim.stature() * 0.25f});
    }
    play_random(音效_攻击);
  }
};
REGISTER(AI_油糊地衣ai);

}  // namespace
}  // namespace lawn
