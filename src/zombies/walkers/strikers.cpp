// The walkers that fight with a spear or with their fists.

#include "zombies/walkers/sweep.h"

namespace lawn {
namespace {

/// Runs through all that stands before it, and through a shield as well as its bearer.
class Lancer : public Striker {
  void strike() override {
    play_random(音效_攻击);
    sweep(unit(), through_shields(modified_damage(), stab_kind));
  }
};

}  // namespace

/// Its armour is its mount, which it does not outlive.
class AI_乌龟骑手僵尸ai final : public Lancer {
  Template FIELD(掉落物_帽子);

  void describe(Profile& profile) const override {
    Striker::describe(profile);
    profile.state("death_wg", pace::plain).sends("DEATH_QS").sends("DEATH");
  }

  Anatomy anatomy() const override {
    constexpr float saddle = -0.75f;
    const Limb hat{.share = 0.5f,
                   .slots = {{"帽子", 1, Name("null")}},
                   .pieces = {{&AI_乌龟骑手僵尸ai::掉落物_帽子, 2.6f, saddle}}};
    const Limb head{.slots = {gone("头部"), gone("胡子")}, .pieces = {{&Zombie::掉落物_头部, 2.4f, saddle}}};
    return {.armour = "龟头部", .limbs = {hat, head}, .armour_goes_with_head = false};
  }

  /// The saddle lies behind it by its heading, which its facing follows a frame later.
  void drop(const Piece& piece) override {
    const float forward = piece.from.forward * unit().判断_前进方向 * facing();
    shed(unit(), this->*piece.part, {.height = piece.from.height, .forward = forward});
  }

  Family family() const override { return {.death = state() == "death_wg" ? state() : "death"}; }

  void lose_armour() override {
    if (state() != "death") set_state("death_wg");
  }

  void 响应_事件响应(Name event) override {
    if (event == "DEATH_QS") unit().生命值_当前值 = 0;
    Zombie::响应_事件响应(event);
  }
};
REGISTER(AI_乌龟骑手僵尸ai);

/// Marches at an almost even pace, and keeps both arms to the end.
class AI_元帅僵尸ai final : public Lancer, public DamageReceiver {
  Template FIELD(掉落物_头盔);
  Clips FIELD(音效_头盔);

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    profile.state("attack", pace::attack).as(Role::attack).looping().sends("ATTACK").until("ATTACK_END");
  }

  Anatomy anatomy() const override {
    const Limb unseen_wound{.share = 0.5f, .sound = Limb::Sound::never};
    return {.armour = "头盔1", .limbs = {unseen_wound, limb::head(2.4f).hiding("头")}, .bleed = 60};
  }

  void lose_armour() override { break_off(掉落物_头盔, {.height = 2.9f}); }

  /// Its head flies further than most.
  void drop(const Piece& piece) override {
    if (auto* head = shed(unit(), 掉落物_头部, piece.from)) head->尺寸 += 0.5f;
  }

  /// One thrust flows into the next, so the animation is not started again.
  void 状态改变_攻击() override {
    if (target()) set_state("attack");
  }

  void 响应_事件响应(Name event) override {
    Zombie::响应_事件响应(event);
    if (event == "WALK2") 移动速率 = 0.8f;
  }

  void 事件响应_伤害(const Damage& hit) override { clang_on_armour(hit, 音效_头盔); }
};
REGISTER(AI_元帅僵尸ai);

/// Squares up, punches for as long as it has a target, and lowers its guard. It steps over what is low.
class AI_搏击手僵尸ai final : public Striker {
  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    profile.state("attack_redy", pace::attack).until("REDY_END", "attack");
    profile.state("attack", pace::attack).as(Role::attack).looping().sends("ATTACK").sends("ATTACK_END");
    profile.state("stand_redy", pace::attack).until("STAND_REDY_END");
  }

  Anatomy anatomy() const override { return scarred_brute(2.4f); }

  Family family() const override { return {.attack = "attack_redy"}; }
  void fall_back() override { set_state(state() == "attack" ? Name("stand_redy") : Name("stand")); }
  void strike() override { strike_target(blow_kind); }

  bool 判断_目标判断(const Unit& data) const override {
    return data.判断_碰撞类型 != 低矮 && Zombie::判断_目标判断(data);
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_END" && !target()) return set_state("stand_redy");
    Zombie::响应_事件响应(event);
  }
};
REGISTER(AI_搏击手僵尸ai);

}  // namespace lawn
