// What the end of a unit leaves behind, and whom it pays.

#include <algorithm>

#include "core/battle.h"
#include "core/battle_state.h"
#include "core/cell_data.h"
#include "core/roles.h"
#include "core/rows.h"
#include "engine/content/required_template.h"

namespace lawn {
namespace {

const RequiredTemplate spider_lily("Obj_彼岸花");
const RequiredTemplate ghost_sunflower("Obj_幽灵向日葵");

// False before the battle starts and while the game speed is 0, so a unit removed at such a time
// leaves neither sun nor ghost.
bool battle_runs() { return battle_state().开始战斗 && game_speed() > 0; }

// Shells and other lilies do not block a cell, so two attempts may put two lilies on the same one.
bool crowds_out_a_lily(const Unit* unit) { return unit->标签 != "彼岸花" && !unit->种植判断_外壳; }

/// Tries one random cell for each of the run's undying-lily items.
void scatter_lilies() {
  const std::vector<Object*> cells = world().find_tagged(tag::cell);
  // Each pass uses up an attempt even when its cell turns out to be taken, so fewer lilies than
  // items may appear.
  for (int attempts = key::肉鸽_彼岸不死.get(); attempts > 0 && !cells.empty(); --attempts) {
    const Vec2 at = planting_spot(**random_item(cells));
    if (std::ranges::none_of(units_at(at), crowds_out_a_lily)) instantiate(spider_lily, at);
  }
}

/// One sunflower in four leaves a ghost, and the fourth in a row always does.
void roll_for_ghost(const Unit& unit, int& pity) {
  if (!unit.种族_向日葵 || unit.标签 == "幽灵向日葵") return;
  if (!battle_state().perks(unit.判断_阵营).幽灵向日葵 || !battle_runs()) return;
  // The counter moves only when the roll misses: three misses bring it to 1, 2 and 3 and return,
  // the fourth brings it to 4 and goes on. A lucky roll resets it as well.
  if (random_int(1, 5) != 1 && ++pity < 4) return;
  unit.spawn_ally(ghost_sunflower, unit.position());
  pity = 0;
}

void pay_perks(const Unit& unit, BattleState& state) {
  const int camp = unit.判断_阵营;
  if (camp != 1 && camp != 2) return;
  // Swaps the camps, 1 to 2 and 2 to 1; the test above keeps jars and their bombs out of this sum.
  const int opponent = 3 - camp;
  if (unit.判断_占据格子 && state.perks(opponent).大锅) state.currency(opponent) += 20;
  if (unit.标签 == "Z科技旗帜" && state.perks(camp).Z科技保险公司) state.currency(camp) += 300;
}

void score_kill(BattleState& state) {
  constexpr int points = 5;
  // At difficulty 3 a kill scores 15, and a roguelike mutation of 2 adds 10 more.
  if (key::难度值.get() < 1) {
    key::难度值.set(1);
  } else {
    state.真积分 += points * key::难度值.get();
  }
  if (state.roguelike()) state.真积分 += points * roguelike_mutation();
}

void call_for_revenge(int row) {
  for (Unit& unit : gather_row(row)) {
    const bool awake = unit.状态机_状态 == "stand" || unit.状态机_状态 == "attack";
    if (unit.标签 == "复仇菇" && awake) unit.object().send(&Avenger::复仇菇攻击);
  }
}

}  // namespace

void Unit::on_destroy(DestroyCause cause) {
  // A unit that start() replaced by its double must not pay out, as the double fights on in its
  // place.
  if (cause == DestroyCause::scene_unload || replaced_) return;
  BattleState& state = battle_state();

  if (种族_向日葵 && 阳光剩余数 > 0 && battle_runs()) spill_sun(阳光剩余数);
  if (state.roguelike() && 标签 == "彼岸花" && 状态_鲜血花圈 > 0) scatter_lilies();
  if (标签 == "脑子") ++state.无尽3每波分数;
  if (state.模式_PVP) {
    // Each camp has its own miss counter. Camp 2 rolls only in versus, camp 1 in any mode in which
    // it has the perk.
    if (判断_阵营 == 2) roll_for_ghost(*this, state.保底机制1);
    pay_perks(*this, state);
  }
  if (state.竞赛模式 && 判断_阵营 == 2) score_kill(state);
  if (判断_阵营 == 1) roll_for_ghost(*this, state.保底机制);
  if (种族_蘑菇 && state.开始战斗) call_for_revenge(判断_行);
  if (state.我是僵尸 && 判断_阵营 == 2) state.资源_阳光 += 25;
}

}  // namespace lawn
