// The plants that strike their enemies where they stand: with a hammer, with lightning, with light.

#include "core/hit.h"
#include "core/keys.h"
#include "core/lightning.h"
#include "plants/melee/area_attacker.h"

namespace lawn {
namespace {

/// Smashes all that is close ahead, and stuns the small. In experimental mode it swings without a rest, a little
/// faster each time, and loses that swing while it is being hurt.
class AI_大锤菇ai final : public AreaAttacker {
 public:
  float FIELD(攻速);  ///< Added to the time scale of the swing.

 private:
  static constexpr float experimental_damage_cut = 25;
  static constexpr float haste_per_swing = 0.1f;
  static constexpr float most_haste = 2;

  void describe(Profile& profile) const override {
    AreaAttacker::describe(profile);
    sleeps_by_day(profile);
  }

  void start() override {
    if (experimental()) {
      unit().攻击_伤害值 -= experimental_damage_cut;
      unit().攻击_初始伤害值 -= experimental_damage_cut;
    }
    AreaAttacker::start();
  }

  void 状态改变_攻击() override {
    if (attack_due() && experimental()) unit().攻击_间隔上限 = 0;
    AreaAttacker::状态改变_攻击();
  }

  void 行动_动画更新() override {
    AreaAttacker::行动_动画更新();
    if (state() == "attack") armature().time_scale += 攻速 * game_speed();
    if (unit().状态_受伤 > 0 && 攻速 > 0) 攻速 -= attack_dt();
  }

  TargetTest area() const override { return {.heights = heights::on_the_ground}; }
  bool 判断_目标判断_范围(const Unit& data) const { return in_wider_area(data, 1.2f, Measure::to_edge); }

  void 响应_事件响应(Name event) override {
    AreaAttacker::响应_事件响应(event);
    if (event == "ATTACK_END" && experimental() && 攻速 < most_haste) 攻速 += haste_per_swing;
  }

  void attack() override {
    reset_interval(0.05f);
    play_random(音效_攻击);
    for (Unit& victim : neighbours()) {
      if (!判断_目标判断_范围(victim)) continue;
      hit(object(), victim, {.damage = modified_damage() * heavy_blow_factor(victim), .kind = blow_kind});
      if (is_small(victim)) 输出::输出_状态(victim.object(), "眩晕", experimental() ? 3.5f : 2.0f);
    }
  }
};
REGISTER(AI_大锤菇ai);

/// Calls lightning down on the nearest enemy of three rows, flying ones too.
class AI_雷蘑菇ai final : public AreaAttacker {
 public:
  Template FIELD(物体_子弹);  ///< The lightning, which is only for show.

 private:
  void describe(Profile& profile) const override {
    AreaAttacker::describe(profile);
    sleeps_by_day(profile);
  }

  TargetTest area() const override {
    return {.heights = heights::upright_or_flying, .side = Side::any, .measure = Measure::x_to_edge, .rows = 1};
  }

  void 行动_目标集判断() override {
    if (ready()) look_for_target(Pick::nearest);
  }

  void attack() override {
    reset_interval(0.05f);
    Unit* victim = target();
    if (!victim) return;
    instantiate(物体_子弹, victim->position());
    hit(object(), *victim, round_armour(modified_damage(), lightning_kind));
    play_random(音效_攻击);
  }
};
REGISTER(AI_雷蘑菇ai);

/// Sends a beam at every enemy ahead in three rows. Cosmic energy strengthens the beams, and each attack spends one
/// charge. It holds no target, but looks for enemies in every frame.
class AI_棱镜香瓜ai final : public AreaAttacker {
 public:
  Template FIELD(物体_子弹);  ///< The beam, which points up from its origin.
  Template FIELD(物体_特效);  ///< The flash on a victim.
  int 伤害倍数 = 1;

 private:
  static constexpr Name gauge = "能量槽1";
  static constexpr int full_charge = 5;
  static constexpr float stun_per_charge = 0.05f;

  void describe(Profile& profile) const override {
    AreaAttacker::describe(profile);
    profile.scanning = Scanning::none;
    profile.slot(gauge, full_charge + 1);
  }

  int& energy() const { return unit().宇宙能量_当前值; }

  void step() override {
    AreaAttacker::step();
    行动_目标集判断();
  }

  void 行动_生命值检测() override {
    if (energy() >= 0) {
      const int charge = std::min(energy(), full_charge);
      armature().set_display(gauge, charge);
      伤害倍数 = charge + 1;
    }
    AreaAttacker::行动_生命值检测();
  }

  void 行动_状态机() override {
    if (energy() >= full_charge) unit().攻击_间隔上限 = 0;  // One full charge ends its rests for good.
    face_forward();
    fill_interval();
    give_up_banned_attack();
  }

  void 行动_目标集判断() override {
    if (!ready() || !unit().alive() || state() == "attack") return;
    if (neighbours().find([this](const Unit& other) { return 判断_目标判断_范围(other); })) restart_state("attack");
  }

  TargetTest area() const override { return {.heights = heights::tall, .measure = Measure::x_to_edge, .rows = 1}; }
  bool 判断_目标判断_范围(const Unit& data) const { return passes(unit(), data, area()); }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_SOUND") play_random(音效_攻击);
    AreaAttacker::响应_事件响应(event);
    if (event == "ATTACK_END" && energy() >= 1) --energy();
  }

  void attack() override {
    reset_interval();
    for (Unit& victim : neighbours()) {
      if (!判断_目标判断_范围(victim)) continue;
      play_random(音效_攻击);
      if (!effects_off()) show_lightning(unit(), victim, 物体_子弹, 物体_特效);
      hit(object(), victim, round_armour(modified_damage() * static_cast<float>(伤害倍数), lightning_kind));
      if (!can_be_dazed(victim) || victim.状态_眩晕 > 0) continue;
      输出::输出_状态(victim.object(), "眩晕", static_cast<float>(energy()) * stun_per_charge);
    }
  }
};
REGISTER(AI_棱镜香瓜ai);

}  // namespace
}  // namespace lawn
