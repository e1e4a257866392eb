// Brawlers that choose between several moves.

#include "core/hit.h"
#include "core/projectile.h"
#include "core/wear.h"
#include "plants/melee/brawler.h"

namespace lawn {
namespace {

/// Shoots from afar, slashes up close, and now and then drives the front rank back with its shield.
class AI_骑士豌豆ai final : public SkilledBrawler, public DamageReceiver {
 public:
  Template FIELD(物体_子弹);
  Clips FIELD(音效_近战);
  Clips FIELD(音效_盾击);
  Clips FIELD(音效_铁桶);

  void 事件响应_伤害(const Damage& hit) override {
    if (clangs(hit)) play_random(音效_铁桶);
  }

 private:
  static constexpr float sword_reach = 4.5f;
  // The bash starts only for a target within 2.5 but hits out to 3, so an enemy at 2.8 does not
  // set it off, yet is caught when a closer one does.
  static constexpr float bash_trigger = 2.5f;
  static constexpr float bash_reach = 3;

  void describe(Profile& profile) const override {
    SkilledBrawler::describe(profile);
    profile.state("dj", pace::attack).sends("DJ").until("DJ_END");
    profile.state("spell", pace::attack).sends("SPELL").until("SPELL_END");
    profile.slot("盾牌", 3);
    profile.slot("头盔", 3);
  }
  bool ends_only_attacks() const override { return true; }

  float skill_rate() const override { return 1; }

  void 行动_生命值检测() override {
    show_health(unit(), {"盾牌", "头盔"});
    SkilledBrawler::行动_生命值检测();
  }

  // Picks the move by distance: a target at 6 is shot, one at 4 is slashed, and one at 2 is bashed
  // if the skill is ready and slashed if not. Having no target counts as out of reach.
  void 状态改变_攻击() override {
    if (!attack_due()) return;
    if (!target_within(sword_reach)) return restart_state("spell");
    restart_state(skill_ready() && target_within(bash_trigger) ? Name("dj") : Name("attack"));
  }

  void 响应_事件响应(Name event) override {
    if (event == "DJ") bash();
    if (event == "SPELL") shoot();
    SkilledBrawler::响应_事件响应(event);
  }

  bool target_within(float reach) const {
    return target() != nullptr && distance_to(unit(), *target(), Measure::x_to_edge) <= reach;
  }

  bool 判断_目标判断_范围(const Unit& data) const {
    return passes(unit(), data, {.measure = Measure::x_to_edge, .reach = bash_reach});
  }

  void attack() override {
    // Set before the range test, so a slash whose target has moved beyond 4.5 still uses up its
    // turn. With a limit of 2 the interval is put at 1.
    unit().攻击_间隔 = unit().攻击_间隔上限 / 2;
    if (!target_within(sword_reach)) return;
    play_random(音效_近战);
    strike_target(slash_kind, 1.5f);
  }

  void bash() {
    // Spent when "DJ" arrives and not when the state starts, so a bash cut short before the event
    // keeps its charge.
    技能_间隔 = 0;
    play_random(音效_盾击);
    for (Unit& victim : gather_row(row())) {
      if (!判断_目标判断_范围(victim)) continue;
      strike(victim, blow_kind);
      // A unit that cannot be shoved has been struck by now, but escapes both the push and the
      // stun.
      if (!can_be_shoved(victim)) continue;
      shove(unit(), victim, 5);
      输出::输出_状态(victim.object(), "眩晕", 1);
    }
  }

  void shoot() {
    reset_interval(0.1f);
    play_random(音效_攻击);
    // Facing goes into the horizontal scale alone, which mirrors the shot: at size 2 and facing -1
    // the scale is {-2.5, 2.5}.
    launch(unit(), 物体_子弹,
           {.damage = unit().攻击_伤害值, .speed = 16, .height = 1.5f, .scale = Vec2{facing(), 1} * (size() * 1.25f)});
  }
};
REGISTER(AI_骑士豌豆ai);

/// Fights with its fists. It sees only as far as an enemy's middle, and picks a new one only between punches.
class Boxer : public SkilledBrawler {
 protected:
  TargetTest area() const override { return {}; }
  Measure nearness() const override { return Measure::x_to_edge; }

  void 行动_目标集判断() override {
    if (ready()) SkilledBrawler::行动_目标集判断();
  }
};

/// Punches, and whenever it can plays one of three dirty tricks: sand in the eyes, a yell or a haymaker.
class AI_无赖花ai final : public Boxer {
 public:
  Clips FIELD(音效_沙子);
  Clips FIELD(音效_音波);

 private:
  // One row ties a state to its event and its method. The profile, the random choice and the event
  // handler all read the same table, so the three cannot drift apart.
  struct Trick {
    Name state;
    Name event;
    void (AI_无赖花ai::*play)();
  };

  static std::span<const Trick> tricks() {
    static constexpr Trick all[] = {{"spell1", "SPELL1", &AI_无赖花ai::throw_sand},
                                    {"spell2", "SPELL2", &AI_无赖花ai::yell},
                                    {"spell3", "SPELL3", &AI_无赖花ai::smash}};
    return all;
  }

