#include "zombies/zombie.h"

namespace lawn {

/// Swallows what is small and weak enough, and is healed by it. A homebody radish makes it grow for good.
class AI_胖墩僵尸ai final : public Zombie {
  static constexpr float mouthful = 500;  ///< The most health, above the critical value, that it can swallow.
  static constexpr float nourishment = 600;

  Template FIELD(特效_治疗);
  Clips FIELD(音效_治疗);

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    profile.state("ts", pace::attack).sends("TS").sends("TS_END");
  }

  Anatomy anatomy() const override { return scarred_brute(2.2f); }

  static bool swallowable(const Unit& prey) {
    return is_small(prey) && prey.生命值_当前值 <= prey.生命值_临界值 + mouthful;
  }

  void bite() override {
    if (swallowable(*target())) return set_state("ts");
    Zombie::bite();
  }

  void 响应_事件响应(Name event) override {
    if (event == "TS" && target() && has_head() && swallowable(*target())) return swallow(*target());
    if (event == "TS_END") return restart_state("stand");
    Zombie::响应_事件响应(event);
  }

  void swallow(Unit& prey) {
    Unit& self = unit();
    if (prey.标签 == "宅宅萝卜") {
      if (self.状态_吃了宅宅萝卜 <= 0) grow();
      self.生命值_当前值 = self.生命值_上限值;
    } else {
      self.heal(nourishment);
    }
    prey.object().destroy();
    play_random(音效_吞噬);
    play_random(音效_治疗);
    instantiate(特效_治疗, self.position() + Vec2{0, self.判断_高度});
  }

  void grow() {
    unit().状态_吃了宅宅萝卜 = 1;
    unit().生命值_上限值 *= 1.5f;
    unit().属性修正_尺寸 *= 1.25f;
  }
};
REGISTER(AI_胖墩僵尸ai);

}  // namespace lawn
