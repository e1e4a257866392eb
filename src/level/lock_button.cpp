#include <algorithm>

#include "level/level_manager.h"
#include "level/saved_picks.h"

namespace lawn {
namespace {

/// Lets the roguelike's lock-all button be pressed only when the points that it takes would buy a working lock.
class LockButton final : public Component {
  void step() override {
    const auto picked = std::ranges::count(cards_under<Data_卡槽>(level().UI_选择卡牌框), true, &Data_卡槽::选中);
    const bool locked_already = locked_picks.slot(1).get() != SavedPicks::none;
    object().get<Button>()->interactable =
        picked >= picks_of_a_lock && !locked_already && level().真积分 > price_of_a_lock;
  }

  void check(Checker& checker) const override { checker.require_before<Button>(*this, "Button"); }
};
REGISTER(LockButton);

}  // namespace
}  // namespace lawn