  void describe(Profile& profile) const override {
    Boxer::describe(profile);
    for (const Trick& trick : tricks()) profile.state(trick.state, pace::attack).sends(trick.event).until("SPELL_END");
  }

  void 状态改变_攻击() override {
    if (!attack_due()) return;
    const auto all = tricks();
    restart_state(skill_ready() ? random_item(all)->state : Name("attack"));
  }

  void 响应_事件响应(Name event) override {
    for (const Trick& trick : tricks()) {
      if (event != trick.event) continue;
      // Both counters are reset before the trick runs, so one that finds no target, as
      // throw_sand() may, still costs its turn.
      reset_interval();
      技能_间隔 = 0;
      (this->*trick.play)();
    }
    if (event == "XL_END") set_state("stand");
    Boxer::响应_事件响应(event);
  }

  bool 判断_目标判断_范围(const Unit& data) const { return in_wider_area(data, 1.2f, Measure::to_centre); }

  void attack() override {
    reset_interval();
    strike_target(blow_kind);
  }

  void throw_sand() {
    if (!target()) return;
    play_random(音效_沙子);
    flash(target()->object());
    输出::输出_状态(target()->object(), "沙子", 5);
  }

  void yell() {
    play_random(音效_音波);
    for (Unit& victim : gather_row(row())) {
      // The yell itself strikes nobody, and a unit that cannot be shoved is left out altogether,
      // stun and flash included.
      if (!判断_目标判断_范围(victim) || !can_be_shoved(victim)) continue;
      shove(unit(), victim, 3);
      输出::输出_状态(victim.object(), "眩晕", 2);
      flash(victim.object());
    }
  }

  void smash() {
    if (Unit* victim = strike_target(blow_kind, 1.5f); victim && can_be_shoved(*victim)) shove(unit(), *victim, 5);
  }
};
REGISTER(AI_无赖花ai);

/// Punches everyone in front of it, faster the longer it fights, and now and then sweeps all round itself.
class AI_菜问ai final : public Boxer {
  static constexpr float most_haste = 2;

  void describe(Profile& profile) const override {
    Boxer::describe(profile);
    profile.state("stand", pace::idle.between(0.6f, 1)).as(Role::stand).looping();
    attack_state(profile, "attack").sends("ATTACK_0");
    profile.state("dazhao", pace::attack).as(Role::attack).sends("ATTACK_DZ").until("DZ_END");
  }

  void 行动_动画更新() override {
    Boxer::行动_动画更新();
    // Relies on the base step to set time_scale afresh each frame, or the haste would pile up.
    // Multiplying by the game speed makes the haste vanish when that is 0.
    if (state_rules().role == Role::attack) armature().time_scale += 攻速 * game_speed();
  }

  void 状态改变_攻击() override {
    // Haste shortens the wait for the sweep: with a limit of 10 and a haste of 2, "dazhao" is
    // chosen once the skill counter reaches 8.
    if (attack_due()) restart_state(技能_间隔 >= 技能_间隔上限 - 攻速 ? Name("dazhao") : Name("attack"));
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_0") punch();
    if (event == "ATTACK_DZ") sweep();
    Boxer::响应_事件响应(event);
  }

  bool 判断_目标判断_范围2(const Unit& data) const {
    return within(data, Side::ahead_or_touching, unit().攻击_范围 * 1.1f);
  }
  bool 判断_目标判断_范围3(const Unit& data) const { return within(data, Side::any, 5); }

  // The neighbouring rows matter to sweep() alone, as punch() gathers just its own row.
  bool within(const Unit& data, Side side, float range) const {
    return passes(unit(), data,
                  {.health = Health::above_critical,
                   .side = side,
                   .measure = Measure::to_edge,
                   .reach = range * size(),
                   .rows = 1});
  }

  void punch() {
    reset_interval();
    if (!target()) return;
    play_random(音效_攻击);
    for (Unit& victim : gather_row(row())) {
      if (判断_目标判断_范围2(victim)) batter(victim, 1);
    }
    // Reached only by a punch that has a target, so it takes about twenty of those to get from 0
    // to 2. Nothing in this class lowers it again.
    if (攻速 < most_haste) 攻速 += 0.1f;
  }

  // Needs no target: it batters whoever passes the test within 5 times its size, before or behind
  // it, and restarts both counters.
  void sweep() {
    reset_interval();
    技能_间隔 = 0;
    play_random(音效_攻击);
    for (Unit& victim : gather_three_rows(row())) {
      if (判断_目标判断_范围3(victim)) batter(victim, heavy_blow_factor(victim));
    }
  }

  /// A shield takes the blow twice.
  void batter(Unit& victim, float factor) const {
    hit(object(), victim, {.damage = factor * modified_damage(), .kind = blow_kind, .strikes = Armour::front});
  }

  float 攻速 = 0;  ///< Added to the pace of its attacks, and taken off the wait for its sweep.
};
REGISTER(AI_菜问ai);

}  // namespace
}  // namespace lawn
