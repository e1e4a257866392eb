/*
 * Plays a camp's selected card on the clicked cell. A click treats the card as mower, shovel,
 * purple or green; the last two go through the rule test 条件判断 before plant() makes the unit,
 * adjusts it and charges for it. That test leaves its findings in fields of the cell, which
 * plant() and give_bonuses() read later in the same click. A purple card also clears its base in
 * try_upgrade, which hands the base's level on through Inheritance.
 */
#include "level/cell.h"

#include <algorithm>

#include "core/battle.h"
#include "core/planting_hooks.h"
#include "engine/content/required_template.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "level/card.h"
#include "level/lawn_census.h"
#include "level/level_manager.h"

namespace lawn {
namespace {

const RequiredTemplate homebody_radish("Obj_宅宅萝卜");
const RequiredTemplate card_mower("Qz_割草机");
const RequiredTemplate shovel("Qz_铲子");

/// A purple card, and the kinds that it may be planted on. With no kinds, any ordinary green pea will do.
struct Upgrade {
  Name card;
  std::array<Name, 5> bases{};
  bool keeps_base = false;

  bool accepts(const Unit& base) const {
    if (bases.front().empty()) return base.种族_豌豆 && base.绿卡 && base.种植判断_普通;
    // The unused places in bases hold empty names, so a unit without a tag would match the padding
    // if it were not refused first.
    return !base.标签.empty() && std::ranges::find(bases, base.标签) != bases.end();
  }
};

// A kind may be listed as its own base: 荆棘钢地刺 can be played on 荆棘地刺 or on another 荆棘钢地刺.
constexpr Upgrade upgrades[] = {
    {"荆棘魔地刺", {"荆棘地刺"}},
    {"荆棘钢地刺", {"荆棘钢地刺", "荆棘地刺"}},
    {"蔓延地刺", {"荆棘地刺"}},
    {"荆棘刺王蓟", {"荆棘射手"}},
    {"机枪豌豆", {"双重豌豆"}},
    {"忧郁菇", {"大喷菇"}},
    {"狙击豌豆"},
    {"双子向日葵", {"向日葵"}},
    {"冰西瓜投手", {"西瓜投手"}},
    {"恶魔西瓜投手", {"西瓜投手"}},
    {"星瓜投手", {"西瓜投手"}},
    {"燃爆机关豌豆", {"燃爆豌豆"}},
    {"焰皇花", {"鼓风草"}},
    {.card = "彼岸花", .bases = {"鲜血花圈"}, .keeps_base = true},
    {"豌豆迫击炮"},
    {"西瓜迫击炮", {"西瓜投手", "榴莲投手", "冰西瓜投手", "恶魔西瓜投手", "星瓜投手"}},
};

bool stands_in_magic_circle(Vec2 centre) {
  const auto magic_neighbour = [centre](const Unit& unit) {
    const Vec2 offset = unit.position() - centre;
    return unit.种族_魔法 && std::abs(offset.x) < 4 && std::abs(offset.y) < 4;
  };
  return gather_lawn().count(magic_neighbour) >= 5;
}

bool cheating(const IntKey& cheat) { return level().allows_cheats() && cheat.on(); }

/// The rule of the radish pit: a random cell grows a radish, unless it is taken.
void sprout_stray_radish() {
  const std::vector<Data_地图格子*> cells = world().find_all<Data_地图格子>();
  const Data_地图格子& cell = **random_item(cells);
  // Units that only pass by do not count as taking the cell.
  if (std::ranges::none_of(cell.occupants(), &Unit::判断_占据格子)) {
    instantiate(homebody_radish, cell.planting_point());
  }
}

}  // namespace

REGISTER(Data_地图格子);

void Data_地图格子::wake() {
  if (Image* image = object().get<Image>()) image->color = {1, 1, 1, 0};
}

void Data_地图格子::list_operations(Operations& operations) {
  operations.add("点击", [this] { 点击(); });
}

void Data_地图格子::点击() {
  Data_卡槽* card = level().selected_card(阵营);
  if (!card || !card->资源_单位 || !level().can_afford(阵营, card->资源_价格)) return;

  if (card->资源_单位 == card_mower) {
    instantiate(card->资源_单位, object().position() + Vec2{0, -0.65f});
    put_away(*card);
  } else if (card->资源_单位 == shovel) {
    play_random(level().音效_铲子);
    instantiate(card->资源_单位, object().position() + Vec2{-1, 0.25f});
    put_away(*card);
    dig();
  } else if (card->紫卡) {
    Inheritance inheritance;
    if (try_upgrade(*card, inheritance)) plant(*card, inheritance);
  } else if (card->绿卡) {
    // The rule test runs even when the cheat will overrule it, because plant() relies on the
    // fields that it resets.
    const bool allowed = 条件判断(*card);
    if (allowed || (cheating(key::开关作弊_紫卡可种) && card->unit_tag() != "西瓜迫击炮")) plant(*card, {});
  }
}

void Data_地图格子::put_away(Data_卡槽& tool) const {
  if (level().沙盒模式) return;
  tool.选中 = false;
  level().selected_card(阵营) = nullptr;
}

/// The upper half of the cell aims at the plant, the lower half at its shell.
void Data_地图格子::dig() const {
  // Digging marks a unit and sets its health to zero instead of destroying it here. In versus
  // matches a camp can dig up its own units only.
  const std::vector<Unit*> units = occupants();
  const auto remove_first = [&](bool Unit::*placement_class) {
    const auto found = std::ranges::find_if(units, [&](const Unit* unit) {
      const bool own = !level().模式_PVP || unit->判断_阵营 == 阵营;
      return unit->*placement_class && unit->判断_占据格子 && !unit->特性_不能被铲掉 && own;
    });
    if (found == units.end()) return false;
    (*found)->铲除 = true;
    (*found)->生命值_当前值 = 0;
    return true;
  };

  const bool upper_half = screen_to_world(input().pointer()).y >= object().position().y;
  if (remove_first(upper_half ? &Unit::种植判断_普通 : &Unit::种植判断_外壳)) return;
  // Reached when the aimed-at class is absent. The other class and then the base are both tried,
  // so one click may remove two units.
  remove_first(upper_half ? &Unit::种植判断_外壳 : &Unit::种植判断_普通);
  remove_first(&Unit::种植判断_底座);
}

/// Clears the way for a purple card, and tells whether it is to be played.
bool Data_地图格子::try_upgrade(const Data_卡槽& card, Inheritance& inheritance) {
  // This call may already have changed a unit on the cell. If it did, the card is spent and no
  // base has to be looked for.
  const bool allowed = 条件判断(card);
  if (allowed && 不种植实体) return true;

  const Name tag = card.unit_tag();
  // A failed rule test does not stop an upgrade, since the base itself may hold the class that the
  // card needs. What counts is a matching base, or the sandbox's stacking option.
  bool found = level().沙盒数据_植物叠加;
  const Upgrade* upgrade = std::ranges::find(upgrades, tag, &Upgrade::card);
  for (Unit* base : occupants()) {
    // The end check has to stay in front of accepts(), because a purple card without a table entry
    // leaves nothing to dereference.
    if (upgrade == std::end(upgrades) || !base->判断_占据格子 || !upgrade->accepts(*base)) continue;
    found = true;
    if (upgrade->keeps_base) continue;
    inheritance = {.升级等级 = base->升级等级, .awake = tag == "忧郁菇" && base->特性_使用咖啡豆};
    // The pitcher is destroyed before the mortar exists, so its tag and damage wait in the cell
    // until settle_in() picks them up.
    if (tag == "西瓜迫击炮") {
      标签 = base->标签;
      攻击力 = base->攻击_伤害值;
    }
    base->object().destroy();
  }
  return found || (tag == "魔法闪耀根" && allowed && stands_in_magic_circle(object().position()));
}

void Data_地图格子::plant(Data_卡槽& card, const Inheritance& inheritance) {
  play_random(种植类型 == "水中" ? level().音效_种植植物_水中 : level().音效_种植植物);
  // When the card acted on a unit already here, no unit is made, but the card is still paid for
  // below.
  if (Unit* unit = 不种植实体 ? nullptr : instantiate<Unit>(card.资源_单位, planting_point())) {
    settle_in(*unit, inheritance);
    give_bonuses(*unit);
  }
  // In the sandbox the card stays selected and costs nothing, so it can be played again at once.
  if (level().沙盒模式) return;
  level().selected_card(card.阵营) = nullptr;
  card.选中 = false;
  card.pay();
}

void Data_地图格子::settle_in(Unit& unit, const Inheritance& inheritance) {
  if (unit.判断_移动型单位) unit.object().translate({0, -0.3f});
  unit.升级等级 = inheritance.升级等级.value_or(unit.升级等级);
  unit.特性_使用咖啡豆 = inheritance.awake || cheating(key::开关作弊_蘑菇秒醒);
  if (level().挑战关卡标签 == "萝卜坑") sprout_stray_radish();

  // The exchange empties the stored tag, so a later mortar on this cell cannot load the same
  // pitcher again.
  if (unit.标签 == "西瓜迫击炮" && !标签.empty()) {
    unit.object().send(&PitcherMortar::load_ammunition, std::exchange(标签, Name()));
    unit.攻击_伤害值 = 攻击力;
  }

  // The sandbox sets the stats itself, so the cell's direction and camp are not applied there.
  if (level().沙盒模式) return level().sandbox.apply_stats(level(), unit);
  unit.判断_前进方向 = static_cast<float>(方向);
  if (level().模式_PVP) unit.判断_阵营 = 阵营;
}

void Data_地图格子::give_bonuses(Unit& unit) const {
  if (底线格子 && level().perks(阵营).准备充分) {
    unit.防具_上限值 *= 1.25f;
    unit.防具_当前值 *= 1.25f;
  }
  if (unit.判断_移动型单位 && level().perks(阵营).魔法折跃) {
    constexpr float one_cell = 2.5f;
    // Relies on the direction that settle_in() has set: 1 moves the unit 2.5 to the right, -1
    // moves it 2.5 to the left.
    unit.object().translate({unit.判断_前进方向 * one_cell, 0});
  }
  if (Buff_贪食茄贡品) {
    unit.状态_贪食茄贡品 = 1;
    // Both values rise together, so a unit at 300 of 300 goes to 800 of 800 and not to 300 of 800.
    unit.生命值_上限值 += 500;
    unit.生命值_当前值 += 500;
  }
  if (const Unit* godfather = unit.种族_豌豆 ? find_near("豌豆教父", unit.position(), {4, 4}) : nullptr) {
    godfather->object().send(&PeaPatron::Buff, unit);
  }
}

}  // namespace lawn
