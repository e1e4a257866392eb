/*
 * Sums up a battle by reading it, without changing anything. battle_outcome goes by which result
 * panels are active, while battle_hash folds the numbers of the battle into one value, by which
 * two runs can be compared. Both leave out a manager or state that does not exist.
 */
#include "tools/harness/outcome.h"

#include <bit>

#include "core/projectile.h"
#include "engine/scene/world.h"
#include "level/level_manager.h"

namespace lawn {
namespace {

// A panel that is not there counts as not shown.
bool any_shown(std::initializer_list<const Object*> panels) {
  return std::ranges::any_of(panels, [](const Object* panel) { return panel && panel->active(); });
}

// Mixes each value into the state in turn, so order matters as much as content. Floats go in by
// their bits, so even the smallest difference changes the result.
class Digest {
 public:
  void add(std::uint64_t value) { state_ = std::rotl((state_ ^ value) * 0x9e3779b97f4a7c15u, 29); }
  void add(int value) { add(static_cast<std::uint64_t>(value)); }
  void add(float value) { add(std::bit_cast<int>(value)); }
  void add(Name name) { add(name.id()); }
  void add(Vec2 point) { add_all(point.x, point.y); }
  void add_all(auto... values) { (add(values), ...); }

  std::uint64_t value() const { return state_; }

 private:
  // Not 0, since adding zeros to a zero state would leave it at 0 however many there were.
  std::uint64_t state_ = 1;
};

}  // namespace

Outcome battle_outcome() {
  const Mannger_UI管理器* manager = Mannger_UI管理器::GetMannger;
  if (!manager) return Outcome::running;
  // Defeat is looked at first, so it stands if panels of both kinds are shown.
  if (any_shown({manager->UI_游戏失败, manager->UI_游戏失败_无尽, manager->UI_阵营2胜利})) return Outcome::defeat;

  const Data_刷怪器* spawner = Data_刷怪器::GetMannger;
  const bool won = any_shown({manager->UI_阵营1胜利}) ||
                   (spawner && any_shown({spawner->UI_胜利面板, spawner->UI_胜利面板_无尽, spawner->UI_胜利面板_无尽2,
                                          spawner->UI_胜利面板_无尽3, spawner->UI_胜利面板_无尽4}));
  return won ? Outcome::victory : Outcome::running;
}

std::string_view name_of(Outcome outcome) {
  return outcome == Outcome::victory ? "victory" : outcome == Outcome::defeat ? "defeat" : "running";
}

std::uint64_t battle_hash() {
  Digest digest;
  // Tells apart battles that look alike but have drawn differently from the random source.
  digest.add(world().random().state());
  if (const BattleState* state = BattleState::current)
    digest.add_all(state->资源_阳光, state->资源_阳光2, state->真积分);
  if (const Data_刷怪器* spawner = Data_刷怪器::GetMannger) digest.add_all(spawner->波数, spawner->时间);
  // The order of the units counts too, not just their values.
  for (const Unit* unit : world().find_all<Unit>()) {
    digest.add_all(unit->标签, unit->状态机_状态, unit->判断_行, unit->生命值_当前值, unit->防具_当前值,
                   unit->object().position());
  }
  for (const Data_子弹主属性* shot : world().find_all<Data_子弹主属性>()) {
    digest.add_all(shot->攻击_伤害值, shot->object().position());
  }
  return digest.value();
}

}  // namespace lawn
