#pragma once

#include <vector>

#include "core/projectile.h"
#include "tests/support/battle_test.h"

namespace lawn {

/// A battle in which shots can be looked at as they leave their plant.
class ShooterTest : public BattleTest {
 protected:
  /// A plant in the middle of the lawn, awake and with a full interval.
  Ref<Unit> ready_plant(Name tag, int row = 3) {
    const Ref<Unit> plant = place(tag, row, 0);
    plant->特性_使用咖啡豆 = true;
    plant->攻击_间隔 = plant->攻击_间隔上限;
    return plant;
  }

  /// A shot as it was handed over.
  struct Fired {
    Name kind;
    Vec2 position;
    Vec2 scale;
    float time;
    Data_子弹主属性 record;
  };

  /// Runs until that many shots have been fired, or the time is up. The shots are taken away before they can hit.
  std::vector<Fired> catch_shots(std::size_t count, float seconds = 10) {
    std::vector<Fired> fired;
    run_until(
        [&] {
          for (const auto* shot : world().find_all<Data_子弹主属性>()) {
            Object& object = shot->object();
            fired.push_back({object.template_path(), object.position(), object.local_scale, clock_time(), *shot});
            object.set_active(false);
            object.destroy();
          }
          return fired.size() >= count;
        },
        seconds);
    return fired;
  }
};

}  // namespace lawn
