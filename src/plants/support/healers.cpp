#include "core/hit.h"
#include "plants/support/allies.h"

namespace lawn {
namespace {

constexpr float cotton_patch = 300;

/// Heals the allies near it, and pads them against physical blows.
class AI_天使棉ai final : public Healer {
  void give(Unit& ally) override {
    top_up(ally, ally.生命值_当前值, ally.生命值_上限值, cotton_patch);
    give_status(ally, {.status = "天使棉BUFF", .seconds = 8, .overlay = 物体_BUFF});
  }
};
REGISTER(AI_天使棉ai);

/// Mends the armour of the allies near it, and shields them for a moment.
class AI_天使棉护卫ai final : public Healer {
  void give(Unit& ally) override {
    if (ally.状态_Z护盾 <= 0) give_status(ally, {.status = "Z护盾", .seconds = 2, .overlay = 物体_BUFF});
    top_up(ally, ally.防具_当前值, ally.防具_上限值, cotton_patch);
  }
};
REGISTER(AI_天使棉护卫ai);

/// Heals a ghost and fills it with soul.
class AI_灵魂豆ai final : public Bean {
  bool suits(const Unit& ally) const override { return ally.种族_幽灵; }

  void feed(Unit& ally) override {
    nourish(ally);
    ally.状态_灵魂充盈 += 3;
  }
};
REGISTER(AI_灵魂豆ai);

/// Wakes a sleeping mushroom for good.
class AI_咖啡豆ai final : public Bean {
  bool suits(const Unit& ally) const override { return ally.状态机_状态 == "sj"; }

  void feed(Unit& ally) override {
    ally.状态机_状态 = "xl";
    ally.特性_使用咖啡豆 = true;
  }
};
REGISTER(AI_咖啡豆ai);

}  // namespace
}  // namespace lawn
