// What a hit does to a unit.

#include <algorithm>
#include <span>

#include "core/battle.h"
#include "core/battle_state.h"
#include "core/hit.h"
#include "core/projectile.h"
#include "engine/content/required_template.h"

namespace lawn {
namespace {

const RequiredTemplate imp("Obj_普通小鬼");
const RequiredTemplate common_zombie("Obj_普通僵尸");
const RequiredTemplate summoning_effect("Tx_特效_根除者召唤");

/// What is true of a hit, one bit for each thing that a resistance can ask for.
using Traits = unsigned;

constexpr Traits is(伤害_攻击类型 attack) { return 1u << static_cast<int>(attack); }
constexpr Traits is(伤害_属性类型 element) { return 1u << 8 << static_cast<int>(element); }
constexpr Traits hand_to_hand = 1u << 16;
constexpr Traits from_the_front = 1u << 17;

/// Multiplies the damage of the hits that have all its traits.
struct Resistance {
  Traits traits;
  float Unit::*factors[3];
};

constexpr Resistance armour_against_a_hit[] = {
    {is(切割), {&Unit::防具_修正_切割抗性, &Unit::状态_切割抗性}},
    {is(刺穿), {&Unit::防具_修正_穿刺抗性, &Unit::状态_穿刺抗性}},
    {is(钝伤), {&Unit::防具_修正_钝击抗性, &Unit::状态_钝击抗性}},
    {is(爆炸), {&Unit::防具_修正_爆炸抗性, &Unit::状态_爆炸抗性}},
    {is(元素), {&Unit::防具_修正_元素抗性}},
    {is(物理), {&Unit::防具_修正_物理抗性, &Unit::状态_物理抗性, &Unit::状态_防具物理抗性}},
    {is(毒液), {&Unit::状态_毒液抗性}},
    {is(魔法), {&Unit::状态_魔法抗性}},
    {is(火焰), {&Unit::防具_修正_火焰抗性, &Unit::状态_火焰抗性}},
    {is(暗影), {&Unit::防具_修正_暗影抗性, &Unit::状态_暗影抗性}},
};

/// Fewer factors meet a hit on the armour alone.
constexpr Resistance armour_against_armour_damage[] = {
    {is(切割), {&Unit::防具_修正_切割抗性}},
    {is(刺穿), {&Unit::防具_修正_穿刺抗性}},
    {is(钝伤), {&Unit::防具_修正_钝击抗性, &Unit::状态_钝击抗性}},
    {is(爆炸), {&Unit::防具_修正_爆炸抗性, &Unit::状态_爆炸抗性}},
    {is(元素), {&Unit::防具_修正_元素抗性}},
    {is(物理), {&Unit::防具_修正_物理抗性, &Unit::状态_物理抗性, &Unit::状态_防具物理抗性}},
    {is(毒液), {&Unit::状态_毒液抗性}},
    {is(魔法), {&Unit::状态_魔法抗性}},
    {is(火焰), {&Unit::状态_火焰抗性}},
    {is(暗影), {&Unit::状态_暗影抗性}},
};

constexpr Resistance body_against_a_hit[] = {
    {is(物理) | from_the_front, {&Unit::属性修正_正面物理抗性}},
    {is(切割), {&Unit::属性修正_切割抗性, &Unit::状态_切割抗性}},
    {is(刺穿), {&Unit::属性修正_穿刺抗性, &Unit::状态_穿刺抗性}},
    {is(钝伤), {&Unit::属性修正_钝击抗性, &Unit::状态_钝击抗性}},
    {is(爆炸), {&Unit::属性修正_爆炸抗性, &Unit::状态_爆炸抗性}},
    {is(元素), {&Unit::属性修正_元素抗性}},
    {is(魔法), {&Unit::状态_魔法抗性}},
    {is(毒液), {&Unit::属性修正_毒液抗性, &Unit::状态_毒液抗性}},
    {hand_to_hand, {&Unit::属性修正_近战抗性}},
    {is(物理), {&Unit::属性修正_物理抗性, &Unit::状态_物理抗性}},
    {is(暗影), {&Unit::属性修正_暗影抗性, &Unit::状态_暗影抗性}},
    {is(火焰), {&Unit::属性修正_火焰抗性, &Unit::状态_火焰抗性}},
};

constexpr float reaction_cooldown = 0.25f;

/// One hit on its way through a unit's defences.
class Blow {
 public:
  Blow(Unit& victim, Object& attacker, float damage, DamageKind kind)
      : victim_(victim),
        striker_(attacker.get<Unit>()),
        kind_(kind),
        behind_(stands_behind(attacker, victim)),
        damage_(damage * (victim.属性修正_受到伤害 * victim.状态_伤害抗性)) {
    const auto* shot = attacker.get<Data_子弹主属性>();
    if (shot && shot->特性_双倍抗性) passes_ = 2;
  }

