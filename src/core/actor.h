#pragma once

#include "core/battle.h"
#include "core/profile.h"
#include "core/targeting.h"
#include "core/unit.h"
#include "engine/animation/armature.h"
#include "engine/scene/component.h"

namespace lawn {

/// The frame of every unit behaviour, plant or zombie. Each frame it runs four actions in a fixed order; between frames
/// it scans for a target and answers its animation's frame events. All that other units can see of it is in its record.
class Actor : public Component {
 public:
  Ref<Unit> Data_主属性;  ///< The record on the same object, found when it wakes.
  Name 状态机_当前动画;   ///< The state whose animation was last started. Clearing it starts the animation again.

  void wake() override;
  void start() override;
  void step() override;
  void check(Checker& checker) const override;

 protected:
  /// States what the class plays and needs. It is asked once for a class, so it must not depend on fields.
  virtual void describe(Profile& profile) const = 0;
  virtual Name first_state() const { return profile().first_state; }

  /// Answers to the unit's health. By default the unit is gone at 0.
  virtual void 行动_生命值检测();
  /// Chooses the state and acts in it.
  virtual void 行动_状态机() {}
  /// Shows the unit's facing, size and height, and plays its state's animation at that state's pace.
  virtual void 行动_动画更新();
  /// Draws units lower on the screen in front.
  virtual void 行动_层更新();

  /// The target scan, run by a timer if the profile asks for one. It runs in a pause too.
  virtual void 行动_目标集判断() {}
  /// Whether a unit may become, or stay, the target.
  virtual bool 判断_目标判断(const Unit& data) const { return passes(unit(), data, {}); }
  /// Answers a frame event. By default "DEATH" removes the unit, and the exits of the profile's states are taken.
  virtual void 响应_事件响应(Name event);

  const Profile& profile() const { return *profile_; }
  Unit& unit() const { return *Data_主属性; }
  Armature& armature() const { return *unit().Data_Arm; }
  /// The place of the armature, and of all under it, in the drawing order.
  int& drawing_order() const { return sorting_group_->order; }
  Unit* target() const { return unit().判断_当前目标.get(); }
  int row() const { return unit().判断_行; }
  float facing() const { return unit().判断_当前方向; }
  float size() const { return unit().属性修正_尺寸; }
  float modified_damage() const { return unit().攻击_伤害值 * unit().属性修正_伤害值; }
  /// This frame's share of an attack timer, and of a movement or growth timer.
  float attack_dt() const { return battle_dt() * unit().属性修正_全局速度 * unit().属性修正_攻击速度; }
  float move_dt() const { return battle_dt() * unit().属性修正_全局速度 * unit().属性修正_移动速度; }

  /// Whether the interval that the record keeps in `攻击_间隔` is full.
  bool charged() const { return unit().攻击_间隔 >= unit().攻击_间隔上限; }
  /// Fills that interval for one frame.
  void recharge() {
    if (!charged()) unit().攻击_间隔 += attack_dt();
  }

  Name state() const { return unit().状态机_状态; }
  /// What the profile says of the present state.
  const State& state_rules() const;
  void set_state(Name state) { unit().状态机_状态 = state; }
  /// Enters a state and plays its animation from the start, even if that is the one playing.
  void restart_state(Name state);

  void face_forward() { unit().判断_当前方向 = unit().判断_前进方向; }

  /// Takes the best of `units` that passes `判断_目标判断` as the target.
  void scan_for_target(const Gathering& units, Pick pick);
  void drop_target() { unit().判断_当前目标 = {}; }
  /// Lets go of a target that no longer passes `判断_目标判断`.
  void drop_invalid_target();

 private:
  const Profile& class_profile() const;

  Ref<SortingGroup> sorting_group_;
  const Profile* profile_ = nullptr;
  mutable const State* last_rules_ = nullptr;
};

}  // namespace lawn
