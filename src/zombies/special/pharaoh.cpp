/*
 * Stands in place and turns the usual search for enemies into a search for allies to bless. The
 * scan picks an ally in its row whose blessing is running out, a full charge then starts the
 * attack state, and the ATTACK event hands the status out. One predicate serves both the scan and
 * the handing out, so the two agree on who may be blessed.
 */
#include "core/hit.h"
#include "zombies/zombie.h"

namespace lawn {

/// Never leaves its coffin, but blesses the allies ahead of it: they hurry, and for a while cannot be killed.
class AI_法老王僵尸ai final : public Zombie, public DamageReceiver {
  static constexpr float blessing_time = 8;
  static constexpr float renewal_time = 2;  ///< A blessing with more left than this is not renewed.
  static constexpr int most_blessed = 3;
  static constexpr int shattered = 3;

  Template FIELD(物体_BUFF);
  Template FIELD(掉落物_碎片1);
  Template FIELD(掉落物_碎片2);
  Template FIELD(掉落物_碎片3);
  Template FIELD(掉落物_碎片4);
  Template FIELD(掉落物_碎片5);
  Template FIELD(掉落物_碎片6);
  Clips FIELD(音效_受伤);
  Clips FIELD(音效_落地);
  Clips FIELD(音效_死亡);

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    profile.drop_state("walk");
    profile.first_state = "redy";
    profile.state("redy", pace::idle).until("REDY_END");
    profile.state("attack", pace::attack).as(Role::attack).sends("ATTACK").until("ATTACK_END");
  }

  Anatomy anatomy() const override { return {.scarred = "棺材盖1", .limbs = {}}; }

  void die() override {
    set_state("death");
    // The tier marks the coffin as broken, so a repeated call throws no second set of pieces.
    if (unit().无尽创建 || tier() >= shattered) return;
    tier() = shattered;
    burst_into(unit(), {掉落物_碎片1, 掉落物_碎片2, 掉落物_碎片3, 掉落物_碎片4, 掉落物_碎片5, 掉落物_碎片6});
  }

  bool 判断_目标判断(const Unit& data) const override {
    constexpr TargetTest ally_ahead{
        .camp = Camp::own, .heights = heights::any, .side = Side::ahead_or_touching, .measure = Measure::to_edge};
    // A blessing lasts 8 seconds and bars its bearer until 2 are left, so an ally is passed over
    // for about 6 and the blessings go to others meanwhile.
    return data.状态_法老王BUFF <= renewal_time && data.标签 != "法老王僵尸" && data.判断_生物 &&
           passes(unit(), data, ally_ahead);
  }

  void 行动_目标集判断() override { scan_for_target(gather_row(row()), Pick::last); }

  void 行动_状态机() override {
    recharge();
    Zombie::行动_状态机();
  }

  void 状态改变_攻击() override {
    if (target() && charged()) restart_state("attack");
  }

  // Left empty because the walk state has been dropped from the profile.
  void 状态改变_移动() override {}

  void 事件响应_伤害(const Damage& hit) override {
    if (clangs(hit)) play_random(音效_受伤);
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK") return bless();
    if (event == "REDY") return play_random(音效_落地);
    if (event == "DEATH_SOUND") return play_random(音效_死亡);
    Zombie::响应_事件响应(event);
  }

  void bless() {
    // The charge is spent even if the target has gone by the time of the event.
    unit().攻击_间隔 = 0;
    play_random(音效_攻击);
    if (!target()) return;
    int blessed = 0;
    for (Unit& ally : gather_row(row())) {
      if (!判断_目标判断(ally)) continue;
      give_status(ally, {.status = "法老王BUFF", .seconds = blessing_time, .overlay = 物体_BUFF});
      // Only allies that pass the test are counted: with five fit ones in the row, the first three
      // gathered are blessed.
      if (++blessed == most_blessed) return;
    }
  }
};
REGISTER(AI_法老王僵尸ai);

}  // namespace lawn
