#pragma once

#include "core/keys.h"
#include "engine/base/format.h"
#include "frontend/menu.h"
#include "tests/support/widget_test.h"

namespace lawn {

class MenuTest : public WidgetTest {
 protected:
  /// Long enough for a page to refresh itself.
  void await_refresh() { run_seconds(0.35f); }

  void open_refreshed(Name scene) {
    open(scene);
    await_refresh();
  }

  /// Puts a scene that holds only the menu controller in the place of a battle.
  void stand_in_for(Name scene) { author(fmt::format("scene {}: {{Data_主界面UI: {{}}}}", scene)); }

  /// Runs one of the controller's operations, and the change of scene that it may ask for.
  void call(Name operation, const std::string& argument = "") {
    const auto bound = Operations::of(world().find_all<Data_主界面UI>().at(0)->object()).bind(operation, argument);
    ASSERT_TRUE(bound) << operation;
    bound();
    run_frames(2);
  }

  void unlock_everything() {
    for (const IntKey* unlock : {&key::解锁沙盒, &key::解锁种子模式, &key::解锁我是僵尸, &key::存档功能开启,
                                 &key::开关困难模式, &key::成就_一周目, &key::成就_二周目, &key::成就_无尽千波}) {
      unlock->set(1);
    }
  }
};

}  // namespace lawn
