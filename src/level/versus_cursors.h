#pragma once

#include "level/cell.h"

namespace lawn {

/// A versus player's keyboard cursor over their bar.
class Data_PVP卡槽选择框 final : public Component {
 public:
  int FIELD(阵营, 1);
  Ref<Object> FIELD(卡槽框);
  int FIELD(位置);  ///< Among the bar's children.

  /// Null where the bar has none.
  Data_卡槽* card() const;
  /// Leaves the player holding no card.
  void drop_selection() const;

  void step() override;
  void check(Checker& checker) const override;

 private:
  void frame_card() const;
};

/// A versus player's keyboard cursor over their half of the lawn.
class Data_PVP选择地块 final : public Component {
 public:
  Ref<Data_地图格子> FIELD(地块);
  int FIELD(阵营, 1);

  void step() override;
  void check(Checker& checker) const override;

 private:
  void move();
  void plant() const;
};

}  // namespace lawn
