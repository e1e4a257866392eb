/*
 * Two plants that hand timed statuses to allies all over the lawn, by overriding the same Giver
 * hooks for whom to consider, whom to pick and what to give. One scales her gift by the number of
 * her kind present, and leaves the knights a last boost when she dies. The other also places
 * guards on arrival.
 */
#include "core/cell_data.h"
#include "core/hit.h"
#include "plants/support/allies.h"

namespace lawn {
namespace {

/// Cheers on the knights and brawlers within reach, on every row. Her knights avenge her.
class AI_公主向日葵ai final : public Giver {
  static constexpr int most_stacks = 3;

  Gathering audience() const override { return gather_lawn(); }

  bool cheers_for(const Unit& data) const {
    return (data.种族_骑士 || data.判断_近战) && is_ally(unit(), data, {.rows = any_row});
  }
  bool 判断_目标判断(const Unit& data) const override {
    // An ally with more than a second of cheer left is passed over, so the status is renewed only
    // as it runs out.
    return data.状态_公主向日葵状态时间 <= 1 && data.种植判断_普通 && cheers_for(data);
  }
  bool 判断_目标判断_范围(const Unit& data) const override { return !data.特性_非实体单位 && cheers_for(data); }
  bool 判断_目标判断_骑士(const Unit& data) const {
    return data.种族_骑士 && data.种植判断_普通 && 判断_目标判断_范围(data);
  }

  void attack() override {
    // Those of the other camp count too.
    const int princesses = gather_lawn().count([](const Unit& other) { return other.标签 == "公主向日葵"; });
    // Stored before Giver::attack(), so that give() finds the fresh count. Five princesses still
    // yield 3.
    stacks_ = static_cast<float>(std::min(princesses, most_stacks));
    Giver::attack();
  }

  void give(Unit& ally) override {
    give_status(ally, {.status = "公主向日葵状态", .seconds = 10, .overlay = 物体_BUFF});
    ally.状态_公主向日葵状态 = stacks_;
  }

  void 行动_生命值检测() override {
    Giver::行动_生命值检测();
    // No frenzy follows if 铲除 is set. Otherwise knights qualify however much cheer they have left,
    // as their test skips the check on remaining time.
    if (unit().alive() || unit().铲除) return;
    for (Unit& other : gather_lawn()) {
      if (判断_目标判断_骑士(other)) 输出::输出_状态(other.object(), "骑士狂暴", 8);
    }
  }

  float stacks_ = 0;
};
REGISTER(AI_公主向日葵ai);

/// Arrives with a guard on each free side, and strengthens every mushroom on the lawn while he is awake.
class AI_国王菇ai final : public Giver {
 public:
  Template FIELD(物体_召唤物);

  void start() override {
    Giver::start();
    if (!unit().无尽创建) post_guards();
  }

 private:
  void describe(Profile& profile) const override {
    Giver::describe(profile);
    sleeps_by_day(profile);
  }

  void post_guards() const {
    for (const Vec2& neighbour : {Vec2{2.5f, 0}, Vec2{-2.5f, 0}, Vec2{0, -2}, Vec2{0, 3}}) {
      // Each side is probed with a flat box around the offset point. Where it meets no ground
      // cell, as beyond the edge of the lawn, that side gets no guard.
      const std::vector<Object*> found = overlap_box(unit().position() + neighbour, {2, 0});
      const auto cell = std::ranges::find_if(found, is_ground_cell);
      if (cell != found.end()) 召唤(planting_spot(**cell));
    }
  }

  void 召唤(Vec2 position) const {
    // Only a unit that both takes up the cell and counts as ordinary blocks the guard. Anything
    // else standing there does not.
    if (std::ranges::none_of(units_at(position), is_ordinary_plant)) unit().spawn_ally(物体_召唤物, position);
  }

  static bool is_ground_cell(const Object* found) {
    const auto* cell = found->tag == tag::cell ? found->get<CellData>() : nullptr;
    return cell && cell->格子类型_地面可放置;
  }

  static bool is_ordinary_plant(const Unit* other) { return other->判断_占据格子 && other->种植判断_普通; }

  Gathering audience() const override { return gather_lawn(); }
  bool 判断_目标判断(const Unit& data) const override {
    return data.种族_蘑菇 && data.种植判断_普通 && is_ally(unit(), data, anywhere);
  }
  // A rate of 0 holds the interval still while he sleeps.
  float interval_rate() const override { return state() == "sj" ? 0 : 1; }
  void give(Unit& ally) override { give_status(ally, {.status = "国王菇BUFF", .seconds = 10, .overlay = 物体_BUFF}); }
};
REGISTER(AI_国王菇ai);

}  // namespace
}  // namespace lawn
