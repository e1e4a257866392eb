#pragma once

#include "core/actor.h"

namespace lawn {

/// A plant that only stands there, like a wall: the base of all plants. It is gone as soon as its health is.
class Plant : public Actor {
 protected:
  void describe(Profile& profile) const override;
  Name first_state() const override;
  void 行动_状态机() override { face_forward(); }

  /// For the start of a plant that may have been saved away from its cell: puts it back, on its lily if it had one.
  void go_home_if_restored();
  /// Shows a slot, or hides it from every animation.
  void show_slot(Name slot, bool shown) const;
};

/// Makes a class a mushroom that sleeps ("sj") if it is planted by day, until a coffee bean wakes it ("xl").
void sleeps_by_day(Profile& profile, Name wakes_into = "stand");

/// Makes a class play "redy" when it is planted, though not when a saved run is restored.
void makes_an_entrance(Profile& profile);

/// A plant that acts in a rhythm. Its interval fills; once that is full and it holds a target it plays "attack", whose
/// "ATTACK" event is the act itself. By default it takes the first enemy ahead in its row.
class Attacker : public Plant {
 public:
  Clips FIELD(音效_攻击);

 protected:
  void describe(Profile& profile) const override;
  void 行动_状态机() override;
  void 行动_目标集判断() override;
  void 响应_事件响应(Name event) override;

  /// Starts an attack if one is due. It is asked in every frame in which the plant stands and may attack.
  virtual void 状态改变_攻击();
  /// The act, on each "ATTACK" event.
  virtual void attack() {}
  /// Whether it may look for a target and attack. Its interval fills for as long as it is not.
  virtual bool ready() const { return charged(); }
  virtual float interval_rate() const { return 1; }
  /// Sets the facing, in every frame.
  virtual void take_facing() { face_forward(); }

  bool attack_due() const { return target() != nullptr && ready(); }
  /// Empties the interval, give or take `jitter` seconds.
  void reset_interval(float jitter = 0) { unit().攻击_间隔 = jitter > 0 ? random_float(-jitter, jitter) : 0; }
  /// Turns to its target, or forward if it has none. `if_level` is the facing for a target at its very x.
  void face_target(float if_level);

  // The steps of the state machine, for the classes that arrange them in their own way.
  void consider_attack();
  void fill_interval();
  void give_up_banned_attack();
};

/// Declares one of a plant's attacks: a state at the attack pace that ends on "ATTACK_END", or when attacks are banned.
State& attack_state(Profile& profile, Name name, Pace pace = pace::attack);

}  // namespace lawn
