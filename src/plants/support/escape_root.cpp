#include "core/battle_state.h"
#include "core/cell_data.h"
#include "core/projectile.h"
#include "plants/aiming.h"
#include "plants/plant.h"

namespace lawn {
namespace {

bool occupant_at(Vec2 point) { return std::ranges::any_of(units_at(point), &Unit::判断_占据格子); }

/// The player drags it to another cell. It goes there underground, and trades places with a plant that it finds.
class AI_逃脱树根ai final : public Plant {
 public:
  Template FIELD(物体_子弹);  ///< The roots that fetch the other plant, and the hole that it leaves.
  Clips FIELD(音效_攻击);
  Ref<Object> FIELD(标记);  ///< Follows the drag.
  Ref<Object> FIELD(影子);

  void check(Checker& checker) const override {
    Plant::check(checker);
    if (!标记 || !影子) checker.fault("an escape root needs a 标记 and a 影子");
  }

 private:
  // The values of `状态数`.
  static constexpr int free_move = 2, swap = 3;

  void describe(Profile& profile) const override {
    Plant::describe(profile);
    profile.state("move", pace::idle).until("MOVE0_DEATH", "move1");
    profile.state("move1", pace::idle).until("MOVE1_DEATH");
  }

  void 行动_状态机() override {
    if (charged() && state() != "move" && state() != "move1" && !battle_state().card_selected()) follow_pointer();
    face_forward();
    recharge();
    if (state() == "move" && unit().特征_无法攻击) call_off();
  }

  void follow_pointer() {
    if (grabbed(unit())) {
      攻击状态 = true;
      标记->set_active(true);
    }
    if (攻击状态 && drag_marker(unit(), *标记)) let_go();
  }

  bool 判断_目标判断_范围伤害(const Unit& data) const {
    return passes(unit(), data,
                  {.camp = Camp::own,
                   .heights = heights::upright_or_prone,
                   .side = Side::any,
                   .reach = any_distance,
                   .rows = any_row,
                   .self_too = true});
  }

  /// A drop that leads nowhere leaves the drag as it is.
  void let_go() {
    攻击位置 = 标记->position();
    const auto is_friend = [this](const Unit& other) { return 判断_目标判断_范围伤害(other); };
    if (!gather_rows(row(), {0, 1, 2, 3, -1, -2, -3}).find(is_friend) || overlap_point(攻击位置).empty()) return;

    // A plant's box is smaller than its cell, and anywhere in the cell means that plant.
    const Object* cell = cell_at(攻击位置);
    if (!occupant_at(攻击位置) && !(cell && occupant_at(planting_spot(*cell)))) {
      leave_row(unit());
      sink(free_move);
    } else if (cell && points_into_running_battle()) {
      攻击位置 = cell->position();
      sink(swap);
      leave_marker(攻击位置, 5, unit().判断_阵营, unit().position());
    }
  }

  void sink(int kind) {
    状态数 = kind;
    攻击状态 = false;
    标记->set_active(false);
    影子->set_active(false);
    unit().攻击_间隔 = 0;
    set_state("move");
    play_random(音效_攻击);
  }

  void call_off() {
    restart_state("stand");
    影子->set_active(true);
    if (row() == 0) object().layer = layer::unregistered;
  }

  /// The marker sends a unit of `camp` that it touches to `destination`.
  void leave_marker(Vec2 position, float seconds, int camp, Vec2 destination) const {
    Data_子弹主属性* marker = launch(unit(), 物体_子弹, {.position = position, .lifetime = seconds, .keep_row = true});
    if (!marker) return;
    marker->判断_阵营 = camp;
    marker->原始位置 = destination;
    marker->碰撞_碰撞箱上位置 = position.x;
  }

  void 响应_事件响应(Name event) override {
    if (event == "MOVE0_DEATH") travel();
    if (event == "MOVE1_DEATH") {
      影子->set_active(true);
      if (row() == 0) object().destroy();
    }
    Plant::响应_事件响应(event);
  }

  void travel() {
    if (状态数 == swap) {
      // The hole is of a camp that no plant has, so that it fetches nobody.
      leave_marker(unit().position(), 6, unit().判断_阵营 + 2, unit().position() + cell_to_feet);
      leave_row(unit());
      unit().状态_消失 = 1.15f;
    }
    object().layer = layer::unregistered;
    if (const Object* cell = cell_at(攻击位置)) object().set_position(planting_spot(*cell));
  }

  bool 攻击状态 = false;  ///< The player is dragging the marker.
  Vec2 攻击位置{0, 0};    ///< Where it was dropped.
  int 状态数 = 0;
};
REGISTER(AI_逃脱树根ai);

}  // namespace
}  // namespace lawn
