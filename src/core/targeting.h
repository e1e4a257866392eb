#pragma once

#include <limits>
#include <optional>

#include "core/combat.h"
#include "core/rows.h"
#include "core/unit.h"

namespace lawn {

/// The sets of collision types that many units share.
namespace heights {
/// What a straight shot or a bite can reach.
inline constexpr CollisionSet upright{地面, 低矮, 低空};
inline constexpr CollisionSet upright_or_prone{地面, 低矮, 伏地, 低空};
inline constexpr CollisionSet upright_or_flying{地面, 低矮, 低空, 飞行};
/// What a blast can reach.
inline constexpr CollisionSet above_ground{地面, 低矮, 伏地, 低空, 飞行};
/// What a shot at chest height can reach.
inline constexpr CollisionSet tall{地面, 低空};
inline constexpr CollisionSet on_the_ground{地面, 低矮, 伏地};
inline constexpr CollisionSet on_foot{地面, 低矮};
inline constexpr CollisionSet any{地面, 低矮, 伏地, 地底, 低空, 飞行, 无};
}  // namespace heights

enum class Camp { enemy, own, any };

/// What a unit's health must be above.
enum class Health { above_zero, above_critical, any };

/// Where a unit stands, seen by a seeker that faces one way.
enum class Side {
  ahead,              ///< Its centre is ahead of the seeker's, or level with it.
  strictly_ahead,     ///< As above, but not level.
  ahead_or_touching,  ///< Some of its thickness is ahead or level.
  behind,             ///< None of its thickness is ahead or level.
  behind_or_level,    ///< None of its thickness is ahead.
  any,
};

/// How a distance is taken: in a straight line or along x alone, to a unit's centre or less its thickness.
enum class Measure { to_centre, to_edge, x_to_centre, x_to_edge };

inline constexpr float any_distance = std::numeric_limits<float>::infinity();
inline constexpr int any_row = std::numeric_limits<int>::max();

/// Whom a seeker may act on. The defaults are those of a plain shooter.
struct TargetTest {
  Camp camp = Camp::enemy;
  Health health = Health::above_zero;
  CollisionSet heights = heights::upright;
  Side side = Side::ahead;
  Measure measure = Measure::to_centre;
  std::optional<float> reach;  ///< In world units, inclusive. By default the seeker's range times its size.
  int rows = 0;                ///< By how much the rows may differ.
  bool hidden_too = false;     ///< Accepts units that are hidden from scans.
  bool self_too = false;       ///< Accepts the seeker itself, if `camp` does.
  std::optional<Vec2> from;    ///< Judges side and distance from here instead of from the seeker.
};

bool passes(const Unit& seeker, const Unit& other, const TargetTest& test);

/// A unit's range, which grows with its size.
inline float reach_of(const Unit& unit) { return unit.攻击_范围 * unit.属性修正_尺寸; }
float distance_to(Vec2 from, const Unit& other, Measure measure);
float distance_to(const Unit& seeker, const Unit& other, Measure measure);
bool stands_on(Side side, const Unit& seeker, const Unit& other);

/// Which of several valid units a scan settles on. All but `first` weigh each against the target held so far, which
/// may date from an earlier scan.
enum class Pick {
  first,
  last,
  nearest,                 ///< To the unit's edge; of equals the held one stays.
  nearest_obstacles_last,  ///< As `nearest`, but any other unit comes before an obstacle.
  toughest,                ///< By health and armour; of equals the later one wins. Obstacles come last.
};

/// Whether the seeker would take `other` in place of its target. True if it holds none, or that very unit.
bool prefers(const Unit& seeker, const Unit& other, Pick pick);
/// The same question for a seeker that wants the strictly nearest unit by a measure of its own.
bool prefers_nearer(const Unit& seeker, const Unit& other, Measure measure);

/// Makes the best of the `units` that `valid` accepts the seeker's target. If there is none, the target is left alone.
template <class Test>
void scan(Unit& seeker, const Gathering& units, Pick pick, const Test& valid) {
  for (Unit& other : units) {
    if (!valid(other) || !prefers(seeker, other, pick)) continue;
    seeker.判断_当前目标 = &other;
    if (pick == Pick::first) return;
  }
}

}  // namespace lawn
