// The plants that turn cosmic energy into stronger attacks, or into protection.

#include <algorithm>
#include <array>
#include <utility>

#include "core/keys.h"
#include "core/wear.h"
#include "plants/shooter.h"
#include "plants/support/wall.h"

namespace lawn {
namespace {

/// Three lamps, of which as many are lit as a unit has charges.
struct ChargeLamps {
  std::array<Name, 3> slots;

  void declare(Profile& profile) const {
    for (const Name slot : slots) profile.slot(slot, 2);
  }

  void show(const Unit& unit) const {
    int earlier = 0;
    for (const Name slot : slots) unit.Data_Arm->set_display(slot, unit.宇宙能量_当前值 > earlier++ ? 1 : 0);
  }
};

/// A cosmic shot flies at its authored height plus that of the muzzle.
float shot_height(Template kind, float muzzle_height) {
  const auto* authored = kind.get<Data_子弹主属性>();
  return muzzle_height + (authored ? authored->判断_高度 : 0);
}

/// A straight shooter that spends a charge, when it has one, on a piercing shot.
class AI_宇宙苹果ai final : public Shooter {
 public:
  Template FIELD(物体_子弹2);

 private:
  static constexpr ChargeLamps lamps{{"指示灯1", "指示灯2", "指示灯"}};
  static constexpr float muzzle_height = 1.2f;

  void describe(Profile& profile) const override {
    Shooter::describe(profile);
    profile.state("attack_spell", pace::attack).as(Role::attack).sends("ATTACK_SPELL").until("ATTACK_SPELL_END");
    lamps.declare(profile);
  }

  void 行动_生命值检测() override {
    lamps.show(unit());
    Shooter::行动_生命值检测();
  }

  void 状态改变_攻击() override {
    if (attack_due()) restart_state(unit().宇宙能量_当前值 > 0 ? Name("attack_spell") : Name("attack"));
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_SPELL") shoot_energy();
    Shooter::响应_事件响应(event);
  }

  void attack() override {
    discharge(0.1f);
    shoot({.speed = 15, .height = shot_height(物体_子弹, muzzle_height)});
  }

  void shoot_energy() {
    unit().宇宙能量_当前值 = std::max(unit().宇宙能量_当前值 - 1, 0);
    unit().攻击_间隔 = unit().攻击_间隔上限 / 2;
    play_random(音效_攻击);
    shoot({.kind = 物体_子弹2,
           .damage = modified_damage() * (experimental() ? 1.25f : 5),
           .speed = 18,
           .height = shot_height(物体_子弹2, muzzle_height),
           .hits = experimental() ? 6.0f : 8.0f});
  }
};
REGISTER(AI_宇宙苹果ai);

/// A lobber that pays a charge for each reload. Its shell is at full strength, and stuns, only if another is left.
class AI_宇宙西瓜ai final : public Lobber {
 public:
  float FIELD(临时伤害);  ///< Of a shell thrown with no charge left.
  bool FIELD(填装状态, true);

 private:
  static constexpr ChargeLamps lamps{{"灯1", "灯11", "灯"}};

  void describe(Profile& profile) const override {
    Lobber::describe(profile);
    profile.state("attack", pace::attack).as(Role::attack).sends("ATTACK").until("ATTACK_END", "stand_tz");
    profile.state("stand_tz", pace::idle).looping();
    profile.state("tz", pace::idle).until("TZ_END");
    lamps.declare(profile);
  }

  bool 判断_目标判断(const Unit& data) const override {
    const Health health = data.判断_障碍物 ? Health::above_zero : Health::above_critical;
    return passes(unit(), data, {.health = health, .heights = heights::on_foot});
  }

  void 行动_生命值检测() override {
    lamps.show(unit());
    Lobber::行动_生命值检测();
  }

  void 行动_状态机() override {
    Lobber::行动_状态机();
    if (state() == "stand_tz") try_to_reload();
  }

  void 状态改变_攻击() override {
    if (填装状态) Lobber::状态改变_攻击();
  }

  void try_to_reload() {
    int& charges = unit().宇宙能量_当前值;
    if (charges > 0) {
      --charges;
      set_state("tz");
    }
    if (charges <= 0 && experimental()) {
      set_state("tz");
      临时伤害 = 80;
    }
  }

  void 响应_事件响应(Name event) override {
    if (event == "TZ_END") 填装状态 = true;
    Lobber::响应_事件响应(event);
  }

  void attack() override {
    discharge(lob_jitter);
    const bool weak = unit().宇宙能量_当前值 <= 0;
    auto* shell = lob({.damage = weak ? 临时伤害 * unit().属性修正_伤害值 : modified_damage(), .height = 2.5f});
    if (shell) shell->无眩晕 = weak;
  }
};
REGISTER(AI_宇宙西瓜ai);

/// Never aims. The player's tap fires all of its charges in one shell.
class AI_宇宙榛子炮ai final : public Shooter {
 public:
  Template FIELD(物体_子弹2);
  Clips FIELD(音效_攻击2);

 private:
  static constexpr int charges_for_big_shell = 4;
  static constexpr int full_gauge = 5;

  void describe(Profile& profile) const override {
    Shooter::describe(profile);
    profile.scanning = Scanning::none;
    profile.slot("能量槽1", full_gauge + 1);
  }

  void 行动_生命值检测() override {
    armature().set_display("能量槽1", std::clamp(unit().宇宙能量_当前值, 0, full_gauge));
    Shooter::行动_生命值检测();
  }

  void 状态改变_攻击() override {}

  void attack() override {
    const int charges = std::exchange(unit().宇宙能量_当前值, 0);
    const bool big = charges >= charges_for_big_shell;
    const Template shell = big ? 物体_子弹2 : 物体_子弹;
    play_random(big ? 音效_攻击2 : 音效_攻击);
    shoot({.kind = shell,
           .damage = modified_damage() * static_cast<float>(charges),
           .speed = big ? 18.0f : 14.0f,
           .height = shot_height(shell, 1.4f)});
  }
};
REGISTER(AI_宇宙榛子炮ai);

/// A wall that cannot be crushed while it holds a charge. Its record spends one to turn a heavy hit aside.
class AI_宇宙坚果ai final : public Wall {
  static constexpr ChargeLamps lamps{{"灯1", "灯3", "灯2"}};

  void describe(Profile& profile) const override {
    Wall::describe(profile);
    profile.slot("身体", looks);
    profile.slot("护盾");
    lamps.declare(profile);
  }

  void show_condition() override {
    armature().set_display("护盾", unit().状态_宇宙坚果BUFF > 0 ? 0 : -1);
    lamps.show(unit());
    unit().特性_免疫碾压秒杀 = unit().宇宙能量_当前值 > 0;
    show_health(unit(), {"身体"});
  }
};
REGISTER(AI_宇宙坚果ai);

}  // namespace
}  // namespace lawn
