#pragma once

// The plants that act on their own side.

#include <algorithm>

#include "core/effects.h"
#include "plants/plant.h"

namespace lawn {

/// Drawn over whatever else stands in the cell.
inline constexpr int over_cellmates = 10;

/// Which living units of its own camp a plant may act on, at whatever height. The defaults are an aura's.
struct AllyTest {
  Side side = Side::any;
  Measure measure = Measure::x_to_centre;
  std::optional<float> reach;  ///< By default the plant's range times its size.
  int rows = 0;                ///< By how much the rows may differ.
  bool hidden_too = false;
  bool self_too = false;
};

inline constexpr AllyTest anywhere{.reach = any_distance, .rows = any_row};

bool is_ally(const Unit& plant, const Unit& other, const AllyTest& test = {});

/// A plant whose attack is a gift. One ally that passes `判断_目标判断` sets it off, and all that pass
/// `判断_目标判断_范围` receive it. By default those are the allies within reach in its row.
class Giver : public Attacker {
 public:
  Template FIELD(物体_BUFF);  ///< The overlay of the status that it gives.

 protected:
  bool 判断_目标判断(const Unit& data) const override { return is_ally(unit(), data); }
  void 行动_目标集判断() override;
  void attack() override;

  virtual bool 判断_目标判断_范围(const Unit& data) const { return 判断_目标判断(data) && !data.特性_非实体单位; }
  /// Where it looks for both.
  virtual Gathering audience() const { return gather_row(row()); }
  virtual void give(Unit& ally) = 0;
};

/// A giver that floats over its cell and tops up something that its row's allies run short of.
class Healer : public Giver {
 public:
  Template FIELD(物体_治疗);
  Clips FIELD(音效_治疗);

 protected:
  void describe(Profile& profile) const override;

  /// Raises one of an ally's values toward its maximum, with an effect and a sound, unless it is there already.
  template <class T>
  void top_up(const Unit& ally, T& value, T maximum, T amount) const {
    if (value >= maximum) return;
    value = std::min(value + amount, maximum);
    spawn_effect(物体_治疗, ally.position());
    play_random(音效_治疗);
  }
};

/// A plant that is used up in one animation, during which it feeds the allies that it was planted on.
class Bean : public Plant {
 public:
  Clips FIELD(音效_攻击);

 protected:
  void describe(Profile& profile) const override;
  bool 判断_目标判断(const Unit& data) const override;
  void 响应_事件响应(Name event) override;

  virtual bool suits(const Unit& ally) const = 0;
  virtual void feed(Unit& ally) = 0;
  /// The health that a nourishing bean restores. It also takes back any that is above the maximum.
  static void nourish(Unit& ally);
};

}  // namespace lawn
