#pragma once

// The little that the battle's core asks of unit behaviours.

#include "engine/content/template.h"

namespace lawn {

/// Has a projectile that others may fire too: dream shots, the sandbox and the hedgehog.
class ShotSource {
 public:
  virtual Template shot_template() const = 0;
  /// The rarer, heavier shot of those that have two.
  virtual Template big_shot_template() const { return shot_template(); }
  /// Whether it fires when the dreaming mushroom's bubble passes it.
  virtual bool answers_dream_bubbles() const { return false; }

 protected:
  ~ShotSource() = default;
};

/// Is fed by soul orbs.
class SoulKeeper {
 public:
  virtual float& souls() = 0;

 protected:
  ~SoulKeeper() = default;
};

/// Fires when a mushroom of its row dies.
class Avenger {
 public:
  virtual void 复仇菇攻击() = 0;

 protected:
  ~Avenger() = default;
};

}  // namespace lawn
