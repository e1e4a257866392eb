#pragma once

#include <gmock/gmock.h>

#include "core/projectile.h"
#include "tests/support/battle_test.h"

namespace lawn {

/// A battle in which shots are fired by hand, from x = -8 of row 3, at dummies that note every blow.
class ShotTest : public BattleTest {
 protected:
  using Shot = Ref<Data_子弹主属性>;
  using Blows = std::vector<std::string>;

  ShotTest();

  Ref<Unit> enemy(float x, int row = 3);
  Ref<Unit> ally(float x, int row = 3);
  Ref<Unit> torch(float x);
  /// A friendly pea plant with that tag, which never attacks by itself.
  Ref<Unit> pea_plant(Name tag, float x);
  /// Gives a unit a thousand points of armour with one trait.
  static void arm(Unit* unit, bool Unit::*trait);

  /// Launches "QZ_子弹_" + `kind`, after one frame in which the units take their rows.
  Shot fire(std::string_view kind, const ShotValues& values = {.damage = 100, .speed = 12, .height = 1});
  /// Throws it as a pitcher would, to come down near `x`.
  Shot lob(std::string_view kind, float x, Unit* target = nullptr);
  /// Whether it is gone within a few seconds.
  bool play_out(const Shot& shot);

  /// What the unit was sent, such as "armour 50 爆炸 物理 直线弹药" or "100 钝伤 物理 投掷弹药 piercing".
  static Blows blows(const Unit* unit);
};

}  // namespace lawn
