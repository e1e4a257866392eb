// Biters that leave the cell on which they were planted.

#include <algorithm>
#include <cmath>

#include "core/cell_data.h"
#include "core/planting_hooks.h"
#include "core/water_carriers.h"
#include "plants/melee/brawler.h"

namespace lawn {
namespace {

/// Bites with up to three venomous heads. When it is killed it slips away to the cell behind, or else loses a head.
class AI_蛇草ai final : public Brawler, public DamageReceiver, public ManyHeaded {
 public:
  Clips FIELD(音效_逃跑);

  void 头改变() override {
    const int heads = unit().状态_蛇草头;
    // Any other count leaves the slots as they were. With 2 heads the second set shows and the
    // third is hidden.
    if (heads < 1 || heads > 3) return;
    for (const Name slot : second_head) show_slot(slot, heads >= 2);
    for (const Name slot : third_head) show_slot(slot, heads == 3);
  }

  /// The record, which comes first, has taken the damage by now.
  void 事件响应_伤害(const Damage&) override {
    // Order matters: a successful escape refills health and costs no head, so a head is spent only
    // when there is nowhere to go.
    if (!unit().alive() && !escape()) lose_head();
  }

 private:
  static constexpr Name second_head[] = {"左眼1", "右眼1", "头部1", "舌头1", "身体1"};
  static constexpr Name third_head[] = {"左眼11", "右眼11", "头部11", "舌头11", "身体11"};
  static constexpr float escape_distance = 3;

  void describe(Profile& profile) const override {
    Brawler::describe(profile);
    profile.state("spell", pace::idle).until("SPELL_END");
    for (const Name slot : second_head) profile.slot(slot);
    for (const Name slot : third_head) profile.slot(slot);
  }
  // An escape may interrupt a bite, and a late "ATTACK_END" must not cut "spell" short.
  bool ends_only_attacks() const override { return true; }

  void start() override {
    头改变();
    Brawler::start();
  }

  void attack() override {
    reset_interval(0.1f);
    const auto heads = static_cast<float>(unit().状态_蛇草头);
    // The venom is a second hit on the same target. With 3 heads, both the bite and the venom deal
    // three times the damage.
    if (Unit* victim = strike_target(bite_kind, heads)) strike(*victim, {元素, 毒液, 啃食近战}, heads);
  }

  bool escape() {
    const Vec2 here = unit().position();
    // Subtracting the direction looks behind: from x = 5 with direction 1 it tests the cell at x =
    // 2.
    const Object* cell = cell_at(here - Vec2{escape_distance * unit().判断_前进方向, 0});
    if (!cell) return false;
    Unit* carrier = nullptr;
    for (Unit* occupant : units_at(planting_spot(*cell))) {
      // This can refuse the cell after a carrier has been found, so the carrier is only noted
      // here. Nothing about the plant changes until the whole cell has passed.
      if (occupant->判断_占据格子 && occupant->种植判断_普通) return false;
      if (occupant->底座_水承载) carrier = occupant;
    }
    unit().特性_可下水 = false;
    if (carrier) board(*carrier, unit());
    // Only x comes from the cell. Keeping y leaves the plant at its height in the row.
    object().set_position({cell->position().x, here.y});
    unit().生命值_当前值 = unit().生命值_上限值;
    set_state("spell");
    play_random(音效_逃跑);
    return true;
  }

  void lose_head() {
    // With one head left there is no refill, and the death stands. Starting from 3 heads, it can
    // be refilled twice this way.
    if (unit().状态_蛇草头 < 2) return;
    --unit().状态_蛇草头;
    头改变();
    unit().生命值_当前值 = unit().生命值_上限值;
  }
};
REGISTER(AI_蛇草ai);

/// Keeps the corn dog's cell while the dog is out. Neither outlives the other.
class AI_玉米狗窝ai final : public Component {
 public:
  Ref<Unit> Data_主属性;
  Ref<Object> 主人;

  void wake() override { Data_主属性 = object().get<Unit>(); }
  void start() override { step(); }

  void step() override {
    Data_主属性->Data_Arm->object().get<SortingGroup>()->order = sorting_order(object().position().y, 1);
    // Destroying the kennel also destroys the dog through on_destroy, so this one check covers
    // both directions.
    if (!主人 || !Data_主属性->alive()) object().destroy();
  }

