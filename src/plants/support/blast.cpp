/*
 * Gives the blast family its attacks, its wear and its end. Once a plant's health is gone,
 * Blasting puts it in the "death" state, whose "DEATH_ATTACK" event runs boom and then the plant's
 * own blow_up. That goes through deal_death_blast, which walks three rows and asks caught_in whom
 * to hit. The coconut tree also sets off smaller explosions as it wears, with a damage loop of its
 * own, and the sunflower brings on its own death when its suns are spent.
 */
#include "plants/support/blast.h"

#include "core/battle_state.h"
#include "core/hit.h"
#include "core/keys.h"
#include "core/planting_hooks.h"
#include "core/wear.h"
#include "plants/shooter.h"

namespace lawn {
namespace {

constexpr int stored_sun_value = 25;

/// A pea of the family. Its blast is the same however weak its shots are.
class BlastPea : public Blasting<Shooter> {
  void blow_up() override { deal_death_blast({.damage = 1000 * unit().属性修正_伤害值}, unit()); }
};

class AI_燃爆豌豆ai final : public BlastPea {
  void attack() override {
    discharge(0.1f);
    shoot({});
  }
};
REGISTER(AI_燃爆豌豆ai);

/// Fires volleys, in which any shot may jam and cost it the rest and a whole interval.
class AI_燃爆机关豌豆ai final : public BlastPea {
  static constexpr int shots_per_misfire = 20;

  void describe(Profile& profile) const override {
    BlastPea::describe(profile);
    profile.state("attack_cw", pace::attack).until("ATTACK_CW_END");
  }

  void attack() override {
    if (random_int(0, shots_per_misfire) == 0) {
      set_state("attack_cw");
      play_random(音效_死亡);
      return;
    }
    discharge(0.1f);
    shoot({.height = 1.45f});
  }

  void 响应_事件响应(Name event) override {
    // The interval restarts when the jam animation ends, not at the moment of the jam.
    if (event == "ATTACK_CW_END") reset_interval();
    BlastPea::响应_事件响应(event);
  }
};
REGISTER(AI_燃爆机关豌豆ai);

/// A wall that lets off a coconut whenever it is the worse for wear. Fire does not kill it, and the blasts of its
/// family grow it new coconuts.
class AI_燃爆椰子树ai final : public Blasting<Plant>, public CoconutBearer {
 public:
  int FIELD(椰子);

  int& coconuts() override { return 椰子; }

  // Replaces the family's handler without calling it, which is why fire leaves its health alone.
  void 事件响应_伤害(const Damage& hit) override {
    const Unit* attacker = hit.攻击者.get<Unit>();
    const bool kin = attacker && attacker->种族_燃爆 && attacker->判断_阵营 == unit().判断_阵营;
    if (kin && 椰子 < most_coconuts) ++椰子;
  }

  void 椰子爆炸() override {
    --椰子;
    boom();
    for (Unit& other : gather_three_rows(row())) {
      if (!判断_目标判断_椰子(other)) continue;
      // With a modified damage of 1000, its own row takes 500 and the rows beside it 250.
      const float share = other.判断_行 == row() ? 0.5f : 0.25f;
      hit(object(), other, {.damage = share * modified_damage(), .kind = explosion_kind});
    }
  }

 private:
  static constexpr int most_coconuts = 3;
  static constexpr Name coconut_slots[most_coconuts] = {"椰子1", "椰子2", "椰子3"};

  void describe(Profile& profile) const override {
    Blasting::describe(profile);
    profile.slot("身体", 3);
    for (const Name slot : coconut_slots) profile.slot(slot);
  }

  bool 判断_目标判断_椰子(const Unit& data) const {
    return &data != &unit() && caught_in({.camp = Camp::any}, unit(), data);
  }

  void 行动_生命值检测() override {
    for (int i = 0; i < most_coconuts; ++i) armature().set_display(coconut_slots[i], i < 椰子 ? 0 : -1);
    // Read before the wear is updated, so that the callback can tell worsening from mending: going
    // from stage 0 to 1 costs a coconut, going back does not.
    const int earlier_stage = unit().生命值_临界状态;
    wear_both_ways(unit(), [&](int stage) {
      armature().set_display("身体", stage);
      if (stage > earlier_stage && 椰子 > 0) 椰子爆炸();
    });
    Blasting::行动_生命值检测();
    // Lets off one coconut here at each check while the tree is dead, until none are left.
    if (!unit().alive() && 椰子 > 0) 椰子爆炸();
  }

