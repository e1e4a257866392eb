#include "plants/support/bait.h"

#include "core/battle_state.h"
#include "core/pickup.h"

namespace lawn {
namespace {

constexpr Name hurt_slots[] = {"身体", "右眼", "左眼", "嘴"};

/// Whoever eats it can never attack again.
class AI_沉默苹果ai final : public Bait {
  bool affects(const Unit& eater) const override { return !eater.特性_免疫食物中毒; }
  void affect(Unit& eater) override { eater.状态_沉默苹果沉默 = 1; }
};
REGISTER(AI_沉默苹果ai);

/// Sun now, at a price: whoever eats it is the stronger for good.
class AI_宅宅萝卜ai final : public Windfall {
  void affect(Unit& eater) override { eater.状态_吃了宅宅萝卜 = 1; }
};
REGISTER(AI_宅宅萝卜ai);

}  // namespace

void Bait::事件响应_伤害(const Damage& hit) {
  // The record has taken this hit already.
  if (被吃掉 || hit.kind.ammo != 啃食近战 || unit().alive()) return;
  Unit* eater = hit.攻击者.get<Unit>();
  if (!eater || !affects(*eater)) return;
  affect(*eater);
  被吃掉 = true;
  object().destroy();
}

void Windfall::start() {
  Bait::start();
  if (unit().无尽创建) return;
  if (battle_state().沙盒模式) {
    unit().特性_不能被铲掉 = false;
  } else if (!battle().游戏规则_植物不生产阳光) {
    const int value = battle().游戏属性_白天 ? 100 : 50;
    drop_sun(unit(), {.value = value, .scale = 1.75f, .offset = {0, 1.2f}, .kind = 物体_子弹});
  }
}

void Windfall::describe(Profile& profile) const {
  Bait::describe(profile);
  for (const Name slot : hurt_slots) profile.slot(slot, 2);
}

void Windfall::行动_生命值检测() {
  if (unit().生命值_临界状态 == 0 && unit().生命值_当前值 < unit().生命值_上限值) {
    for (const Name slot : hurt_slots) armature().set_display(slot, 1);
    unit().生命值_临界状态 = 1;
  }
  Bait::行动_生命值检测();
}

}  // namespace lawn
