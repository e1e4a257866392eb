/*
 * Drives a unit's behaviour from its record. Waking finds the record, the armature's sorting group
 * and the profile shared by the class, which the later calls dereference unchecked. Starting sets
 * up the target scan, the first state and the frame events. The state's name lives in the record,
 * and changing it is enough: the next animation update notices the difference and fades in the new
 * clip.
 */
#include "core/actor.h"

#include <fmt/format.h>

#include <unordered_map>

namespace lawn {

void Actor::wake() {
  Data_主属性 = object().get<Unit>();
  sorting_group_ = armature().object().get<SortingGroup>();
  profile_ = &class_profile();
}

void Actor::start() {
  if (profile().scanning != Scanning::none) {
    // Drawing a delay moves the battle's shared counter on, so it also shifts the delays of units
    // that start later.
    const float delay = battle().next_scan_delay();
    if (profile().scanning == Scanning::timed) every(delay, battle().检测_时间间隔, [this] { 行动_目标集判断(); });
  }
  set_state(first_state());
  armature().listen(*this, [this](Name event) { 响应_事件响应(event); });
  step();  // So that it looks right when it is first drawn.
}

void Actor::step() {
  行动_生命值检测();
  行动_状态机();
  行动_动画更新();
  行动_层更新();
}

void Actor::check(Checker& checker) const {
  const Unit* record = checker.require_before<Unit>(*this, "Data_单位主属性");
  if (!record) return;
  if (!record->Data_Arm || !record->Data_Arm->object().get<SortingGroup>()) {
    return checker.fault("a unit with a behaviour needs a Data_Arm with a SortingGroup");
  }
  const Rig* rig = record->Data_Arm->rig;
  if (!rig) return;
  for (const std::string& fault : class_profile().faults_of(*rig)) {
    checker.fault(fmt::format("the rig {} {}", rig->name.view(), fault));
  }
}

void Actor::行动_生命值检测() {
  if (!unit().alive()) object().destroy();
}

void Actor::行动_动画更新() {
  // Facing flips only the width: size 2 facing -1 gives a scale of (-2, 2).
  object().local_scale = {size() * facing(), size()};
  armature().object().local_position = {0, unit().判断_高度};
  if (状态机_当前动画 != state()) {
    状态机_当前动画 = state();
    armature().fade_in(state() + "0");
  }
  if (const auto& pace = state_rules().pace) armature().set_time_scale(pace->time_scale(unit()));
}

void Actor::行动_层更新() {
  drawing_order() = sorting_order(object().position().y, profile().sorting_offset + state_rules().sorting_offset);
}

void Actor::响应_事件响应(Name event) {
  if (event == "DEATH") object().destroy();
  if (const auto next = profile().state_after(event, state_rules())) set_state(*next);
}

const State& Actor::state_rules() const {
  // The lookup is repeated only when the state's name has changed.
  if (!last_rules_ || last_rules_->name != state()) last_rules_ = &profile()[state()];
  return *last_rules_;
}

void Actor::restart_state(Name state) {
  状态机_当前动画 = {};
  set_state(state);
}

void Actor::scan_for_target(const Gathering& units, Pick pick) {
  scan(unit(), units, pick, [this](const Unit& other) { return 判断_目标判断(other); });
}

void Actor::drop_invalid_target() {
  if (const Unit* held = target(); held && !判断_目标判断(*held)) drop_target();
}

const Profile& Actor::class_profile() const {
  // Keyed by the concrete type, so each class is described once. Map elements keep their address
  // as others are added, so the pointers that actors hold stay valid.
  static std::unordered_map<const ComponentType*, Profile> profiles;
  const auto [entry, is_new] = profiles.try_emplace(&type());
  if (is_new) describe(entry->second);
  return entry->second;
}

}  // namespace lawn
