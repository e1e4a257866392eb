#pragma once

#include <limits>

#include "core/actor.h"
#include "core/hit.h"
#include "zombies/anatomy.h"

namespace lawn {

/// The names that the basic states go by in one phase of a zombie's life: enraged, swimming, grounded...
struct Family {
  Name stand = "stand";
  Name walk = "walk";
  Name attack = "attack";
  Name death = "death";

  /// Declares the states, with `attacks_by` as the role of the attack.
  void declare(Profile& profile, Role attacks_by = Role::bite) const;
};

/// Whom a zombie goes for, unless its class says otherwise.
inline constexpr TargetTest within_bite{.side = Side::ahead_or_touching, .measure = Measure::to_edge};

/// The same test for what is heavy enough to flatten the prone too.
inline constexpr TargetTest within_crush{
    .heights = heights::upright_or_prone, .side = within_bite.side, .measure = within_bite.measure};

/// The bite's test, with a reach in world units.
constexpr TargetTest within_reach(float reach) {
  return {.side = within_bite.side, .measure = within_bite.measure, .reach = reach};
}

/// The bite's test, which also finds an enemy that a Z ray keeps out of phase.
inline TargetTest within_bite_through_phase(const Unit& data) {
  TargetTest test = within_bite;
  test.hidden_too = data.状态_Z射线 > 0;
  return test;
}

/// Whom a blast hits among the rows gathered for it: by x alone, on both sides.
constexpr TargetTest around(CollisionSet heights, float reach) {
  return {.heights = heights, .side = Side::any, .measure = Measure::x_to_edge, .reach = reach, .rows = any_row};
}

/// The skeleton of everything that walks for the zombies' side. As it stands, it walks along its row, eats the nearest
/// enemy in front of it, loses an arm and then its head, bleeds, and falls. A class states only how it differs.
class Zombie : public Actor {
 public:
  Template FIELD(掉落物_胳膊);
  Template FIELD(掉落物_头部);
  Clips FIELD(音效_攻击);
  Clips FIELD(音效_攻击障碍);  ///< In place of `音效_攻击`, on an obstacle.
  Clips FIELD(音效_吞噬);
  Clips FIELD(音效_断肢);
  Clips FIELD(音效_倒地);
  float 移动速率 = 0;  ///< The share of its speed that the present step of its walk gives it.

  void wake() override;
  void start() override;

 protected:
  void describe(Profile& profile) const override;
  /// How it comes apart. It is asked once for a class, so it must not depend on fields.
  virtual Anatomy anatomy() const { return {}; }
  /// The states that it takes now, when it stands, walks, attacks or dies.
  virtual Family family() const { return {}; }

  /// `check_armour`, `lose_limbs`, `bleed`, and `die` at no health.
  void 行动_生命值检测() override;
  /// Drops a target that no longer qualifies, then `switch_state` and `act`.
  void 行动_状态机() override;
  /// Also turns it the way that it is heading.
  void 行动_动画更新() override;
  /// Takes the nearest enemy of its row that passes `判断_目标判断`.
  void 行动_目标集判断() override;
  bool 判断_目标判断(const Unit& data) const override { return passes(unit(), data, within_bite); }
  /// Answers "ATTACK", "WALK1", "WALK2" and "DEATH_SOUND".
  void 响应_事件响应(Name event) override;

  /// Tried while it stands or walks, if it may attack.
  virtual void 状态改变_攻击();
  /// Tried while it stands, if it may move.
  virtual void 状态改变_移动();
  /// Gives up walking or attacking.
  virtual void fall_back() { set_state(family().stand); }
  /// One frame of a walking state.
  virtual void walk();
  /// The multiple of its speed at which `walk` moves it.
  virtual float stride() const { return 移动速率; }
  /// One frame of a biting state, with a target held and the head on.
  virtual void bite() { gnaw(1); }
  /// "ATTACK", with a target held and the head on. For a biter it is only the sound and the flash.
  virtual void strike();

  /// Shows the armour's wear, and calls `lose_armour` when it is spent.
  virtual void check_armour();
  virtual void lose_armour() {}
  /// Lets one piece of a limb fall.
  virtual void drop(const Piece& piece);
  /// Called in every frame without health.
  virtual void die();
  /// Whether it can still do harm.
  virtual bool has_head() const { return anatomy_->limbs.empty() || tier() < anatomy_->headless_tier(); }

  /// What the present state does.
  Role role() const { return state_rules().role; }
  /// Tries the two state changes that a state of this role allows.
  void switch_state(Role entered_with);
  /// Walks or attacks, as the present state's role has it.
  void act();

  /// Whether a walk must stop: it may not move, or it may not attack what it has reached.
  bool held_up() const { return unit().特征_无法移动 || (unit().特征_无法攻击 && target()); }
  /// Moves on for one frame, at a multiple of its speed.
  void advance(float factor);
  /// Eats at the target for one frame, with a multiple of its damage.
  void gnaw(float factor);

  int& tier() const { return unit().生命值_临界状态; }
  bool armoured() const { return unit().防具_当前值 > 0; }
  /// Goes down the anatomy's ladder as far as its health demands, but to no tier above `highest_tier`.
  void lose_limbs(int highest_tier = std::numeric_limits<int>::max());
  void bleed();
  /// The sound of something coming off, and its fall.
  void break_off(Template part, const PartDrop& from);
  /// Plays one of the clips if the hit `clangs` and armour is left after it.
  void clang_on_armour(const Damage& hit, const Clips& clips) const;

  /// Makes a unit where it stands, on its side and heading its way. Null if the template is unset or no unit's.
  Unit* conjure(Template kind) const;

 private:
  void show_scars();
  void lose(const Limb& limb);

  const Anatomy* anatomy_ = nullptr;
};

/// A zombie that does not bite, but deals one blow in each swing of its attack animation and always finishes the swing.
class Striker : public Zombie {
 protected:
  void describe(Profile& profile) const override;
  void 状态改变_攻击() override;
  void strike() override = 0;

  /// The usual blow: the attack sound, and its damage to the target.
  void strike_target(DamageKind kind);
};

}  // namespace lawn
