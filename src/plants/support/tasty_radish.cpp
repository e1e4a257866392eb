#include "core/battle_state.h"
#include "core/pickup.h"
#include "core/vortex.h"
#include "plants/plant.h"

namespace lawn {
namespace {

/// Sells a bite to each enemy near it in its row, who is the stronger for good, and draws in those of three rows.
class AI_鲜美萝卜ai final : public Attacker {
 public:
  Template FIELD(物体_子弹);   ///< The sun.
  Template FIELD(物体_子弹1);  ///< The vortex.

  void start() override {
    Attacker::start();
    if (battle_state().沙盒模式) unit().特性_不能被铲掉 = false;
  }

 private:
  static constexpr float for_life = 1000;

  void 行动_目标集判断() override {
    if (state() == "stand") scan_for_target(gather_row(row()), Pick::first);
  }

  bool 判断_目标判断(const Unit& data) const override {
    return passes(unit(), data, {.heights = heights::on_foot, .side = Side::any, .measure = Measure::to_edge});
  }

  /// Whom it draws in.
  bool 判断_目标判断1(const Unit& data) const {
    return can_be_pulled(data) &&
           passes(
               unit(), data,
               {.heights = heights::above_ground, .side = Side::any, .measure = Measure::x_to_edge, .rows = any_row});
  }

  void attack() override {
    reset_interval();
    for (Unit& other : gather_row(row())) {
      if (判断_目标判断(other)) feed(other);
    }
    play_random(音效_攻击);
    open_vortex(物体_子弹1, unit(), [this](const Unit& other) { return 判断_目标判断1(other); });
  }

  void feed(Unit& eater) {
    flash(eater.object());
    输出::输出_状态(eater.object(), "吃了宅宅萝卜", for_life);
    输出::输出_状态(eater.object(), "吃饱", 2);
    if (battle_state().沙盒模式 || battle().游戏规则_植物不生产阳光) return;

    int payment = battle().游戏属性_白天 ? 20 : 10;
    if (eater.特征_无法攻击) {
      // One who cannot bite is no source of endless sun: it pays with its life instead.
      payment = random_int(0, 2);
      输出::输出_状态(eater.object(), "鲜血花圈", for_life);
      unit().生命值_当前值 += 100;
    }
    drop_sun(unit(), {.value = payment, .scale = 1.75f, .offset = {0, 1.2f}, .kind = 物体_子弹});
  }
};
REGISTER(AI_鲜美萝卜ai);

}  // namespace
}  // namespace lawn
