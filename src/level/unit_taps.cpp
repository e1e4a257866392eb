/*
 * Turns a tap on the lawn into actions of the units under it. tap_units_under_pointer finds the
 * tap areas at the pointer's place in the world and hands the unit above each to tap, which looks
 * up its tag in tap_rules, checks the mode and the carried class, and runs the rule's action. An
 * action either sends a call to a behaviour class or changes the unit's fields directly. A unit
 * whose tag has no rule ignores the tap.
 */
#include "level/unit_taps.h"

#include <algorithm>

#include "core/battle.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "level/cell.h"
#include "level/level_manager.h"
#include "plants/melee/pack_fighters.h"
#include "plants/support/beard_vine.h"
#include "plants/support/blast.h"
#include "plants/support/cosmic_flower.h"

namespace lawn {
namespace {

/// What a tap does to one kind of unit.
struct TapRule {
  Name tag;
  void (*act)(Unit&);
  bool (*applies)() = nullptr;  ///< In which modes; in all if unset.
  Name behaviour{};             ///< The class that the unit must carry, if any.
};

// Wraps a behaviour's member function as a plain function of a Unit, the only form that a rule's
// act can hold.
template <class Behaviour, void (Behaviour::*method)()>
void ask(Unit& unit) {
  unit.object().send(method);
}

void toggle_attack(Unit& unit) { unit.状态机_状态 = unit.状态机_状态 == "attack" ? Name("stand") : Name("attack"); }

void fire_shining_root(Unit& root) {
  // Starting needs a target and a full interval, but a tap during the attack stops it regardless.
  const bool loaded = root.判断_当前目标 && root.攻击_间隔 >= root.攻击_间隔上限;
  if (loaded || root.状态机_状态 == "attack") toggle_attack(root);
}

void turn_tiger_grass(Unit& grass) {
  if (!level().沙盒模式) {
    constexpr int least_funds = 51;
    if (!level().can_afford(grass.判断_阵营, least_funds)) return;
    // The price depends on the direction before the turn, 50 from -1 and 15 otherwise, so it must
    // be taken before the sign flips below. The 51 is asked for either way.
    level().currency(grass.判断_阵营) -= grass.判断_当前方向 == -1 ? 50 : 15;
  }
  grass.判断_当前方向 *= -1;
  grass.状态机_状态 = "stand";
}

void widen_lure(Unit& radish) {
  constexpr float step = 3.5f;
  constexpr float too_wide = 13.5f;
  // Repeated taps cycle the range: 3.5, 7, 10.5, and then, as 14 would reach the limit, 3.5 again.
  radish.攻击_范围 = radish.攻击_范围 + step >= too_wide ? step : radish.攻击_范围 + step;
}

void fire_hazel_cannon(Unit& cannon) {
  if (cannon.宇宙能量_当前值 >= 1) cannon.状态机_状态 = "attack";
}

void toggle_halt(Unit& banana) { banana.状态_无法移动 = !banana.状态_无法移动; }
void break_jar(Unit& jar) { jar.生命值_当前值 = 0; }
void light_fog(Unit& fog) { fog.状态_照射 = 2; }

// The lookup stops at the first row with a matching tag, so a second row for the same tag would
// have no effect. 霸王蕉 is refused only when experimental mode and PVP hold together.
constexpr TapRule tap_rules[] = {
    {"胡萝卜角龙", ask<AI_胡萝卜角龙ai, &AI_胡萝卜角龙ai::toggle_defence>},
    {"魔法闪耀根", fire_shining_root, experimental, "AI_魔法闪耀根ai"},
    {"燃爆向日葵", ask<AI_燃爆向日葵ai, &AI_燃爆向日葵ai::toggle_storing>, experimental},
    {"野虎草", turn_tiger_grass, experimental, "AI_野虎草ai"},
    {"霸王蕉", toggle_halt, [] { return !experimental() || !level().模式_PVP; }},
    {"风滚草", toggle_attack, [] { return !level().模式_PVP; }},
    {"罐子", break_jar},
    {"迷雾", light_fog, [] { return level().挑战关卡标签 == "探云手"; }, "AI_迷雾ai"},
    {"鲜美萝卜", widen_lure},
    {"宇宙花", ask<AI_宇宙花ai, &AI_宇宙花ai::turn>, experimental},
    {"美须藤", ask<AI_美须藤ai, &AI_美须藤ai::toggle_stance>},
    {"宇宙榛子炮", fire_hazel_cannon},
};

bool carries(const Unit& unit, Name behaviour) {
  return std::ranges::any_of(unit.object().components(),
                             [behaviour](const auto& component) { return component->type().name == behaviour; });
}

void tap(Unit& unit) {
  const TapRule* rule = std::ranges::find(tap_rules, unit.标签, &TapRule::tag);
  if (rule == std::end(tap_rules) || (rule->applies && !rule->applies())) return;
  if (rule->behaviour.empty() || carries(unit, rule->behaviour)) rule->act(unit);
}

}  // namespace

void tap_units_under_pointer() {
  // A panel over the lawn keeps its taps to itself.
  if (const Object* widget = widget_at(input().pointer()); widget && !widget->get<Data_地图格子>()) return;
  for (const Object* area : overlap_point(pointer_in_world())) {
    // The area is a child of its unit. Units that overlap at this point each get the tap.
    if (area->tag != "点击碰撞" || !area->parent()) continue;
    if (Unit* unit = area->parent()->get<Unit>()) tap(*unit);
  }
}

}  // namespace lawn