  /// What particular kinds of unit and of hit do before any resistance.
  void meet_special_defences() {
    if (victim_.标签 == "宇宙坚果" && victim_.宇宙能量_当前值 >= 1 && kind_.ammo != 啃食近战 && damage_ >= 1000 &&
        victim_.状态_宇宙坚果BUFF <= 0) {
      --victim_.宇宙能量_当前值;
      victim_.状态_宇宙坚果BUFF = 2;
      damage_ = 0;
    }
    const bool melts_ice = kind_.attack == 元素 && kind_.element == 火焰 && damage_ > 0;
    if (melts_ice && !victim_.标签.empty() && victim_.状态_冰封 > 0) victim_.状态_冰封 = 0;
    if (victim_.标签 == "燃爆椰子树" && friendly() && striker_->种族_燃爆) damage_ = 0;
  }

  /// Leaves what breaks through, which the armour's factors have already multiplied.
  void meet_armour() {
    if (victim_.防具_当前值 <= 0 || victim_.防具_名称.empty() || slips_past_shield()) return;
    resist(armour_against_a_hit);
    const float absorbed = std::min(damage_, victim_.防具_当前值);
    victim_.防具_当前值 -= absorbed;
    damage_ = victim_.防具_特性_吸收多余伤害 ? 0 : damage_ - absorbed;
  }

  void meet_body() {
    if (damage_ <= 0) return;
    resist(body_against_a_hit);
    victim_.生命值_当前值 -= damage_;
  }

  void strip_armour() {
    resist(armour_against_armour_damage);
    victim_.防具_当前值 -= damage_;
  }

 private:
  bool friendly() const { return striker_ && striker_->判断_阵营 == victim_.判断_阵营; }

  /// A shield stops lobbed and area hits from any side.
  bool slips_past_shield() const {
    return victim_.防具_特性_仅前端保护 && behind_ && kind_.ammo != 投掷弹药 && kind_.ammo != 范围伤害;
  }

  void resist(std::span<const Resistance> chain) {
    const Traits traits = is(kind_.attack) | is(kind_.element) | (kind_.ammo <= 常规近战 ? hand_to_hand : 0) |
                          (behind_ ? 0 : from_the_front);
    for (int pass = 0; pass < passes_; ++pass) {
      for (const Resistance& resistance : chain) {
        if ((traits & resistance.traits) != resistance.traits) continue;
        for (const auto factor : resistance.factors) {
          if (factor) damage_ *= victim_.*factor;
        }
      }
    }
    if (victim_.特性_不受友方伤害 && friendly()) damage_ = 0;
  }

