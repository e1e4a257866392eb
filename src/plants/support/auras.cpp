#include "core/overlay.h"
#include "plants/support/allies.h"

namespace lawn {
namespace {

/// Pulses a status onto the ordinary plants within reach in its row. It goes by the engine's clock, so in a pause too.
class Aura : public Plant {
 protected:
  static constexpr float status_seconds = 4;

  virtual void touch(Unit& ally) = 0;

 private:
  static constexpr float period = 0.25f;

  void describe(Profile& profile) const override {
    Plant::describe(profile);
    profile.scanning = Scanning::staggered_only;
    profile.sorting_offset = over_cellmates;
  }

  /// What a wreath has hidden is still served.
  bool 判断_目标判断_范围(const Unit& data) const {
    const bool unseen = data.特性_无法被单位检测 || data.特性_非实体单位;
    return data.种植判断_普通 && (!unseen || data.状态_全息花圈 > 0) && is_ally(unit(), data, {.hidden_too = true});
  }

  void 行动_动画更新() override {
    Plant::行动_动画更新();
    if (clock_time() <= 间隔) return;
    间隔 = clock_time() + period;
    for (Unit& other : gather_row(row())) {
      if (判断_目标判断_范围(other)) touch(other);
    }
  }

  float 间隔 = 0;  ///< The time after which it pulses again.
};

/// Turns a plant into a hologram, which neither zombies nor their shots can find.
class AI_全息花圈ai final : public Aura {
  void touch(Unit& ally) override { 输出::输出_状态(ally.object(), "全息花圈", status_seconds); }
};
REGISTER(AI_全息花圈ai);

/// Lends a plant its thorns, and again whenever they have worn off.
class AI_反伤荆棘ai final : public Aura {
 public:
  Template FIELD(物体_BUFF);

 private:
  void touch(Unit& ally) override {
    if (ally.状态_反伤 > 0) return;
    attach_overlay(物体_BUFF, ally);
    输出::输出_状态(ally.object(), "反伤", status_seconds);
  }
};
REGISTER(AI_反伤荆棘ai);

}  // namespace
}  // namespace lawn
