/*
 * Runs a zombie through two lives, first inside a bin and then on foot, with the stage of its
 * armour deciding which. check_armour() turns armour points into stages, and in_bin() reads the
 * stage to choose the family of states. While binned, scoot() and cower() take the place of act(),
 * and both fall back once the bin no longer holds, after which the ordinary zombie behaviour takes
 * over.
 */
#include "core/wear.h"
#include "zombies/zombie.h"

namespace lawn {

/// Scoots along inside a bin, from which it cannot bite. The bin is three quarters of its armour, and the lid the rest.
class AI_垃圾桶僵尸ai final : public Zombie, public DamageReceiver {
  static constexpr Family binned{.walk = "walk_t", .attack = "attack_t"};
  static constexpr int bin_burst = 3;  ///< Stages of its armour.
  static constexpr int lid_lost = 6;

  Template FIELD(掉落物_盖子);
  Template FIELD(掉落物_碎片1);
  Template FIELD(掉落物_碎片2);
  Template FIELD(掉落物_碎片3);
  Template FIELD(掉落物_碎片4);
  Template FIELD(掉落物_碎片5);
  Clips FIELD(音效_铁桶);
  float FIELD(受伤);  ///< For how long it still cowers in the bin.

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    binned.declare(profile, Role::attack);
    profile.slot("桶身体", 3);
    profile.slot("桶内部");
    profile.slot("桶盖", 3);
  }

  Anatomy anatomy() const override { return {.armour_goes_with_head = true}; }
  Family family() const override { return in_bin() ? binned : Family{}; }

  // Stages 0 to 2 count as binned. From stage 3 it still has armour, the lid, but walks and bites
  // as usual.
  bool in_bin() const { return armoured() && unit().防具_临界状态 < bin_burst; }

  void 行动_生命值检测() override {
    if (受伤 > 0) 受伤 -= battle_dt();
    Zombie::行动_生命值检测();
  }

  void check_armour() override {
    const float full = unit().防具_上限值;
    // The marks must fall in step with bin_burst and lid_lost. Of 1000 points, 750 and 500 dent
    // the bin, 250 bursts it, 175 and 100 dent the lid, and 0 drops it.
    const auto marks = {full * 0.75f, full * 0.5f, full * 0.25f, full * 0.175f, full * 0.1f, 0.0f};
    wear_down(unit().防具_临界状态, unit().防具_当前值, marks, [&](int stage) {
      if (stage < bin_burst) return armature().set_display("桶身体", stage);
      if (stage == bin_burst) return burst();
      // Stages 4 and 5 become displays 1 and 2 of the lid.
      if (stage < lid_lost) return armature().set_display("桶盖", stage - bin_burst);
      armature().set_display("桶盖", -1);
      break_off(掉落物_盖子, {.height = 2.4f});
    });
  }

  void burst() {
    armature().set_display("桶身体", -1);
    armature().set_display("桶内部", -1);
    play_random(音效_断肢);
    Unit& self = unit();
    for (const Template shard : {掉落物_碎片1, 掉落物_碎片2, 掉落物_碎片3, 掉落物_碎片4, 掉落物_碎片5}) {
      shed(self, shard, scattered(self));
    }
    // The body that steps out has its own thickness, size and resistances, so these change with
    // the burst and not with the loss of the lid.
    self.判断_厚度 = 0;
    self.判断_体型 = 1;
    self.防具_修正_穿刺抗性 = 0.75f;
    self.防具_特性_穿透抵挡 = self.防具_特性_免疫冰冻 = false;
  }

  // Repeats the opening steps of the base, since calling that would also run act() on the binned
  // states.
  void 行动_状态机() override {
    drop_invalid_target();
    switch_state(role());
    if (state() == binned.walk) return scoot();
    if (state() == binned.attack) return cower();
    act();
  }

  void scoot() {
    if (unit().特征_无法移动 || !in_bin()) return fall_back();
    if (受伤 > 0) return set_state(binned.attack);
    // WALK1 gives a factor of 3.5, WALK2 one of 0.7, and WALK0 stops it between scoots.
    advance(3.5f * 移动速率);
  }

  void cower() {
    // With a target it stays down while the bin lasts; without one, until 受伤 has run out as well.
    const bool has_cause = target() ? in_bin() : 受伤 > 0 && unit().防具_临界状态 < bin_burst;
    if (unit().特征_无法攻击 || !has_cause) fall_back();
  }

  void 响应_事件响应(Name event) override {
    if (event == "WALK0") 移动速率 = 0;
    Zombie::响应_事件响应(event);
  }

  void 事件响应_伤害(const Damage& hit) override { clang_on_armour(hit, 音效_铁桶); }
};
REGISTER(AI_垃圾桶僵尸ai);

}  // namespace lawn
