#include <algorithm>

#include "core/cell_data.h"
#include "core/keys.h"
#include "core/roles.h"
#include "core/soul_orb.h"
#include "core/wear.h"
#include "plants/soul_light.h"
#include "plants/support/wall.h"

namespace lawn {
namespace {

/// A wall round another plant. Its back is a second object, so that the plant can be drawn between the two halves.
class Shell : public Wall {
 public:
  Template FIELD(物体_内部);

  void start() override {
    B_Arm = instantiate<Armature>(物体_内部, unit().position());
    armature().set_display("内部", -1);
    B_Arm->set_display("身体", -1);
    Wall::start();
  }

  void on_destroy(DestroyCause) override {
    if (B_Arm) B_Arm->object().destroy();
  }

  void check(Checker& checker) const override {
    Wall::check(checker);
    if (!物体_内部.get<Armature>()) checker.fault("a shell needs a 物体_内部 with an Armature");
  }

 protected:
  void 行动_动画更新() override {
    block_like_its_plant();
    if (状态机_当前动画 != state()) B_Arm->fade_in(state() + "0");
    Wall::行动_动画更新();
    B_Arm->object().set_position(unit().position() + Vec2{0, unit().判断_高度});
    B_Arm->object().local_scale = object().local_scale;
    B_Arm->set_time_scale(armature().time_scale);
    B_Arm->color = armature().color;
  }

 private:
  void describe(Profile& profile) const override {
    Wall::describe(profile);
    profile.sorting_offset = 5;
    profile.slot("身体", looks);
    profile.slot("内部", looks);
  }

  void show_condition() override {
    wear_both_ways(unit(), [this](int stage) {
      armature().set_display("身体", stage);
      B_Arm->set_display("内部", stage);
    });
  }

  void 行动_层更新() override {
    Wall::行动_层更新();
    B_Arm->order = sorting_order(unit().position().y, -1);
  }

  /// A vaulter that meets the shell first must still be stopped by a tall plant inside it.
  void block_like_its_plant() const {
    const auto blocks = [](const Unit* other) { return other && other->特性_跨越阻挡; };
    unit().特性_跨越阻挡 = false;
    if (std::ranges::none_of(row_units(row()), blocks)) return;  // Most rows are spared the query.
    unit().特性_跨越阻挡 = std::ranges::any_of(units_at(unit().position()), blocks);
  }

  Ref<Armature> B_Arm;
};

class AI_南瓜罩ai final : public Shell {};
REGISTER(AI_南瓜罩ai);

/// A shell whose soul drains by the second. Hits knock a little loose for it to take back, and each infusion fills it
/// and makes it grow.
class AI_灵魂南瓜罩ai final : public Shell, public SoulLight, public SoulKeeper {
 public:
  Template FIELD(物体_灵魂);

  AI_灵魂南瓜罩ai() : SoulLight({.full = 100, .low = 30, .dimmest = 0.8f}) {}

  float& souls() override { return 灵魂; }

  void 事件响应_伤害(const Damage& hit) override {
    Shell::事件响应_伤害(hit);
    if (获取间隙 > 0) return;
    release_soul(物体_灵魂, unit().position() + Vec2{3, unit().判断_高度 - 0.25f}, *this, 2);
    获取间隙 = 0.5f;
  }

 private:
  float flinch_seconds() const override { return 0.1f; }

  void 行动_动画更新() override {
    Shell::行动_动画更新();
    const bool infused = unit().状态_灵魂充盈 > 0;
    if (infused) {
      refill_soul();
      unit().状态_伤害抗性 = 0;
      if (!升级间隙) grow();
    }
    升级间隙 = infused;
    flicker(unit());
    灵魂 -= battle_dt();
    获取间隙 -= battle_dt();
    if (灵魂 <= 0) unit().生命值_当前值 = 0;
  }

  void grow() const {
    unit().生命值_上限值 += 4000;
    unit().生命值_当前值 += unit().生命值_上限值;  // Which leaves it above the maximum.
    unit().升级等级 += 1;
    count_toward(key::成就_灵魂之王, key::成就_灵魂之王_判定);
  }

  float 获取间隙 = 0;     ///< Until a hit frees another orb.
  bool 升级间隙 = false;  ///< The running infusion has made it grow.
};
REGISTER(AI_灵魂南瓜罩ai);

}  // namespace
}  // namespace lawn
