// How the mode, the settings and the level change a unit as it enters the battle.

#include <algorithm>

#include "core/battle.h"
#include "core/battle_state.h"
#include "core/sandbox_number.h"
#include "core/water_carriers.h"
#include "engine/content/required_template.h"

namespace lawn {
namespace {

const RequiredTemplate endless_seed("Obj_小种子_无尽");
const RequiredTemplate costumed_double("Obj_独特路障僵尸");

/// One kind's changes in experimental mode.
struct Experiment {
  // The numbers are added to the template's values, so 0 leaves a value alone; also runs after
  // them for what a sum cannot express.
  Name tag;
  float damage = 0;
  float range = 0;
  float interval = 0;
  void (*also)(Unit&) = nullptr;
};

void soften_dark_knight(Unit& unit) {
  unit.移动_移动速度 *= 0.8f;
  // The resistance is a factor on damage taken, so going from 1 to 1.1 makes the knight weaker.
  unit.属性修正_物理抗性 += 0.1f;
}

constexpr Experiment experiments[] = {
    {.tag = "黑暗骑士僵尸", .also = soften_dark_knight},
    {.tag = "焰皇花", .damage = -25},
    {.tag = "鼓风草", .damage = -5},
    {.tag = "大喷菇", .damage = -5, .range = 2},
    {.tag = "黏液菇", .damage = -10},
    {.tag = "蒲公英", .interval = -1, .also = [](Unit& unit) { unit.种族_花朵 = false; }},
    {.tag = "毒爆菇", .damage = -350},
    {.tag = "宇宙榛子炮", .damage = -80},
    {.tag = "毒蝎草", .damage = 40},
    {.tag = "向日葵", .interval = 6},
    {.tag = "燃爆向日葵", .interval = -8.5f},
    {.tag = "宇宙葫芦", .also = [](Unit& unit) { unit.宇宙能量_上限值 += 3; }},
    {.tag = "魔法莲蓬", .interval = 4},
    {.tag = "魔法闪耀根", .damage = 300, .also = [](Unit& unit) { unit.攻击_间隔上限 *= 1.3f; }},
    {.tag = "山竹花", .damage = 20},
    {.tag = "霸王蕉", .range = 0.75f},
    {.tag = "荆棘钢地刺", .damage = -5, .range = 0.27f},
};

// Refills the unit too, since the current health is set to the new maximum.
void add_health(Unit& unit, float health) { unit.set_full_health(unit.生命值_上限值 + health); }
float stacks(const IntKey& item) { return static_cast<float>(std::max(0, item.get())); }

/// A field that holds no number leaves the template's value.
void take_sandbox_shots(Unit& unit) {
  const SandboxShotTexts typed = battle_state().sandbox_shot_texts();
  const auto take = [](float& value, std::string_view text) { value = sandbox_number(text).value_or(value); };
  take(unit.射击_子弹速度, typed.子弹速度);
  take(unit.射击_子弹数量, typed.子弹数量);
  take(unit.射击_子弹高度, typed.子弹高度);
  take(unit.射击_子弹方向, typed.子弹方向);
  take(unit.射击_子弹方向2, typed.子弹偏转);
}

void apply_perks(Unit& unit) {
  const Perks perks = battle_state().perks(unit.判断_阵营);
  if (perks.负重训练 && !unit.判断_占据格子) {
    // With both health perks, 1000 becomes 1750 here and then 1662.5 below.
    unit.set_full_health(1.75f * unit.生命值_上限值);
    unit.移动_移动速度 *= 0.5f;
  }
  if (perks.士兵营地) {
    if (unit.攻击_范围 >= 25) unit.攻击_范围 = 10;
    unit.判断_身高 = 10;
    // Comes after the halving above, so a unit with both perks stands still.
    unit.移动_移动速度 = 0;
  }
  if (perks.心之柔) {
    unit.特性_不受友方伤害 = true;
    unit.set_full_health(0.95f * unit.生命值_上限值);
  }
}

void apply_experiment(Unit& unit) {
  // The search stops at the first match, so a second row with the same tag would have no effect.
  const auto* experiment = std::ranges::find(experiments, unit.标签, &Experiment::tag);
  if (experiment == std::end(experiments)) return;
  unit.攻击_伤害值 += experiment->damage;
  unit.攻击_范围 += experiment->range;
  unit.攻击_间隔上限 += experiment->interval;
  if (experiment->also) experiment->also(unit);
}

void apply_achievements(Unit& unit) {
  if (unit.标签 == "灵魂南瓜罩" && key::成就_灵魂之王.on()) add_health(unit, 1000);
  if (unit.标签 == "贪食茄巨兽" && key::成就_伟大的主.on()) add_health(unit, 1000);
}

void apply_difficulty(Unit& zombie) {
  // A stored value below 1 counts as 1, so this never weakens a zombie. With difficulty 2 and
  // roguelike mutation 3, a health of 200 becomes 400, then 400 + 400 * 2 * 3 = 2800, and a damage
  // of 50 becomes (50 + 6) * 2 = 112.
  const auto difficulty = static_cast<float>(std::max(1, key::难度值.get()));
  zombie.生命值_上限值 *= difficulty;
  zombie.防具_上限值 *= difficulty;
  if (battle_state().roguelike()) {
    const auto mutation = static_cast<float>(roguelike_mutation());
    zombie.生命值_上限值 += zombie.生命值_上限值 * difficulty * mutation;
    zombie.防具_上限值 += zombie.防具_上限值 * difficulty * mutation;
    zombie.攻击_伤害值 = (zombie.攻击_伤害值 + difficulty * mutation) * difficulty;
  }
  // Filled last, once both maxima are final.
  zombie.生命值_当前值 = zombie.生命值_上限值;
  zombie.防具_当前值 = zombie.防具_上限值;
}

/// With effects off, an endless battle does without the corpses that are made only to fall.
bool is_decoration(const Unit& unit) {
  // Picks camp 2 units that enter already in the death state; those without a tag and the two
  // kinds named here stay.
  return unit.判断_阵营 == 2 && unit.状态机_状态 == "death" && !unit.标签.empty() && unit.标签 != "Z科技护盾机器人" &&
         unit.标签 != "史莱姆僵尸";
}

void apply_level_rule(Unit& unit) {
  const Name title = battle_state().level_title;
  // The shift comes after start() has noted 初始位置, which therefore keeps the place before the jump.
  if (title == "半路杀出" && unit.判断_阵营 == 2) unit.object().translate({-random_float(10, 13), 0});
  if (title == "隐匿食脑者" && unit.判断_阵营 == 2) unit.状态_隐匿 = 1;
  if (title == "缩衣减食" && unit.判断_阵营 == 1) {
    unit.攻击_间隔上限 *= 1.5f;
    unit.攻击_伤害值 *= 0.5f;
    unit.生命值_上限值 *= 0.5f;
    unit.属性修正_尺寸 *= 0.8f;
  }
}

/// A plant that leaves its cell free gets a second seed beside it.
void sow_companion(const Unit& unit) {
  if (Unit* seed = unit.spawn_ally(endless_seed, unit.position())) seed->底座抹除 = true;
}

/// The endless mode in which the player leads the zombies against sown plants.
void apply_zombie_endless(Unit& unit) {
  // Zombies walk the other way here. One conjured by the magician already faces correctly, and a
  // second flip would turn it back.
  if (unit.判断_阵营 == 2 && unit.标签 != "舞者僵尸" && !unit.魔术师僵尸) unit.判断_前进方向 *= -1;
  if (unit.种族_向日葵) unit.阳光剩余数 = 200;

  const bool shares_its_cell = unit.种植判断_外壳 || unit.种植判断_底座 || unit.判断_外层植物;
  // A marked small seed is passed over, or it would sow another seed in its turn.
  if (shares_its_cell && !(unit.底座抹除 && unit.标签 == "小种子")) {
    sow_companion(unit);
    const bool would_pile_up = unit.标签 == "天使棉护卫" || unit.标签 == "天使棉" || unit.标签 == "全息花圈";
    // These kinds go once they have sown, but only if they came from a marked seed themselves.
    if (unit.底座抹除 && would_pile_up) unit.object().destroy();
  }
  if (unit.标签 == "霸王蕉") sow_companion(unit);
}

/// The rules of every battle but the sandbox and versus.
void apply_mode(Unit& unit) {
  const BattleState& state = battle_state();
  const bool endless = state.无尽模式 || state.无尽模式2;
  if (endless && key::开关作弊_蘑菇秒醒.on()) {
    unit.特性_使用咖啡豆 = true;
    unit.状态机_状态 = "stand";
  }
  if (!state.无尽模式 && unit.标签 == "小种子") unit.罐子 = true;
  if (state.更高难度开启 && unit.判断_阵营 == 2 && !state.无尽模式3) apply_difficulty(unit);
  // Follows the difficulty, which thus goes by the camp that the unit came with, while the level
  // rule and the roguelike items see the new one.
  if (state.我是僵尸 && unit.初始位置.x <= -5 && unit.标签 != "舞者僵尸") unit.判断_阵营 = 1;
  if (endless && effects_off() && is_decoration(unit)) unit.object().destroy();
  apply_level_rule(unit);
  if (state.无尽模式3) apply_zombie_endless(unit);
}

/// Makes the roadblock zombie's double in its odd costume. False if this unit is to stay.
bool make_costumed_double(const Unit& unit) {
  // Also false when the template is missing, so the original zombie stays rather than vanish
  // without a double.
  if (unit.标签 != "路障僵尸" || !key::开关奇特服饰.on()) return false;
  Unit* twin = unit.spawn_ally(costumed_double, unit.position());
  if (!twin) return false;
  // Runs before any of start()'s rules has touched this unit, so the double gets values that they
  // have not yet changed.
  for (const auto stat : {&Unit::生命值_临界值, &Unit::生命值_上限值, &Unit::攻击_初始伤害值, &Unit::属性修正_尺寸,
                          &Unit::攻击_范围, &Unit::攻击_伤害值, &Unit::移动_移动速度}) {
    twin->*stat = unit.*stat;
  }
  return true;
}

void apply_upgrade_level(Unit& plant) {
  const float level = plant.升级等级;
  const bool fights = plant.攻击_伤害值 > 0;
  // At level 2 with an interval of 3, a fighter gains 40 damage and fires every 2, while a plant
  // without damage gains 400 health and acts every 2.5.
  if (fights) {
    plant.攻击_伤害值 += 20 * level;
  } else {
    add_health(plant, 200 * level);
  }
  // An interval of 1 or less is left alone, since the floor of 1 would lengthen it.
  if (plant.攻击_间隔上限 > 1)
    plant.攻击_间隔上限 = std::max(1.0f, plant.攻击_间隔上限 - (fights ? 0.5f : 0.25f) * level);
  if (plant.标签 == "灵魂南瓜罩") add_health(plant, 4000 * level);
}

void apply_roguelike_items(Unit& plant) {
  plant.升级等级 += stacks(key::肉鸽_铁砧);
  if (plant.标签 == "风滚草" && stacks(key::肉鸽_风之号令) > 0) add_health(plant, 2000 * stacks(key::肉鸽_风之号令));
  // The 5 percent per stack is taken before the upgrade's flat bonus: 100 damage with two stacks
  // gives 110, and level 1 then makes it 130.
  plant.攻击_伤害值 += plant.攻击_伤害值 * 0.05f * stacks(key::肉鸽_社区支持);
  if (plant.升级等级 > 0) apply_upgrade_level(plant);
}

}  // namespace

void Unit::start() {
  const BattleState& state = battle_state();
  const bool plays_by_the_mode = !state.沙盒模式 && !state.模式_PVP;
  if (plays_by_the_mode && make_costumed_double(*this)) {
    // Must be set before the object is destroyed, because on_destroy() reads it to skip all
    // rewards. The early return also keeps the unit out of the battle's list.
    replaced_ = true;
    object().set_active(false);
    object().destroy();
    return;
  }

  collider_ = object().get<BoxCollider>();
  // A restored unit keeps the starting place it already carries, which apply_mode() uses to choose
  // its camp.
  if (!无尽创建) 初始位置 = position();
  battle().Obj总单位集.emplace_back(this);
  if (state.沙盒模式) take_sandbox_shots(*this);
  // SetTextureQuality() reads this field and clamps it to 0 to 100.
  level = state.纹理测试;
  SetTextureQuality();

  if (state.模式_PVP) apply_perks(*this);
  if (experimental()) apply_experiment(*this);
  if (key::特殊效果开关.on()) apply_achievements(*this);
  if (state.走位) 状态_大蒜 = 1;
  if (plays_by_the_mode) apply_mode(*this);
  if (state.roguelike() && 判断_阵营 == 1) apply_roguelike_items(*this);
  // Taken only after every rule above has had its say on the damage; recorded sooner, the lasting
  // value would miss their changes.
  攻击_初始伤害值 = 攻击_伤害值;
  // Has to precede step(), which destroys a unit in water that would sink; boarding sets 特性_可下水
  // and so prevents that.
  if (判断_碰撞类型 < 地底) board_carrier_below(*this);

  step();
  // A unit that is over already must not burst or sprout again in this frame's step.
  if (object().doomed()) enabled = false;
}

}  // namespace lawn