  void on_destroy(DestroyCause) override {
    if (主人) 主人->destroy();
  }
};
REGISTER(AI_玉米狗窝ai);

/// Guards three rows: it hops to the one above or below its kennel to bite there, and home again afterwards.
class AI_玉米狗ai final : public Brawler {
 public:
  Template FIELD(物体_空格);  ///< The kennel.

 private:
  static constexpr float hop_speed = 20;

  void describe(Profile& profile) const override {
    Brawler::describe(profile);
    profile.state("jump", pace::idle).sends("JUMP1").until("JUMP_END");
  }

  void start() override {
    go_home_if_restored();
    Brawler::start();
    // Read after go_home_if_restored, because this spot places the kennel and is where every hop
    // home ends.
    初始位置 = unit().position();
    if (auto* kennel = instantiate<AI_玉米狗窝ai>(物体_空格, 初始位置)) {
      kennel->主人 = &object();
      kennel->Data_主属性->判断_阵营 = unit().判断_阵营;
    }
  }

  TargetTest area() const override {
    return {.health = Health::above_critical, .side = Side::ahead_or_touching, .measure = Measure::to_edge};
  }

  bool 判断_目标判断_跳跃(const Unit& data) const {
    TargetTest test = area();
    test.measure = Measure::x_to_edge;
    test.rows = any_row;
    // Counted from the home row, not the present one: with home row 3 it answers rows 2 to 4, even
    // while it stands in row 4.
    return passes(unit(), data, test) && std::abs(data.判断_行 - 初始行) <= 1;
  }

  void 行动_目标集判断() override {
    // Row 0 means no row. This also waits until 行动_状态机 has recorded the home row.
    if (row() == 0 || 初始行 == 0) return;
    Brawler::行动_目标集判断();
    if (target() || state() == "jump") return;
    hop_out();
    // Reached only without a target in its present row. A hop begun by hop_out has already left
    // "stand", so it is not turned back here.
    if (state() == "stand" && unit().position().y != 初始位置.y) hop_to(初始位置);
  }

  void 行动_状态机() override {
    // Stored once, at the first row that is not 0, and kept through later hops.
    if (初始行 == 0) 初始行 = row();
    Brawler::行动_状态机();
    if (state() == "jump" && airborne()) fly();
  }

  void 响应_事件响应(Name event) override {
    if (event == "JUMP0") 跳跃速率 = 0;
    if (event == "JUMP1") take_off();
    if (event == "JUMP_END") land();
    Brawler::响应_事件响应(event);
  }

  void attack() override {
    reset_interval(0.1f);
    strike_target(bite_kind);
  }

  void hop_out() {
    // Searches only the rows beside home. An enemy in the home row is met by hopping back, once
    // the dog stands idle.
    const Unit* intruder =
        gather_rows(初始行, {1, -1}).find([this](const Unit& other) { return 判断_目标判断_跳跃(other); });
    if (!intruder) return;
    if (const Object* cell = cell_at({unit().position().x, intruder->position().y})) {
      hop_to(planting_spot(*cell));
    }
  }

  void hop_to(Vec2 spot) {
    跳跃位置 = spot;
    restart_state("jump");
  }

  bool airborne() const { return 跳跃速率 > 0; }

  void take_off() {
    leave_row(unit());
    unit().判断_碰撞类型 = 飞行;
    // A positive rate is what marks the dog as airborne, so fly moves it from the next check on.
    跳跃速率 = 1;
  }

  void fly() {
    const float gap = 跳跃位置.y - unit().position().y;
    const float stride = hop_speed * 跳跃速率 * move_dt();
    // The last step snaps to the spot instead of overshooting: at rate 1 and a step of 0.02
    // seconds the stride is 0.4, so a gap of 0.3 ends the flight.
    if (stride >= std::abs(gap)) return arrive();
    object().translate({0, std::copysign(stride, gap)});
  }

  /// Lets the row in which it comes down take it in.
  void arrive() {
    跳跃速率 = 0;
    object().set_position(跳跃位置);
    object().layer = layer::unregistered;
  }

  void land() {
    // The animation may end before the flight does. The remaining distance is then covered at
    // once, before the dog counts as grounded and looks for a carrier beneath it.
    if (airborne()) arrive();
    unit().判断_碰撞类型 = 地面;
    board_carrier_below(unit());
  }

  Vec2 跳跃位置{0, 0};
  Vec2 初始位置{0, 0};  ///< Its home.
  int 初始行 = 0;
  float 跳跃速率 = 0;
};
REGISTER(AI_玉米狗ai);

}  // namespace
}  // namespace lawn
