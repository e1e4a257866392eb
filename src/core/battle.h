#pragma once

#include <array>
#include <span>

#include "core/unit.h"
#include "engine/scene/world.h"

namespace lawn {

namespace tag {
inline constexpr Name unit = "单位";
inline constexpr Name cell = "地图格子";
inline constexpr Name water = "水路";
}  // namespace tag

namespace layer {
inline constexpr int unregistered = 11;  ///< A unit that the next row trigger will put in its list.
inline constexpr int registered = 12;    ///< A unit that row triggers leave alone.
inline constexpr Name scene_bounds = "场景范围";
}  // namespace layer

/// Owns a battle's speed and the lists through which its units find each other.
/// The lists keep the empty entries of destroyed units, and may hold a unit twice.
class Mannger_游戏管理器 final : public Component {
 public:
  static constexpr int most_rows = 6;
  static inline Ref<Mannger_游戏管理器> GetMannger;

  float FIELD(游戏属性_游戏速度, 1);  ///< 0 is paused.
  float 状态时间值 = 0;               ///< What statuses count down by: the battle time of the last frame that had any.
  bool FIELD(游戏属性_白天, true);
  bool FIELD(游戏规则_植物不生产阳光, false);

  int FIELD(最大行数, 5);
  float FIELD(地图左底线, 0);  ///< The base lines, where knockback stops.
  float FIELD(地图右底线, 0);
  float FIELD(地图左边界, 0);  ///< The limits of rolling units.
  float FIELD(地图右边界, 0);

  float FIELD(检测_时间间隔, 0.1f);  ///< The period of target scans.
  float FIELD(检测_时间点, 0);       ///< The delay of the next unit's first scan...
  float FIELD(检测_时间上限, 1);     ///< ...and where it wraps.
  float FIELD(间隔, 1);              ///< Until the book leaves are counted again.

  Template FIELD(特效_水花);
  Clips FIELD(音效_水花);

  UnitList Obj总单位集;                       ///< Every unit that has started.
  std::array<UnitList, most_rows> Obj单位集;  ///< Row 1 first.

  /// The live list of a row; null unless `i` is 1 to 6.
  UnitList* 单位集_获取(int i) { return i >= 1 && i <= most_rows ? &Obj单位集[i - 1] : nullptr; }
  /// Appends to a row's list, and puts the unit on the layer that row triggers ignore.
  void 单位集_添加(int i, Unit& obj);
  /// Takes the unit's first entry out of a row's list, and leaves its layer alone.
  void 单位集_删除(int i, const Unit& obj);
  /// Whom the magic book leaves strengthen.
  static bool 判断_目标判断_魔法书叶(const Unit& data);

  /// The delay of a starting unit's first target scan, staggered so that units made together do not scan together.
  float next_scan_delay();

  void wake() override { GetMannger = this; }
  void step() override;

 private:
  void count_book_leaves();
};

/// Spans one row, and enters the units that touch it in that row's list.
class Data_行单位集主属性 final : public Component, public TriggerListener {
  int FIELD(序号, 1);

  void on_trigger_enter(Object& other) override;
};

inline Mannger_游戏管理器& battle() { return *Mannger_游戏管理器::GetMannger; }
inline float game_speed() { return battle().游戏属性_游戏速度; }
/// The battle time that passes in this frame.
inline float battle_dt() { return frame_time() * game_speed(); }

/// A row's live list, empty for row 0. Walk a copy if the walk may change it.
inline std::span<const Ref<Unit>> row_units(int row) {
  const UnitList* units = battle().单位集_获取(row);
  return units ? std::span(*units) : std::span<const Ref<Unit>>();
}

/// Takes a unit out of its row, as it goes between rows or under the ground.
inline void leave_row(Unit& unit) {
  battle().单位集_删除(unit.判断_行, unit);
  unit.判断_行 = 0;
}

/// What is lower on the lawn is drawn in front.
inline int sorting_order(float y, int offset = 0) {
  constexpr float farthest = 1e6f;  // The sandbox can send a thing any distance.
  return (std::abs(y) < farthest ? static_cast<int>(y * -100) : 0) + offset;
}

}  // namespace lawn
