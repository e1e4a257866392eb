#pragma once

#include "core/effects.h"
#include "core/rows.h"
#include "engine/scene/world.h"

namespace lawn {

/// A vortex that takes units out of their rows and drags them in, until its animation ends.
class TX_磁暴红莓电磁 final : public AnimatedEffect {
 public:
  UnitList Obj;  ///< The caught units, which its creator lists.

  void start() override;
  void step() override;

 private:
  void finish() override;
  void pull(Object& caught) const;
};

/// Whether a unit is loose enough for a vortex or a black hole to drag it.
inline bool can_be_pulled(const Unit& unit) { return unit.移动_移动速度 > 0 && !unit.判断_占据格子 && !unit.判断_Boss; }

/// Opens a vortex where `maker` stands, and hands it the units of three rows that `caught` accepts.
template <class Test>
void open_vortex(Template kind, const Unit& maker, const Test& caught) {
  auto* vortex = instantiate<TX_磁暴红莓电磁>(kind, maker.position());
  if (!vortex) return;
  for (Unit& other : gather_three_rows(maker.判断_行)) {
    if (caught(other)) vortex->Obj.emplace_back(other);
  }
}

}  // namespace lawn
