#include "core/hit.h"
#include "core/lanes.h"
#include "core/wear.h"
#include "plants/support/wall.h"

namespace lawn {
namespace {

/// The plain wall. Healing mends its shell, but never its face.
class AI_坚果墙ai final : public Wall {
  void describe(Profile& profile) const override {
    Wall::describe(profile);
    profile.slot("身体1", looks);
    profile.slot("嘴", 2);
    profile.slot("左眼");
  }

  void show_condition() override {
    wear_both_ways(unit(), [this](int stage) {
      armature().set_display("身体1", stage);
      if (stage == 2) show_battered_face();
    });
  }

  void show_battered_face() const {
    armature().set_display("嘴", 1);
    armature().set_display("左眼", 2);
    armature().set_controller("左眼", "null");
    armature().set_display("左眼珠", 0);
    armature().set_controller("左眼珠", "null");
  }
};
REGISTER(AI_坚果墙ai);

/// A wall that curses whoever bites or strikes it.
class AI_恶魔坚果墙ai final : public Wall {
 public:
  Template FIELD(物体_BUFF);

  void 事件响应_伤害(const Damage& hit) override {
    if (hit.kind.ammo != 啃食近战 && hit.kind.ammo != 常规近战) return;
    受伤 = flinch_seconds();
    Unit* attacker = hit.攻击者.get<Unit>();
    if (!attacker) return;
    const Template overlay = attacker->特性_非实体单位 ? Template() : 物体_BUFF;
    give_status(*attacker, {.status = "恶魔坚果墙诅咒", .seconds = 10, .overlay = overlay});
  }

 private:
  void describe(Profile& profile) const override {
    Wall::describe(profile);
    profile.slot("身体1", looks);
  }

  void show_condition() override {
    wear_down_body(unit(), [this](int stage) { armature().set_display("身体1", stage); });
  }
};
REGISTER(AI_恶魔坚果墙ai);

/// Sends those who bite it into another lane. It does not flinch.
class AI_大蒜ai final : public Wall {
 public:
  Template FIELD(特效_大蒜);

  void 事件响应_伤害(const Damage& hit) override {
    Unit* biter = hit.kind.ammo == 啃食近战 ? hit.攻击者.get<Unit>() : nullptr;
    if (!biter || !biter->特性_可被大蒜换行 || biter->状态_大蒜晕眩 > 0) return;
    biter->状态_大蒜 += battle_dt();
    if (biter->状态_大蒜 < seconds_to_disgust) return;
    biter->状态_大蒜 = seconds_to_disgust;
    biter->状态_大蒜晕眩 = 1;
    start_lane_change(特效_大蒜, *biter, unit().position().x);
  }

 private:
  static constexpr float seconds_to_disgust = 0.6f;

  void describe(Profile& profile) const override {
    Wall::describe(profile);
    profile.slot("身体", looks);
    profile.slot("嘴", looks);
  }

  void show_condition() override {
    if (unit().dying()) return;
    show_health(unit(), {"身体", "嘴"});
  }
};
REGISTER(AI_大蒜ai);

/// Stands behind a shield, which is its armour and rings when struck. It does not flinch.
class AI_大盾蕨ai final : public Wall {
 public:
  Clips FIELD(音效_铁桶);

  void 事件响应_伤害(const Damage& hit) override {
    if (clangs(hit) && unit().防具_当前值 > 0) play_random(音效_铁桶);
  }

 private:
  void describe(Profile& profile) const override {
    Wall::describe(profile);
    profile.slot("盾牌", looks);
  }

  void show_condition() override {
    wear_down_armour(unit(), [this](int stage) { armature().set_display("盾牌", stage == armour_gone ? -1 : stage); });
  }
};
REGISTER(AI_大盾蕨ai);

/// Sets passing peas alight, except while it is chilled and for a while afterwards.
class AI_火炬树桩ai final : public Plant {
  static constexpr float seconds_to_relight = 10;

  void describe(Profile& profile) const override {
    Plant::describe(profile);
    profile.slot("火焰1");
  }

  void 行动_生命值检测() override {
    Plant::行动_生命值检测();
    if (unit().状态_冰冻 > 0) 火焰冷却 = seconds_to_relight;
    if (火焰冷却 > 0) 火焰冷却 -= battle_dt();
    const bool burning = 火焰冷却 <= 0;
    unit().特性_点燃豌豆 = burning;
    show_slot("火焰1", burning);
  }

  float 火焰冷却 = 0;
};
REGISTER(AI_火炬树桩ai);

}  // namespace
}  // namespace lawn