  Unit& victim_;
  const Unit* striker_;  ///< Null for a projectile.
  DamageKind kind_;
  bool behind_;
  float damage_;
  int passes_ = 1;
};

bool invincible(const Unit& unit) { return unit.特征_无敌 || unit.状态_免疫伤害; }

/// Gives an enemy a quarter of its own damage.
void prick(Unit& thorn, Unit& enemy) {
  输出::输出_伤害(thorn.object(), enemy.object(), enemy.攻击_伤害值 * 0.25f * enemy.属性修正_伤害值,
                  {切割, 物理, 范围伤害});
}

/// A thorny unit strikes back at its attacker and at the first enemy of its row, however far away that is.
void reflect(Unit& thorn, Object& attacker) {
  if ((thorn.状态_反伤 <= 0 && thorn.标签 != "反伤荆棘") || clock_time() <= thorn.间隔) return;
  const auto row = row_units(thorn.判断_行);
  const auto first =
      std::ranges::find_if(row, [&](const Unit* unit) { return unit && thorn.判断_目标判断_反伤范围(*unit); });
  if (first == row.end()) return;

  Unit& enemy = **first;
  thorn.间隔 = clock_time() + reaction_cooldown;
  flash(enemy.object());
  if (Unit* striker = attacker.get<Unit>()) {
    flash(attacker);
    prick(thorn, *striker);
  }
  prick(thorn, enemy);
  if (enemy.判断_轮胎 && !enemy.状态_无法移动) {
    enemy.状态机_状态 = "stand_bt";
    enemy.状态_无法移动 = true;
  }
}

/// Where the player leads the zombies, a sunflower sheds sun as it is eaten.
void shed_sun(Unit& flower, const Object& attacker) {
  constexpr int sun = 20;
  if (!flower.种族_向日葵 || !battle_state().无尽模式3 || flower.状态_受伤 <= 0) return;
  if (!attacker.get<Unit>() || clock_time() <= flower.间隔1) return;
  flower.间隔1 = clock_time() + reaction_cooldown;
  flower.spill_sun(sun);
  flower.阳光剩余数 -= sun;
}

void suffer(Unit& victim, const Damage& hit) {
  Blow blow(victim, hit.攻击者, hit.伤害值, hit.kind);
  blow.meet_special_defences();
  if (!hit.穿透防具) blow.meet_armour();
  blow.meet_body();

  if (victim.dying() && hit.kind.ammo == 啃食近战 && !victim.判断_已死亡) {
    victim.判断_已死亡 = true;
    battle_state().count_bite_kill(victim.判断_阵营);
  }
  victim.hold_at_last_health();
}

bool catches_virus(const Unit& unit) {
  if (unit.判断_阵营 != 2 || !unit.dying() || unit.标签 == "普通小鬼") return false;
  return battle_state().沙盒启用_病毒 || battle_state().挑战关卡标签 == "病毒性扩散";
}

/// The dying zombie splits into two lesser ones, each in its own row or a neighbouring one.
void spread_virus(Unit& host) {
  const Vec2 position = host.position();
  std::vector<Object*> cells = world().find_tagged(tag::cell);
  std::erase_if(cells, [&](const Object* cell) { return std::abs(cell->position().y - position.y) > 4; });
  const Template offspring = host.标签 == "普通僵尸" ? imp : common_zombie;
  for (int i = 0; i < 2 && !cells.empty(); ++i) {
    const Vec2 at{position.x - 0.1f * host.判断_前进方向, (*random_item(cells))->position().y - 1};
    host.spawn_ally(offspring, at);
    instantiate(summoning_effect, at);
  }
  host.object().destroy();
}

}  // namespace

void Unit::事件响应_伤害(const Damage& hit) {
  if (game_speed() > 0) {
    reflect(*this, hit.攻击者);
    shed_sun(*this, hit.攻击者);
  }

  if (Unit* substitute = 替受伤害 ? 替受伤害 : 替受伤害_判定点) {
    输出::输出_伤害(hit.攻击者, substitute->object(), hit.伤害值, hit.kind, hit.穿透防具);
  } else if (!invincible(*this)) {
    suffer(*this, hit);
  }

  if (!virus_spread_ && catches_virus(*this)) {
    virus_spread_ = true;
    spread_virus(*this);
  }
}

void Unit::事件响应_防具伤害(const ArmourDamage& hit) {
  if (!invincible(*this)) Blow(*this, hit.攻击者, hit.伤害值, hit.kind).strip_armour();
}

bool Unit::判断_目标判断_反伤范围(const Unit& data) const {
  return data.alive() && data.判断_阵营 != 判断_阵营 && data.攻击_伤害值 > 0;
}

bool Unit::hold_at_last_health() {
  if (状态_法老王BUFF <= 0 || 生命值_当前值 >= 1 || 生命值_临界值 < 1) return false;
  生命值_当前值 = 1;
  return true;
}

}  // namespace lawn
