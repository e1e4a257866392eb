#include "core/battle_state.h"
#include "core/hit.h"
#include "zombies/zombie.h"

namespace lawn {

/// Keeps its head as long as it keeps its hat, and then leaves the stage with a trick: it stuns those near it and
/// conjures another unit. Magic, or one blow as big as its health, knocks the hat off.
class AI_魔术师僵尸ai final : public Zombie, public DamageReceiver {
  static constexpr float trick_reach = 3;
  static constexpr float stun_time = 2;

  Template FIELD(掉落物_帽子);
  std::vector<Template> FIELD(物体_召唤);
  Clips FIELD(音效_爆炸);
  bool 帽子 = true;  ///< It is still drawn.
  bool 失去帽子 = false;

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    profile.state("death", pace::plain).sends("SPELL").sends("DEATH");
    profile.state("deathD", pace::plain).sends("DEATH");
    profile.slot("帽子");
  }

  void check(Checker& checker) const override {
    Zombie::check(checker);
    if (物体_召唤.empty()) checker.fault("物体_召唤", "the trick needs something to conjure");
  }

  Anatomy anatomy() const override {
    return {.limbs = {limb::arm().quiet_when_restored(), limb::head().hiding("胡子")}, .armour_goes_with_head = true};
  }

  Family family() const override { return {.death = 失去帽子 ? Name("deathD") : Name("death")}; }

  void 事件响应_伤害(const Damage& hit) override {
    if (battle_state().挑战关卡标签 == "随机大作战") return;
    if (hit.kind.element == 魔法 || hit.伤害值 >= unit().生命值_上限值) 失去帽子 = true;
  }

  void 行动_生命值检测() override {
    lose_limbs(失去帽子 ? 2 : 1);
    if (帽子 && 失去帽子) {
      帽子 = false;
      armature().set_display("帽子", -1);
      break_off(掉落物_帽子, {.height = 2.6f});
    }
    if (!unit().alive()) die();
  }

  bool 判断_目标判断_范围(const Unit& data) const {
    return passes(unit(), data, {.side = Side::any, .measure = Measure::to_edge, .reach = trick_reach * size()});
  }

  void 响应_事件响应(Name event) override {
    if (event == "SPELL") return perform_trick();
    Zombie::响应_事件响应(event);
  }

  void perform_trick() {
    play_random(音效_爆炸);
    for (Unit& other : gather_row(row())) {
      if (!判断_目标判断_范围(other) || !can_be_dazed(other)) continue;
      输出::输出_状态(other.object(), "眩晕", stun_time);
      flash(other.object());
    }
    const Template* kind = random_item(物体_召唤);
    if (Unit* conjured = kind ? conjure(*kind) : nullptr) conjured->魔术师僵尸 = true;
  }
};
REGISTER(AI_魔术师僵尸ai);

/// Cranks its box up to the first enemy, and blows up with it over three rows.
class AI_小丑盒子僵尸ai final : public Striker {
  static constexpr float blast_reach = 4;

  Template FIELD(物体_光芒);
  Clips FIELD(音效_惊呼);
  Clips FIELD(音效_摇杆);

  Anatomy anatomy() const override {
    return {.limbs = {limb::arm().on({stump("小丑僵尸/右臂", 2)}).quiet_when_restored(),
                      limb::head().on({gone("头"), gone("嘴")})}};
  }

  bool 判断_目标判断_小范围(const Unit& data) const {
    return passes(unit(), data, around(heights::above_ground, blast_reach * size()));
  }

  void strike() override {
    play_random(音效_攻击);
    instantiate(物体_光芒, Vec2{0, 0});
    for (Unit& other : gather_three_rows(row())) {
      if (!判断_目标判断_小范围(other)) continue;
      hit(object(), other, {.damage = modified_damage(), .kind = explosion_kind, .pierces = Armour::any});
    }
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK") {
      strike();  // The box needs neither a head nor a target.
    } else if (event == "ATTACK_END") {
      object().destroy();
    } else if (event == "ATTACK_SOUND") {
      play_random(音效_惊呼);
    } else if (event == "YG") {
      play_random(音效_摇杆);
    } else if (event == "WALK2") {
      移动速率 = 0;
    } else if (event != "DEATH_SOUND") {
      Striker::响应_事件响应(event);
    }
  }
};
REGISTER(AI_小丑盒子僵尸ai);

}  // namespace lawn
