/*
 * Scorches the enemies round a plant for as long as one is in reach, paying for each volley out of
 * a store of souls. The attack runs in stages: "redy_attack" winds up, its closing event starts
 * the roar and leads into the looping "attack", and "redy_stand" winds down once no target can be
 * found. Creatures that die of the flame release souls. When the store runs out the plant's own
 * health is set to 0, which the health check then turns into "death".
 */
#include "core/effects.h"
#include "core/hit.h"
#include "core/keys.h"
#include "core/roles.h"
#include "core/soul_orb.h"
#include "plants/melee/area_attacker.h"
#include "plants/soul_light.h"

namespace lawn {
namespace {

/// Burns its own soul to scorch all round it in its row, and lives on the souls of those that it kills.
class AI_幽灵辣椒ai final : public AreaAttacker, public SoulLight, public SoulKeeper {
 public:
  Ref<AudioSource> FIELD(Data_Audio);  ///< Follows the effects volume.
  Ref<AudioSource> FIELD(持续攻击);    ///< The roar of the flame.
  Template FIELD(物体_子弹);           ///< The overlay of the scorched.
  Template FIELD(物体_灵魂);
  Template FIELD(物体_特效);
  Clips FIELD(音效_灵魂);
  Clips FIELD(音效_开始攻击);
  Clips FIELD(音效_结束攻击);

  AI_幽灵辣椒ai() : SoulLight({.full = 10, .low = 3, .dimmest = 0.4f}) {}

  float& souls() override { return 灵魂; }

 private:
  static constexpr float burn_cost = 0.18f;

  void describe(Profile& profile) const override {
    AreaAttacker::describe(profile);
    profile.state("redy_attack", pace::attack).until("REDY_ATTACK", "attack");
    profile.state("attack", pace::attack).as(Role::attack).looping().sends("ATTACK");
    profile.state("redy_stand", pace::attack).until("REDY_STAND");
    profile.state("death", pace::idle).sends("DEATH");
  }

  void check(Checker& checker) const override {
    AreaAttacker::check(checker);
    if (!Data_Audio || !持续攻击) checker.fault("the ghost chili needs Data_Audio and 持续攻击");
  }

  TargetTest area() const override { return {.side = Side::any, .measure = Measure::to_edge, .hidden_too = true}; }

  void step() override {
    Data_Audio->volume = key::音效量.get();
    AreaAttacker::step();
  }

  void 行动_生命值检测() override {
    if (unit().alive()) return;
    // A plant that was shovelled up vanishes at once, without playing "death".
    if (unit().铲除) return object().destroy();
    set_state("death");
  }

  void 行动_状态机() override {
    flicker(unit());
    drop_invalid_target();
    face_target(1);
    consider_attack();
    fill_interval();
    if (state() == "attack") tend_flame();
  }

  void 行动_动画更新() override {
    AreaAttacker::行动_动画更新();
    thrive_on_infusion(unit());
  }

  void 状态改变_攻击() override {
    if (attack_due() && unit().alive()) restart_state("redy_attack");
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_SOUND") play_random(音效_开始攻击);
    if (event == "DEATH_SOUND" || event == "STAND_SOUND") play_random(音效_结束攻击);
    if (event == "REDY_ATTACK") 持续攻击->play();
    AreaAttacker::响应_事件响应(event);
  }

  void tend_flame() {
    give_up_banned_attack();
    // Looks for a new target before giving up, so that the flame burns on without a fresh wind-up
    // when one victim takes the place of another.
    if (!target()) 行动_目标集判断();
    if (!target()) restart_state("redy_stand");
    if (state() != "attack") 持续攻击->stop();
  }

  void attack() override {
    play_random(音效_攻击);
    for (Unit& victim : neighbours()) {
      if (!判断_目标判断(victim)) continue;
      hit(object(), victim, {.damage = modified_damage(), .kind = {元素, 暗影, 范围伤害}});
      if (victim.dying() && victim.判断_生物) reap(victim);
      give_status(victim, {.status = "幽灵辣椒攻击", .seconds = 1, .overlay = 物体_子弹});
    }
    // Charged once a volley, however many it hits: a store of 10 lasts 55 volleys, and the 56th
    // takes it below 0.
    灵魂 -= burn_cost;
    if (灵魂 <= 0) unit().生命值_当前值 = 0;
  }

  void reap(Unit& victim) {
    const Vec2 heart = victim.position() + Vec2{0, victim.判断_高度 + 0.5f};
    play_random(音效_灵魂);
    release_soul(物体_灵魂, heart, *this, soul_strength(victim));
    spawn_effect(物体_特效, heart);
    // Comes last, because the place and the strength of the soul are read from the victim.
    victim.object().destroy();
  }

  static float soul_strength(const Unit& victim) {
    if (victim.判断_体型 > 1) return 2;
    return victim.判断_体型 == 1 ? 1 : 0.5f;
  }
};
REGISTER(AI_幽灵辣椒ai);

}  // namespace
}  // namespace lawn
