#include "plants/producer.h"
#include "plants/soul_light.h"
#include "plants/support/allies.h"

namespace lawn {
namespace {

/// Makes one sun whenever its interval is full.
class AI_向日葵ai final : public Producer {
  void produce() override { give_sun({.value = 25, .offset = flower_head}); }
};
REGISTER(AI_向日葵ai);

/// Makes two suns at a time, and hurries every other sunflower along.
class AI_双子向日葵ai final : public Producer {
  bool 判断_目标判断_范围(const Unit& data) const { return data.种族_向日葵 && is_ally(unit(), data, anywhere); }

  void produce() override {
    const Vec2 to_front_head{0.5f * facing(), 0};
    give_sun({.value = 25, .offset = flower_head - to_front_head});
    play_random(音效_攻击);
    give_sun({.value = 25, .offset = flower_head + to_front_head});
    for (Unit& other : gather_lawn()) {
      if (判断_目标判断_范围(other)) 输出::输出_状态(other.object(), "双子向日葵BUFF", 12);
    }
  }
};
REGISTER(AI_双子向日葵ai);

/// Pays for its large suns with its soul, and spends more of it to rekindle the fading ghosts around it.
class AI_幽灵向日葵ai final : public Producer, public SoulLight {
 public:
  AI_幽灵向日葵ai() : SoulLight({.full = 10, .low = 3, .dimmest = 0.4f}) {}

 private:
  static constexpr float soul_cost = 0.5f;
  static constexpr float faded_opacity = 0.4f;

  void describe(Profile& profile) const override {
    Producer::describe(profile);
    profile.scanning = Scanning::timed;
    profile.state("charge_start", pace::attack.times(1.5f)).until("ENCHARGE_START", "charge");
    profile.state("charge", pace::attack.times(2.5f)).until("CHARGE_ENDSTART", "charge_end");
    profile.state("charge_end", pace::idle).until("CHARGE_END");
  }

  bool 判断_目标判断_灌注(const Unit& data) const {
    return data.种族_幽灵 && data.标签 != "幽灵向日葵" && data.状态_透明度 <= faded_opacity && !data.特性_非实体单位 &&
           !data.种植判断_底座 && is_ally(unit(), data, {.reach = 3.5f * size(), .rows = 2});
  }

  /// It looks in two frames running. A nearly spent ghost is dim in every other frame, and scans are an even number of
  /// frames apart, so a single look could miss it for good.
  void 行动_目标集判断() override {
    look_for_faded_ghosts();
    after(0, [this] { look_for_faded_ghosts(); });
  }

  void look_for_faded_ghosts() {
    if (row() == 0 || state() != "stand") return;
    const int faded = gather_three_rows(row()).count([this](const Unit& other) { return 判断_目标判断_灌注(other); });
    范围内单位 += faded;
    if (faded > 0) set_state("charge_start");
  }

  void 行动_状态机() override {
    Producer::行动_状态机();
    flicker(unit());
  }

  void 行动_动画更新() override {
    Producer::行动_动画更新();
    if (!thrive_on_infusion(unit()) && 灵魂 <= 0) unit().生命值_当前值 = 0;
  }

  void 响应_事件响应(Name event) override {
    Producer::响应_事件响应(event);
    if (event == "ENCHARGE_START") infuse();
    if (event == "CHARGE_END") 范围内单位 = 0;
  }

  void produce() override {
    give_sun({.value = 50, .offset = flower_head});
    灵魂 -= soul_cost;
  }

  /// The cost grows with the square of the crowd.
  void infuse() {
    for (Unit& other : gather_rows(row(), {0, 1, -1, 2, 3, -2, -3})) {
      if (!判断_目标判断_灌注(other)) continue;
      other.状态_灵魂充盈 = 0.1f;
      灵魂 -= soul_cost * static_cast<float>(范围内单位);
    }
  }

  int 范围内单位 = 0;  ///< The fading ghosts that set off this charge.
};
REGISTER(AI_幽灵向日葵ai);

}  // namespace
}  // namespace lawn
