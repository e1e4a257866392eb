#pragma once

// What the planting rules ask of particular plants. A behaviour that derives from one of these takes part.

#include "core/unit.h"

namespace lawn {

/// The snake grass, which grows a head when its card is played on it.
class ManyHeaded {
 public:
  /// Shows as many heads as the record says.
  virtual void 头改变() = 0;

 protected:
  ~ManyHeaded() = default;
};

/// The blast coconut tree, which cards of the blast family refuel.
class CoconutBearer {
 public:
  virtual int& coconuts() = 0;
  /// Blows up one coconut. The caller has made sure that there is one.
  virtual void 椰子爆炸() = 0;

 protected:
  ~CoconutBearer() = default;
};

/// The pea godfather, who strengthens the peas that are planted near him.
class PeaPatron {
 public:
  virtual void Buff(Unit& data) = 0;

 protected:
  ~PeaPatron() = default;
};

/// The watermelon mortar, which fires what the pitcher that it replaced used to throw.
class PitcherMortar {
 public:
  /// Takes the name, the shell and the icon of the pitcher with that tag. The damage is the caller's to set.
  virtual void load_ammunition(Name pitcher) = 0;
  /// The tag of that pitcher.
  virtual Name ammunition() const = 0;

 protected:
  ~PitcherMortar() = default;
};

}  // namespace lawn
