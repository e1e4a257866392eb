#pragma once

#include "engine/content/field.h"

namespace lawn {

/// What is authored of a cell of the lawn. Units find it with `object.get<CellData>()`.
struct CellData {
  bool FIELD(格子类型_地面可放置);
  bool FIELD(格子类型_水中可放置);
  bool FIELD(格子类型_空中可放置);
  bool FIELD(底线格子);  ///< Takes the cards that otherwise need a gravestone.
  int FIELD(方向, 1);    ///< The facing of what is planted here.
  int FIELD(阵营, 1);
};

}  // namespace lawn
