/*
 * Sets up a still line-up of the units that a level will send. On start it gathers the distinct
 * kinds from the three wave tables and the extra list, spreads them over the room, and makes for
 * each a figure that borrows the unit's rig and plays a waiting pose.
 */
#include <algorithm>

#include "core/battle.h"
#include "level/spawner.h"

namespace lawn {
namespace {

constexpr Name swimmers[] = {"救生圈普通僵尸", "救生圈塑料盆僵尸", "潜水僵尸", "电鱼僵尸"};
constexpr Name shield_bearers[] = {"铁栅门僵尸", "玻璃门僵尸", "防爆警察僵尸"};

Name waiting_pose(Name tag) {
  if (std::ranges::count(shield_bearers, tag)) return "stand_zl0";
  // Swimmers take their own pose only in this one scene; elsewhere they stand like the rest.
  if (std::ranges::count(swimmers, tag) && world().scene_name() == "场景_关卡_桥下白天") return "stand_xs0";
  return "stand0";
}

/// One of each kind of zombie that a level will send, waiting beside the lawn while the player picks cards.
class Data_僵尸预览 final : public Component {
 public:
  Template FIELD(waves);
  std::vector<Template> FIELD(others);  ///< Units that no wave sends, such as the boss.
  Template FIELD(figure);               ///< An armature with no rig.
  Vec2 FIELD(room, 3, 12);              ///< Where their feet may stand.

  void start() override {
    const std::vector<const Unit*> kinds = shown_kinds();
    // At least 2, so the division by columns - 1 below is never by zero.
    const int columns = kinds.size() > 10 ? 3 : 2;
    for (int i = 0; i < std::ssize(kinds); ++i) {
      const float across = static_cast<float>(i % columns) / static_cast<float>(columns - 1);
      // Depth grows with each figure and not with each row, so neighbours are staggered. Four
      // kinds in a room 12 high stand at 4.5, 1.5, -1.5 and -4.5, on alternate sides.
      const float down = (static_cast<float>(i) + 0.5f) / static_cast<float>(kinds.size());
      add_figure(*kinds[i], room * Vec2{across - 0.5f, 0.5f - down});
    }
  }

  void check(Checker& checker) const override {
    if (!figure.get<Armature>()) checker.fault("the figure needs an armature");
    if (waves && !waves.get<Data_刷怪器>()) checker.fault("waves", "not a level's wave data");
  }

 private:
  std::vector<const Unit*> shown_kinds() const {
    std::vector<const Unit*> kinds;
    const auto add = [&](Template kind) {
      const Unit* unit = kind.get<Unit>();
      // A kind that several tables share is shown once. Units without Data_Arm are left out
      // because add_figure reads the rig from it.
      if (unit && unit->Data_Arm && !std::ranges::count(kinds, unit)) kinds.push_back(unit);
    };
    if (const WavePlan* plan = waves.get<WavePlan>()) {
      for (const WaveTable* table : {&plan->敌人, &plan->二路敌人, &plan->三路敌人}) {
        for (const WaveTrack& track : table->tracks) add(track.敌人);
      }
    }
    std::ranges::for_each(others, add);
    return kinds;
  }

  void add_figure(const Unit& kind, Vec2 place) const {
    Object& shown = *instantiate(figure, object());
    shown.local_position = place;
    shown.local_scale *= kind.属性修正_尺寸;
    Armature& armature = *shown.get<Armature>();
    armature.rig = kind.Data_Arm->rig;
    // Must follow the placing, since the order is worked out from the figure's final height.
    armature.order = sorting_order(shown.position().y);
    // Slightly different speeds keep equal poses from moving in unison.
    armature.set_time_scale(random_float(0.8f, 1.2f));
    armature.play(waiting_pose(kind.标签));
  }
};
REGISTER(Data_僵尸预览);

}  // namespace
}  // namespace lawn