  void blow_up() override { deal_death_blast({.damage = modified_damage()}, unit()); }
};
REGISTER(AI_燃爆椰子树ai);

}  // namespace

// Sets no limit on rows itself, so callers have to gather only the rows that the blast may touch.
bool caught_in(const Blast& blast, const Unit& blaster, const Unit& other) {
  const bool versus = battle_state().模式_PVP;
  if (versus && other.特性_不受友方伤害) return false;
  return passes(blaster, other,
                {.camp = versus ? Camp::own : blast.camp,
                 .heights = heights::above_ground,
                 .side = Side::any,
                 .measure = Measure::x_to_edge,
                 .reach = blast.radius,
                 .rows = any_row,
                 .self_too = true});
}

void deal_death_blast(const Blast& blast, Unit& blaster) {
  for (Unit& other : gather_three_rows(blaster.判断_行)) {
    if (!caught_in(blast, blaster, other)) continue;
    hit(blaster.object(), other, explosion(blast.damage));
    thaw(other);
  }
}

REGISTER(AI_燃爆向日葵ai);

void AI_燃爆向日葵ai::start() {
  Blasting::start();
  if (experimental()) 次数 = 5;
}

void AI_燃爆向日葵ai::toggle_storing() {
  set_state("stand");
  if (存储) pay_out();
  存储 = !存储;
}

void AI_燃爆向日葵ai::describe(Profile& profile) const {
  Blasting::describe(profile);
  profile.state("stand_bz", pace::idle).as(Role::stand).looping();
}

void AI_燃爆向日葵ai::行动_状态机() {
  Blasting::行动_状态机();
  if (state_rules().role == Role::stand) set_state(次数 <= 2 ? Name("stand_bz") : Name("stand"));
}

void AI_燃爆向日葵ai::行动_动画更新() {
  Blasting::行动_动画更新();
  if (存储) unit().状态_转换 = 0.3f;
  const int stored_suns = 存储阳光 / stored_sun_value;
  // With 75 sun stored this is 3 suns, so 280 + 200 * 3 = 880.
  if (experimental()) unit().攻击_伤害值 = static_cast<float>(280 + 200 * stored_suns);
}

void AI_燃爆向日葵ai::响应_事件响应(Name event) {
  Blasting::响应_事件响应(event);
  // Waits for the end of the animation, so the last sun is made before the next health check
  // starts the death.
  if (event == "ATTACK_END" && 次数 <= 0) unit().生命值_当前值 = 0;
}

float AI_燃爆向日葵ai::interval_rate() const { return battle().游戏属性_白天 ? 1 : 0.75f; }

void AI_燃爆向日葵ai::produce() {
  if (存储) {
    存储阳光 += stored_sun_value;
  } else {
    give_sun({.value = experimental() ? 25 : 50, .scale = 1.5f, .offset = flower_head});
  }
  // Counts stored suns as well as given ones, so storing does not prolong its life.
  --次数;
}

void AI_燃爆向日葵ai::blow_up() {
  // Empties the store, but 攻击_伤害值 keeps the figure from the last animation update, which still
  // includes the stored suns.
  pay_out();
  const bool from_a_jar = unit().判断_阵营 == 3;
  // The fireball has been shown by now, so such a plant still goes off but hurts nobody.
  if (experimental() && from_a_jar) return;
  deal_death_blast(
      {.damage = modified_damage(), .radius = reach_of(unit()), .camp = experimental() ? Camp::any : Camp::own},
      unit());
}

void AI_燃爆向日葵ai::pay_out() {
  const int camp = unit().判断_阵营;
  // For a camp other than 1 or 2 the store is cleared without being paid to anyone.
  if (camp == 1 || camp == 2) battle_state().currency(camp) += 存储阳光;
  存储阳光 = 0;
}

}  // namespace lawn
