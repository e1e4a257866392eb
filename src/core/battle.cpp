/*
 * Keeps the row lists, staggers target scans and counts the book leaves once per battle second.
 * Row triggers fill the lists and set each unit's row number, which later removals go by.
 */
#include "core/battle.h"

#include <algorithm>

namespace lawn {

void Mannger_游戏管理器::单位集_添加(int i, Unit& obj) {
  obj.object().layer = layer::registered;
  if (UnitList* units = 单位集_获取(i)) units->emplace_back(obj);
}

void Mannger_游戏管理器::单位集_删除(int i, const Unit& obj) {
  UnitList* units = 单位集_获取(i);
  if (!units) return;
  const auto entry = std::ranges::find(*units, &obj, &Ref<Unit>::get);
  if (entry != units->end()) units->erase(entry);
}

bool Mannger_游戏管理器::判断_目标判断_魔法书叶(const Unit& data) {
  return data.alive() && data.种族_魔法 && !data.特性_无法被单位检测 && !data.特性_非实体单位;
}

float Mannger_游戏管理器::next_scan_delay() {
  // At 0.02 seconds a frame, units get 0, 0.02, 0.04 and so on, back to 0 once past the limit.
  const float delay = 检测_时间点;
  检测_时间点 += frame_time();
  if (检测_时间点 > 检测_时间上限) 检测_时间点 = 0;
  return delay;
}

void Mannger_游戏管理器::step() {
  const float dt = frame_time() * 游戏属性_游戏速度;
  if (间隔 > 0) 间隔 -= dt;
  if (游戏属性_游戏速度 > 0) 状态时间值 = dt;
  if (间隔 <= 0) {
    间隔 = 1;
    count_book_leaves();
  }
}

// Readers are gathered first, because each gets the total over all rows.
void Mannger_游戏管理器::count_book_leaves() {
  float leaves = 0;
  std::vector<Unit*> readers;
  for (const UnitList& row : Obj单位集) {
    for (Unit* unit : row) {
      if (!unit) continue;
      if (unit->标签 == "魔法书叶") ++leaves;
      if (判断_目标判断_魔法书叶(*unit)) readers.push_back(unit);
    }
  }
  for (Unit* reader : readers) {
    输出::输出_状态(reader->object(), "魔法书叶状态", 2);
    reader->状态_魔法书叶状态 = leaves;
  }
}

REGISTER(Mannger_游戏管理器);

void Data_行单位集主属性::on_trigger_enter(Object& other) {
  Unit* unit = other.get<Unit>();
  if (!unit) return;
  battle().单位集_添加(序号, *unit);
  unit->判断_行 = 序号;
}

REGISTER(Data_行单位集主属性);

}  // namespace lawn
