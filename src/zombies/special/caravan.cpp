#include "core/battle_state.h"
#include "core/keys.h"
#include "zombies/zombie.h"

namespace lawn {

/// A wagon that stops on whatever is in its way and grinds it down. It catches fire at a quarter of its health, and
/// spikes burst its tyres: they put it in the state "bt", after which it only burns down.
class AI_大篷车僵尸ai final : public Zombie, public DamageReceiver {
  static constexpr Name body_slots[] = {"车身", "车顶"};
  static constexpr int battered = 2;  ///< The tiers after whole and worn.
  static constexpr int burning = 3;
  static constexpr int wrecked = 4;
  static constexpr float burn_rate = 100;
  static constexpr int bursts_for_achievement = 100;

  Template FIELD(掉落物_碎片1);
  Template FIELD(掉落物_碎片2);
  Template FIELD(掉落物_碎片3);
  Clips FIELD(音效_死亡);
  Clips FIELD(音效_碾碎);
  Clips FIELD(音效_爆胎);
  Clips FIELD(音效_铁桶);

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    profile.drop_state("attack");
    profile.state("walk_death", pace::walk).as(Role::walk).looping();
    profile.state("bt", pace::idle).until("QZ_END", "stand_bt");
    profile.state("stand_bt", pace::idle);
    for (const Name slot : body_slots) profile.slot(slot, battered + 1);
  }

  Anatomy anatomy() const override { return {.limbs = {}}; }

  int stage_of_health() const {
    const float health = unit().生命值_当前值;
    const float full = unit().生命值_上限值;
    if (health > 0.75f * full) return 0;
    if (health > 0.45f * full) return 1;
    return health > 0.25f * full ? battered : burning;
  }

  void 行动_生命值检测() override {
    if (const int stage = stage_of_health(); tier() != wrecked && tier() != stage) {
      tier() = stage;
      for (const Name slot : body_slots) armature().set_display(slot, std::min(stage, battered));
    }
    if (tier() == burning || state() == "stand_bt") unit().生命值_当前值 -= burn_rate * battle_dt();
    if (!unit().alive()) die();
  }

  void die() override {
    set_state("death");
    if (tier() == wrecked) return;
    tier() = wrecked;
    play_random(音效_死亡);
    for (const Template piece : {掉落物_碎片1, 掉落物_碎片2, 掉落物_碎片3}) shed(unit(), piece, scattered(unit()));
  }

  bool 判断_目标判断(const Unit& data) const override { return passes(unit(), data, within_crush); }

  void 状态改变_攻击() override {}

  void 状态改变_移动() override {
    if (!held_up()) set_state("walk");
  }

  void walk() override {
    const bool ablaze = state() == "walk_death";
    // Only with effects off does it drive on in flames.
    if (!ablaze && tier() >= burning) return set_state(effects_off() ? Name("walk_death") : Name("death"));
    if (ablaze && tier() < burning) return set_state("walk");
    if (held_up()) return fall_back();

    Unit* victim = target();
    if (!victim) return advance(1);
    if (ablaze && !unit().状态_无法移动 && (victim->特性_扎破轮胎 || victim->状态_反伤 > 0)) return run_onto(*victim);
    grind(*victim, attack_dt());
    if (!effects_off() && !victim->alive()) play_random(音效_碾碎);
  }

  /// Meets something spiky with a whole second's damage in every frame, until that bursts its tyres.
  void run_onto(Unit& spikes) {
    if (game_speed() == 0) return;
    if (!experimental() && !battle_state().沙盒模式) grind(spikes, 1);
    if (!effects_off()) play_random(音效_爆胎);
  }

  void grind(Unit& victim, float seconds) {
    flash(victim.object());
    输出::输出_伤害(object(), victim.object(), modified_damage() * seconds, blow_kind);
  }

  void 行动_动画更新() override {
    if (state() == "bt" && 状态机_当前动画 != "bt") burst_tyres();
    Zombie::行动_动画更新();
  }

  void burst_tyres() {
    play_random(音效_爆胎);
    unit().状态_无法移动 = true;
    if (key::成就_钢刺医生_判定.get() < bursts_for_achievement) return key::成就_钢刺医生_判定.add(1);
    key::成就_钢刺医生.set(1);
  }

  void 事件响应_伤害(const Damage& hit) override {
    if (clangs(hit)) play_random(音效_铁桶);
  }
};
REGISTER(AI_大篷车僵尸ai);

}  // namespace lawn
