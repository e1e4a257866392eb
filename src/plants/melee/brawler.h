#pragma once

#include "core/hit.h"
#include "plants/melee/area_attacker.h"

namespace lawn {

/// A plant that fights hand to hand. It keeps its eye on the nearest enemy within reach, between its blows too.
class Brawler : public AreaAttacker {
 protected:
  /// By default the enemies ahead in its row, measured along the row.
  TargetTest area() const override { return {.measure = Measure::x_to_edge}; }
  /// How it tells which of two enemies is nearer.
  virtual Measure nearness() const { return area().measure; }

  void 行动_目标集判断() override { look_for_nearer(Pick::last); }
  /// "ATTACK_END" returns it to "stand" from any state, unless `ends_only_attacks`.
  void 响应_事件响应(Name event) override;
  /// Whether "ATTACK_END" ends nothing but "attack", for a plant that may have been put in another state since the
  /// attack began.
  virtual bool ends_only_attacks() const { return false; }

  /// Whether it holds no other target that is as near as this unit.
  bool nearest_so_far(const Unit& data) const { return prefers_nearer(unit(), data, nearness()); }
  /// Takes the first or the last enemy of its row that is nearer than the one it holds. The last is the nearest.
  void look_for_nearer(Pick pick);
  /// Hits a unit for `factor` times its damage.
  void strike(Unit& victim, DamageKind kind, float factor = 1) const;
  /// Hits its target, if it has one, with an attack sound. Gives that target.
  Unit* strike_target(DamageKind kind, float factor = 1) const;
};

/// A brawler with a special move, for which a second timer fills.
class SkilledBrawler : public Brawler {
 public:
  float FIELD(技能_间隔);
  float FIELD(技能_间隔上限);

 protected:
  void 行动_状态机() override;

  /// By default twice as fast while a little sprout cheers it on.
  virtual float skill_rate() const { return unit().状态_小弟芽BUFF > 0 ? 2.0f : 1.0f; }
  bool skill_ready() const { return 技能_间隔 >= 技能_间隔上限; }
};

}  // namespace lawn
