// Which card may be played on which cell.

#include <algorithm>

#include "core/planting_hooks.h"
#include "level/card.h"
#include "level/cell.h"
#include "level/lawn_census.h"
#include "level/level_manager.h"

namespace lawn {
namespace {

/// A cell holds one unit of each class.
struct PlacementClass {
  // Ties a unit's flag to the matching card flag, so that competes() can compare both sides in one
  // loop.
  bool Unit::*of_unit;
  bool CardContents::*of_card;
};

constexpr PlacementClass placement_classes[] = {
    {&Unit::种植判断_普通, &CardContents::种植_普通},     {&Unit::种植判断_外壳, &CardContents::种植_外壳},
    {&Unit::种植判断_底座, &CardContents::种植_底座},     {&Unit::种植判断_咖啡豆, &CardContents::种植_咖啡豆},
    {&Unit::种植判断_宇宙豆, &CardContents::种植_宇宙豆},
};

/// The shot that a hedgehog learns from a card of each family. The first match counts.
struct HedgehogLesson {
  bool Unit::*family;
  float Unit::*shot;
};

constexpr HedgehogLesson hedgehog_lessons[] = {
    {&Unit::种族_豌豆, &Unit::射击_豌豆},      {&Unit::种族_蘑菇, &Unit::射击_喷菇},
    {&Unit::种族_荆棘, &Unit::射击_玉米粒},    {&Unit::种族_花朵, &Unit::射击_黄油},
    {&Unit::种族_燃爆, &Unit::射击_Z科技子弹}, {&Unit::种族_魔法, &Unit::射击_冰西瓜},
};

constexpr Name repairable_nuts[] = {"坚果墙", "恶魔坚果墙", "宇宙坚果", "高坚果"};

// An achievement's bonus also needs the general switch for special effects.
bool has_bonus(const IntKey& achievement) { return key::特殊效果开关.on() && achievement.on(); }

bool competes(const Unit& occupant, const CardContents& card) {
  return std::ranges::any_of(placement_classes, [&](const PlacementClass& placement) {
    return occupant.*placement.of_unit && card.*placement.of_card;
  });
}

/// Whether the occupant is just what a bean or the gravestone devourer is meant for.
bool invites(const Unit& occupant, const CardContents& card) {
  return (card.种植_墓碑吞噬者 && occupant.标签 == "墓碑" && occupant.判断_阵营 != card.阵营) ||
         (card.种植_咖啡豆 && occupant.状态机_状态 == "sj") || (card.种植_宇宙豆 && occupant.宇宙能量_上限值 > 0) ||
         (card.种植_灵魂豆 && occupant.种族_幽灵);
}

// Succeeds while the count is at most 2, so 2 becomes 3 and the next card is refused. The count is
// raised before the message goes out.
bool grow_head(Unit& occupant, const Unit& played) {
  if (played.标签 != "蛇草" || occupant.标签 != "蛇草" || occupant.状态_蛇草头 > 2) return false;
  ++occupant.状态_蛇草头;
  occupant.object().send(&ManyHeaded::头改变);
  return true;
}

// Returns nothing on purpose for the caller: act_on() goes on to its other tests whether or not
// the nut was healed.
void repair_nut(Unit& occupant, const Unit& played) {
  if (occupant.标签 == played.标签 && has_bonus(key::成就_坚果医生) &&
      std::ranges::count(repairable_nuts, played.标签)) {
    occupant.生命值_当前值 = occupant.生命值_上限值;
  }
}

// Runs ahead of the competes() test, so in a roguelike a second card of the same kind raises the
// level where it would otherwise be turned away.
bool level_up(Unit& occupant, const Unit& played) {
  if (!level().roguelike() || occupant.标签 != played.标签) return false;
  ++occupant.升级等级;
  return true;
}

bool teach_hedgehog(Unit& occupant, const Unit& played) {
  if (occupant.标签 != "刺猬" || !has_bonus(key::成就_百变刺猬)) return false;
  // Stops at the first family that fits: a card that is both 种族_豌豆 and 种族_燃爆 raises 射击_豌豆 alone.
  for (const HedgehogLesson& lesson : hedgehog_lessons) {
    if (!(played.*lesson.family)) continue;
    ++(occupant.*lesson.shot);
    return true;
  }
  return false;
}

// Frees the cell but leaves 不种植实体 false, so the animal is still planted and give_bonuses() then
// adds the tribute's health.
bool eat_tribute(const Unit& occupant, const Unit& played) {
  if (!played.种族_动物 || occupant.标签 != "贪食茄贡品") return false;
  occupant.object().destroy();
  return true;
}

/// The first-aid radish takes a plant's place, and that plant's card is ready again at once.
bool rescue(const Unit& occupant, const CardContents& card) {
  if (card.unit_tag() != "急救萝卜" || !occupant.种植判断_普通) return false;
  if (occupant.标签 == "寒冰菇" || occupant.标签 == "彼岸花") return false;
  occupant.object().destroy();
  const std::vector<Data_卡槽*> bar = cards_under<Data_卡槽>(level().bar(card.阵营));
  const auto rescued = std::ranges::find(bar, occupant.标签, &Data_卡槽::unit_tag);
  // A card is ready when its current cooldown value has reached the upper limit. Just the first
  // card in the bar with this tag is refilled.
  if (rescued != bar.end()) (*rescued)->冷却_当前值 = (*rescued)->冷却_上限值;
  return true;
}

bool refuel_coconuts(const Unit& occupant, const CardContents& card) {
  if (!card.绿卡 || !card.record()->种族_燃爆 || occupant.标签 != "燃爆椰子树") return false;
  if (CoconutBearer* tree = occupant.object().get<CoconutBearer>()) {
    if (tree->coconuts() >= 1) tree->椰子爆炸();
    // The count is read afresh after 椰子爆炸() and is not raised above 3 here.
    if (tree->coconuts() <= 2) ++tree->coconuts();
  }
  return true;
}

}  // namespace

// Goes from cheap general tests to the units on the cell. Because act_on() can heal, level or
// destroy a unit, this is no pure query: calling it for a preview would carry out the card's
// effect.
bool Data_地图格子::条件判断(const Data_卡槽& card) {
  // Both findings are cleared before the first return, or a result from an earlier click would
  // reach plant().
  Buff_贪食茄贡品 = false;
  不种植实体 = false;
  if (level().沙盒数据_植物叠加) return true;
  // The helpers below dereference record() without a check and depend on this one.
  if (!card.record() || (level().模式_PVP && card.阵营 != 阵营)) return false;

  // Ground that does not suit is no refusal yet, since a unit on the cell may still allow the card
  // through invites() or floats_on().
  bool allowed = suits_ground(card);
  if (!has_needed_neighbours(card.unit_tag())) return false;

  bool grave = false;
  for (Unit* occupant : occupants()) {
    if (act_on(*occupant, card)) return true;
    // Units that pass by can be acted on above, but they neither block the card nor carry it.
    if (!occupant->判断_占据格子) continue;
    // A shared class refuses the card at once, even if an earlier unit had allowed it.
    if (competes(*occupant, card)) return false;
    if (invites(*occupant, card)) allowed = true;
    if (occupant->标签 == "墓碑") grave = true;
    if (floats_on(*occupant, card)) {
      种植类型 = "水中";
      allowed = true;
    }
  }
  return allowed && (!card.种植_墓碑放置 || grave || 底线格子);
}

bool Data_地图格子::suits_ground(const Data_卡槽& card) {
  // Water is tested first, so a card and a cell that both suit water and ground count as water.
  const bool swims = card.种植_水中单位 && 格子类型_水中可放置;
  种植类型 = swims ? Name("水中") : Name("地面");
  return swims || (card.种植_地面单位 && 格子类型_地面可放置) || (card.种植_空中单位 && 格子类型_空中可放置) ||
         card.种植_所有;
}

bool Data_地图格子::has_needed_neighbours(Name tag) const {
  // The reach is inclusive: 3 to each side and 4 up or down.
  const auto beside = [this](Name neighbour) { return find_near(neighbour, object().position(), {3, 4}) != nullptr; };
  const bool frozen = level().ordinary_level() && level().level_title == "冰天雪地";
  if (frozen && tag != "火炬树桩" && !beside("火炬树桩")) return false;
  return tag != "侍卫菇" || beside("国王菇");
}

/// Tries what a card can do to a unit that stands here. True if that settles it: the card is played.
bool Data_地图格子::act_on(Unit& occupant, const Data_卡槽& card) {
  const Unit& played = *card.record();
  repair_nut(occupant, played);
  // The chain stops at the first success, so one card has one effect. In a roguelike, a snake
  // grass whose count has reached 3 is refused by grow_head() and gains a level instead.
  不种植实体 = grow_head(occupant, played) || level_up(occupant, played) || teach_hedgehog(occupant, played);
  if (不种植实体) return true;
  Buff_贪食茄贡品 = eat_tribute(occupant, played);
  // Here the old unit has given up its place, so 不种植实体 stays false and plant() makes the new one.
  if (Buff_贪食茄贡品 || rescue(occupant, card)) return true;
  不种植实体 = refuel_coconuts(occupant, card);
  return 不种植实体;
}

bool Data_地图格子::floats_on(const Unit& occupant, const Data_卡槽& card) const {
  const bool carries = occupant.底座_水承载 && !CollisionSet{低空, 飞行}.has(occupant.判断_碰撞类型);
  // A base card does not ride, so one base cannot be put on another by this route.
  const bool rides = (card.种植_地面单位 || card.种植_水中单位) && !card.种植_底座;
  return 格子类型_水中可放置 && carries && rides && !card.record()->种植判断_不能种植在水承载;
}

}  // namespace lawn
