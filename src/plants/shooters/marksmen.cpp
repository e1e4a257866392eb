#include "core/hit.h"
#include "plants/shooter.h"

namespace lawn {
namespace {

/// Takes the toughest enemy ahead of it, in any row and at any distance.
class Marksman : public Shooter {
 public:
  Template FIELD(物体_瞄准标志);

 protected:
  bool in_sight(const Unit& other, CollisionSet reachable) const {
    return passes(unit(), other,
                  {.health = Health::above_critical, .heights = reachable, .reach = any_distance, .rows = any_row});
  }

  virtual bool would_switch_to(const Unit& other) const { return prefers(unit(), other, Pick::toughest); }
  virtual void fire_at(Unit& victim) = 0;

 private:
  void 行动_目标集判断() final {
    if (row() == 0) return;
    scan(unit(), gather_lawn(), Pick::last,
         [this](const Unit& other) { return 判断_目标判断(other) && would_switch_to(other); });
  }

  void attack() final {
    drop_invalid_target();
    if (!target()) 行动_目标集判断();
    discharge(0.2f);
    Unit* victim = target();
    if (!victim) return;
    fire_at(*victim);
    if (!victim->dying()) unit().攻击_间隔 = 1;  // It has its aim already.
  }
};

/// Marks its target while it aims, and hits it at once, with no projectile. Its `物体_子弹` is the spark of the hit.
class AI_狙击豌豆ai final : public Marksman {
  /// A state's names for a target in a row above, in its own row, and in a row below.
  struct Aimed {
    Name up;
    Name level;
    Name down;
  };
  static constexpr Aimed aiming{"redy_s", "redy", "redy_x"};
  static constexpr Aimed firing{"attack_s", "attack", "attack_x"};

  void describe(Profile& profile) const override {
    Marksman::describe(profile);
    for (const Name name : {aiming.up, aiming.level, aiming.down}) profile.state(name, pace::idle).as(Role::stand);
    for (const Name name : {firing.up, firing.level, firing.down}) attack_state(profile, name).sends("ATTACK");
  }

  bool 判断_目标判断(const Unit& data) const override { return in_sight(data, heights::upright_or_flying); }

  bool would_switch_to(const Unit& other) const override {
    return other.状态_狙击豌豆瞄准标志 > 0 || Marksman::would_switch_to(other);
  }

  void 行动_状态机() override {
    Marksman::行动_状态机();
    const Role role = state_rules().role;
    if (target() && role != Role::other && state() != "stand") mark(*target());
    if (role == Role::stand) set_state(target() ? toward_target(aiming) : Name("stand"));
  }

  void 状态改变_攻击() override {
    if (attack_due()) set_state(toward_target(firing));
  }

  void 响应_事件响应(Name event) override {
    Marksman::响应_事件响应(event);
    if (event == "ATTACK_END") restart_state(target() ? aiming.level : Name("stand"));
  }

  void fire_at(Unit& victim) override {
    if (Object* spark = instantiate(物体_子弹, victim.position() + Vec2{0, victim.判断_高度 + victim.判断_身高})) {
      spark->local_scale = Vec2{facing(), 1} * size();
      spark->local_rotation = random_float(0, 360);
    }
    // It shoots past armour that leaves a gap, and hits all other armour the harder.
    const bool fully_armoured = victim.防具_当前值 > 0 && !wears(victim, Armour::front_or_partial);
    hit(object(), victim,
        {.damage = (fully_armoured ? 1.5f : 1) * modified_damage(),
         .kind = {刺穿, 物理, 直线弹药},
         .pierces = Armour::front_or_partial});
  }

  Name toward_target(const Aimed& names) const {
    if (target()->判断_行 == row()) return names.level;
    return target()->判断_行 < row() ? names.up : names.down;
  }

  void mark(Unit& victim) const {
    give_status(victim,
                {.status = "狙击豌豆瞄准标志", .seconds = 0.1f, .overlay = 物体_瞄准标志, .height = victim.判断_身高});
  }
};
REGISTER(AI_狙击豌豆ai);

/// Lets go a slow shot that finds its own way.
class AI_蛙蛙ai final : public Marksman {
  bool 判断_目标判断(const Unit& data) const override { return in_sight(data, {地面, 低空, 飞行}); }

  void fire_at(Unit& /*victim*/) override { shoot({.damage = raw_damage(), .speed = 2, .height = 0, .hits = 5}); }
};
REGISTER(AI_蛙蛙ai);

}  // namespace
}  // namespace lawn
