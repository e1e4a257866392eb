/*
 * Supplies the battle the projectile tests share. The constructor authors templates for dummies
 * that carry a BlowLog, fire() launches a shot from a short-lived launcher, lob() reshapes that
 * shot into a pitcher's arc, and blows() reads back what a dummy was sent.
 */
#include "tests/projectiles/shot_test.h"

#include "engine/base/format.h"

namespace lawn {
namespace {

// Notes body and armour damage in a single list, so tests can also check the order in which the
// two arrive.
class BlowLog final : public Component, public DamageReceiver, public ArmourDamageReceiver {
 public:
  std::vector<std::string> blows;

  void 事件响应_伤害(const Damage& hit) override {
    blows.push_back(describe(hit.伤害值, hit.kind) + (hit.穿透防具 ? " piercing" : ""));
  }
  void 事件响应_防具伤害(const ArmourDamage& hit) override {
    blows.push_back("armour " + describe(hit.伤害值, hit.kind));
  }

 private:
  template <class Enum>
  static Name name_of(Enum value) {
    // The value serves as an index, so the names must be listed in the order of the enum's values,
    // from zero.
    return enum_names(value)[static_cast<int>(value)];
  }
  static std::string describe(float damage, DamageKind kind) {
    // {:g} drops trailing zeros: 100.0 becomes "100" and 49.8 stays "49.8".
    return fmt::format("{:g} {} {} {}", damage, name_of(kind.attack), name_of(kind.element), name_of(kind.ammo));
  }
};
REGISTER(BlowLog);

constexpr float muzzle_x = -8;

}  // namespace

ShotTest::ShotTest() {
  author(R"(
Obj_enemy: {extends: Obj_dummy_zombie, BlowLog: {}}
Obj_ally: {extends: Obj_dummy_plant, BlowLog: {}}
Obj_launcher: {extends: Obj_dummy_plant, BoxCollider: ~, Data_单位主属性: {判断_行: 3}}
Obj_pea_plant:
  extends: plant
  with: {rig: pea_shooter}
  Data_单位主属性: {种族: 豌豆, 攻击_伤害值: 7, 状态_无法攻击: true}
  AI_豌豆射手ai: {物体_子弹: QZ_子弹_豌豆射手}
)");
}

Ref<Unit> ShotTest::enemy(float x, int row) { return place("enemy", row, x); }
Ref<Unit> ShotTest::ally(float x, int row) { return place("ally", row, x); }

Ref<Unit> ShotTest::torch(float x) {
  const Ref<Unit> unit = ally(x);
  unit->特性_点燃豌豆 = true;
  return unit;
}

Ref<Unit> ShotTest::pea_plant(Name tag, float x) {
  const Ref<Unit> unit = place("pea_plant", 3, x);
  unit->标签 = tag;
  return unit;
}

void ShotTest::arm(Unit* unit, bool Unit::*trait) {
  unit->防具_名称 = "盾";
  unit->防具_上限值 = unit->防具_当前值 = 1000;
  unit->*trait = true;
}

ShotTest::Shot ShotTest::fire(std::string_view kind, const ShotValues& values) {
  const Ref<Unit> launcher = place("launcher", 3, muzzle_x - 1);
  run_frames(1);
  const Shot shot = launch(*launcher, find_template(Name("QZ_子弹_") + kind), values);
  // A launcher left behind would count as a unit of row 3.
  launcher->object().destroy();
  return shot;
}

ShotTest::Shot ShotTest::lob(std::string_view kind, float x, Unit* target) {
  // Speed grows with distance, so a flight lasts about 1 / 0.95 = 1.05 seconds wherever it ends.
  // For x = 4 it is 0.95 * 12 = 11.4.
  const Shot shot = fire(kind, {.damage = 100, .speed = 0.95f * (x - muzzle_x), .height = 2.2f});
  shot->移动_高度速度 = (kind == "小弟芽" ? 15 : 30) - shot->判断_高度;
  shot->判断_速度倍率 = 1;
  shot->判断_当前方向 = 1;
  shot->判断_当前目标 = target;
  return shot;
}

bool ShotTest::play_out(const Shot& shot) {
  return run_until([&] { return !shot; }, 4);
}

// Needs a living unit made by enemy(), ally() or torch(); the template behind pea_plant() adds no
// BlowLog.
ShotTest::Blows ShotTest::blows(const Unit* unit) { return unit->object().get<BlowLog>()->blows; }

}  // namespace lawn
