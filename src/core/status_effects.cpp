// What every status does to a unit in one frame, and the orders in which statuses are applied.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>

#include "core/battle.h"
#include "core/battle_state.h"
#include "core/borrowed_shots.h"
#include "core/keys.h"
#include "core/lanes.h"
#include "core/unit.h"

namespace lawn {
namespace {

using Modifier = float FrameModifiers::*;

// Each of these points into FrameModifiers, the block that reset_modifiers overwrites at the start
// of a frame. Factors therefore multiply into fresh values and do not pile up from one frame to
// the next.
constexpr Modifier global = &Unit::属性修正_全局速度;
constexpr Modifier walk = &Unit::属性修正_移动速度;
constexpr Modifier attack = &Unit::属性修正_攻击速度;
constexpr Modifier dealt = &Unit::属性修正_伤害值;
constexpr Modifier opacity = &Unit::颜色_透明度;
// The `_taken` fields act as factors on incoming damage, whatever their names suggest: below 1
// protects, 0 cancels, above 1 deepens.
constexpr Modifier taken = &Unit::状态_伤害抗性;
constexpr Modifier cut_taken = &Unit::状态_切割抗性;
constexpr Modifier pierce_taken = &Unit::状态_穿刺抗性;
constexpr Modifier blunt_taken = &Unit::状态_钝击抗性;
constexpr Modifier blast_taken = &Unit::状态_爆炸抗性;
constexpr Modifier physical_taken = &Unit::状态_物理抗性;
constexpr Modifier venom_taken = &Unit::状态_毒液抗性;
constexpr Modifier magic_taken = &Unit::状态_魔法抗性;
constexpr Modifier fire_taken = &Unit::状态_火焰抗性;
constexpr Modifier shadow_taken = &Unit::状态_暗影抗性;

// A null `on` marks an unused slot. apply stops at the first one, so a row's factors have to be
// listed without gaps.
struct Factor {
  Modifier on = nullptr;
  float by = 1;
  float in_experiment = by;  ///< Takes the place of `by` in experimental mode.
};

struct Tint {
  float r, g, b;
};

/// How a status runs out.
enum Count {
  ticks,   ///< By the battle's status tick.
  frames,  ///< By frame time times game speed.
  kept,    ///< Whoever set it clears it.
};

/// One row of the table. It applies while its value is above 0, its parts in the order written here.
struct Effect {
  // Both the condition for running and, unless the row is `kept`, the clock that apply lowers.
  StatusField value;
  // While this returns false the whole row is skipped, countdown included, so the status is paused
  // and not used up.
  bool (*only_if)(const Unit&) = nullptr;
  Count count = ticks;
  std::optional<Tint> tint = {};
  Factor factors[3] = {};
  // Runs last, after the countdown and the factors, so it sees the value already lowered for this
  // frame.
  void (*also)(Unit&) = nullptr;
};

/// Moves the frame's tint halfway, so that later statuses dominate.
void blend(Unit& u, Tint tint) { u.颜色_当前颜色 = lerp_clamped(u.颜色_当前颜色, Color{tint.r, tint.g, tint.b}, 0.5f); }

void apply(const Effect& effect, Unit& u) {
  if (effect.only_if && !effect.only_if(u)) return;
  // The value may drop to 0 or below here, yet the rest of the row still applies for this frame.
  // With 0.01 left and a tick of 0.02 it ends at -0.01, and the next frame skips it.
  if (effect.count != kept) u.*effect.value -= effect.count == ticks ? battle().状态时间值 : battle_dt();
  if (effect.tint) blend(u, *effect.tint);
  for (const Factor& factor : effect.factors) {
    if (!factor.on) break;
    // The two factors are compared first, so experimental() is asked only for rows where the mode
    // matters. {walk, 4, 3.85f} multiplies by 3.85 in experimental mode and by 4 otherwise.
    u.*factor.on *= factor.in_experiment != factor.by && experimental() ? factor.in_experiment : factor.by;
  }
  if (effect.also) effect.also(u);
}

/// Unrolled, so that a status which is not running costs one comparison.
template <const Effect&... effects>
void apply_in_order(Unit& u) {
  ((u.*effects.value > 0 ? apply(effects, u) : void()), ...);
}

// What does not fit in a factor.

void hide(Unit& u) { u.特性_无法被单位检测 = u.特性_无法被子弹检测 = true; }
void disarm(Unit& u) { u.特征_无法攻击 = true; }
void guard_from_crushing(Unit& u) { u.状态_免疫碾压秒杀 = true; }
// Shares are taken from the initial damage, so they add up and do not compound: an initial 20 with
// two shares of 0.25 gives 30, not 31.25.
void add_damage(Unit& u, float share) { u.攻击_伤害值 += share * u.攻击_初始伤害值; }
// Takes 7.5% of maximum health per second of battle time, so a maximum of 400 loses 30 a second.
void drain_life(Unit& u) { u.生命值_当前值 -= 0.075f * u.生命值_上限值 * battle_dt(); }
// The factor is 0.75 when experimental_value() is 0 and rises by 0.1 for each 1 it returns.
void cripple(Unit& u) { u.*walk *= 0.75f + 0.1f * static_cast<float>(experimental_value()); }
// Rounds up, so a started stack counts in full: 1.2 gives 2 steps.
int steps(float stacks) { return static_cast<int>(std::ceil(stacks)); }

template <int health_per_second>
void poison(Unit& u) {
  // Scaled by the unit's own venom modifier, not by `venom_taken`, so the venom factors in the
  // table leave this drain unchanged. At 35 per second, a modifier of 0.5 drains 17.5.
  u.生命值_当前值 -= health_per_second * battle_dt() * u.属性修正_毒液抗性;
}

template <StatusField stacks>
void add_quarter_damage_per_stack(Unit& u) {
  // Three stacks on an initial damage of 20 add 15.
  for (int i = steps(u.*stacks); i > 0; --i) add_damage(u, 0.25f);
}

void princess_aura(Unit& u) {
  // Capped at three stacks, which give 105% extra damage and, for a knight, 0.75 cubed, or about
  // 0.42, of the damage taken.
  for (int i = std::min(steps(u.状态_公主向日葵状态), 3); i > 0; --i) {
    add_damage(u, 0.35f);
    if (u.种族_骑士) u.*taken *= 0.75f;
  }
}

void knight_aura(Unit& u) {
  // No cap here. Protection compounds while damage adds: two stacks leave 0.64 of the damage taken
  // and add 50% of the initial damage.
  for (int i = steps(u.状态_骑士向日葵BUFF); i > 0; --i) {
    u.*taken *= 0.8f;
    add_damage(u, 0.25f);
  }
}

void horn_aura(Unit& u) {
  for (int i = steps(u.状态_胡萝卜角龙BUFF); i > 0; --i) u.*physical_taken *= 0.8f;
}

// Used as an `only_if` by rows that must wait until another status has ended.
template <StatusField clock>
bool ran_out(const Unit& u) {
  return u.*clock <= 0;
}

template <StatusField value>
void clear(Unit& u) {
  u.*value = 0;
}

/// Assigns rather than multiplies: it overrides the pierce factors of earlier statuses.
void cancel_pierce_resistance(Unit& u) {
  // The reciprocal undoes the resistance when both are multiplied: 0.5 becomes 2, and the product
  // is 1. A resistance of 0 is left alone, which also avoids dividing by zero, and so are values
  // of 1 or more, which protect from nothing.
  const auto cancel = [&u](float resistance) {
    if (resistance > 0 && resistance < 1) u.*pierce_taken = 1 / resistance;
  };
  cancel(u.属性修正_穿刺抗性);
  // Armour counts only while it holds and covers the whole body. Coming second, it replaces the
  // body's value: body 0.5 and armour 0.25 end at 4, not 2 or 8.
  if (u.防具_当前值 > 0 && !u.防具_特性_仅前端保护 && !u.防具_特性_仅局部保护) cancel(u.防具_修正_穿刺抗性);
}

void haunt(Unit& u) {
  // A boss keeps its speed, but the timer still runs down.
  if (!u.判断_Boss) u.*global *= 0.8f;
}

void charm_of_verbena(Unit& u) {
  // The three tests are independent, so a male flower gets both the protection and the speed.
  if (u.判断_雄性) u.*taken *= 0.75f;
  if (u.判断_雌性) u.*dealt *= 1.25f;
  if (u.种族_花朵) u.*global *= 1.25f;
}

void phase_out(Unit& u) {
  u.特征_无法移动 = u.特征_无法攻击 = true;
  hide(u);
}

void lurk(Unit& u) {
  hide(u);
  // The unit is hidden before the status is cleared, so it stays unseen for the frame in which the
  // attack is noticed and shows from the next one.
  if (u.状态机_状态 == "attack" || u.状态机_状态 == "spell") u.状态_隐匿 = 0;
}

void deepen_chill(Unit& u) {
  if (battle_state().状态_冰花) u.*taken *= 1.5f;
}

/// A freeze lasts as long as the ice around the unit; without any, for this frame only.
void hold_freeze(Unit& u) {
  // Copies the ice time before lowering it, replacing whatever the countdown in row 冻结 left. With
  // no ice the copy is 0 or less, which ends the freeze.
  u.状态_冻结 = u.状态_冰封;
  u.状态_冰封 -= battle().状态时间值;
}

template <Tint tint>
void glow(Unit& u) {
  // Unlike a row's `tint`, this one is left out when effects are switched off.
  if (!effects_off()) blend(u, tint);
}

void weigh_on_giants(Unit& u) {
  if (u.标签 == "普通巨尸" || u.标签 == "深海巨尸" || (u.标签 == "橄榄球巨尸" && u.防具_当前值 <= 0))
    u.*attack *= 0.75f;
}

// As an `only_if`, this also stops the clock: on a mechanical unit the bleeding neither acts nor
// runs out.
bool bleeds(const Unit& u) { return !u.判断_机械 && u.标签 != "大篷车僵尸"; }
bool dodges(const Unit&) { return battle_state().走位; }

void knock_back(Unit& u) {
  if (u.标签 == "矿工僵尸") u.击退_击退方向 = u.判断_前进方向;
  // The value is a distance here, not a time. It is handed over once and then zeroed, or the unit
  // would be pushed again every frame. Messages keep the larger value, so pushes of 30 and 50
  // before this row runs give 50, not 80.
  u.击退_击退距离 = u.状态_一次性击退;
  u.状态_一次性击退 = 0;
}

// Reads `walk` as the frame's product, so the row must follow those that scale it, as it does in
// both orders that contain it. The wind term uses plain frame time, the walking term battle time.
void push_sated(Unit& u) { u.object().translate({frame_time() * 0.1f * u.状态_弱风 - battle_dt() * u.*walk, 0}); }

// The table. A row is named after its status.
namespace row {

using S = StatusValues;
// Components above 1 are meant to survive the halfway blend: from {1, 1, 1} this gives {0.5, 0.5,
// 3}.
constexpr Tint ice{0, 0, 5};
constexpr Tint mud{0.4f, 0.4f, 0};
constexpr Tint glare{10, 10, 10};

constexpr Effect 照射{.value = &S::状态_照射, .factors = {{global, 0.9f}}};
constexpr Effect 消失{.value = &S::状态_消失, .factors = {{opacity, 0}}, .also = hide};
constexpr Effect 潜行{.value = &S::状态_潜行, .count = kept, .also = hide};

constexpr Effect 公主向日葵状态{.value = &S::状态_公主向日葵状态, .count = kept, .also = princess_aura};
constexpr Effect 魔法书叶状态{
    .value = &S::状态_魔法书叶状态, .count = kept, .also = add_quarter_damage_per_stack<&S::状态_魔法书叶状态>};
constexpr Effect 骑士向日葵BUFF{.value = &S::状态_骑士向日葵BUFF, .count = kept, .also = knight_aura};
constexpr Effect 胡萝卜角龙BUFF{.value = &S::状态_胡萝卜角龙BUFF, .count = kept, .also = horn_aura};
constexpr Effect 迅猛萝幼苗BUFF{
    .value = &S::状态_迅猛萝幼苗BUFF, .count = kept, .also = add_quarter_damage_per_stack<&S::状态_迅猛萝幼苗BUFF>};
constexpr Effect 迅猛萝猎手BUFF{
    .value = &S::状态_迅猛萝猎手BUFF, .count = kept, .also = add_quarter_damage_per_stack<&S::状态_迅猛萝猎手BUFF>};

// Its place in an order matters, because it assigns `pierce_taken`: rows 伤残 and 荆棘剑龙BUFF still
// multiply the result if they come later, and are wiped out if they come earlier.
constexpr Effect 钢地刺BUFF{
    .value = &S::状态_钢地刺BUFF, .tint = Tint{0.6f, 0.6f, 0}, .also = cancel_pierce_resistance};
constexpr Effect 转换{.value = &S::状态_转换, .tint = Tint{2, 0.5f, 0.5f}};
// A `global` factor of 0 holds against any haste in the same frame, whatever the order, since
// later factors only multiply.
constexpr Effect 大蒜晕眩{.value = &S::状态_大蒜晕眩, .count = kept, .factors = {{global, 0}}};
constexpr Effect 幽灵辣椒攻击{.value = &S::状态_幽灵辣椒攻击, .also = haunt};
constexpr Effect 电磁{.value = &S::状态_电磁, .factors = {{global, 0}}};
constexpr Effect 小弟芽BUFF{.value = &S::状态_小弟芽BUFF, .factors = {{global, 1.25f}, {dealt, 1.25f}}};
constexpr Effect 法老王BUFF{.value = &S::状态_法老王BUFF, .factors = {{global, 1.5f}}};
constexpr Effect 蝴蝶兰加速{.value = &S::状态_蝴蝶兰加速, .tint = Tint{2, 0.5f, 0.5f}, .factors = {{global, 1.4f}}};
constexpr Effect 豌豆田BUFF{.value = &S::状态_豌豆田BUFF, .factors = {{attack, 1.25f}}};
constexpr Effect 荆棘魔地刺休眠{.value = &S::状态_荆棘魔地刺休眠, .tint = Tint{0.25f, 0.25f, 0.25f}};
constexpr Effect 野虎草BUFF{
    .value = &S::状态_野虎草BUFF, .count = kept, .tint = Tint{2, 0.5f, 0.5f}, .factors = {{attack, 1.5f}}};
constexpr Effect 美人樱BUFF{.value = &S::状态_美人樱BUFF, .also = charm_of_verbena};
constexpr Effect 闹鬼幽灵{.value = &S::状态_闹鬼幽灵, .factors = {{global, 0.5f}}};
constexpr Effect 双子向日葵BUFF{
    .value = &S::状态_双子向日葵BUFF, .tint = Tint{2, 1, 0.5f}, .factors = {{global, 1.35f}}};
constexpr Effect 橄榄球巨尸狂暴{
    .value = &S::状态_橄榄球巨尸狂暴, .tint = Tint{3, 0, 0}, .factors = {{walk, 4, 3.85f}, {attack, 1.5f}}};
constexpr Effect Z科技兴奋剂{.value = &S::状态_Z科技兴奋剂, .tint = Tint{3, 0, 0}, .factors = {{global, 1.5f}}};
constexpr Effect 史莱姆点燃{.value = &S::状态_史莱姆点燃, .tint = Tint{2, 0, 0}};
constexpr Effect 嘈杂石榴BUFF{
    .value = &S::状态_嘈杂石榴BUFF, .tint = Tint{2, 0, 0}, .factors = {{walk, 2.5f}, {attack, 1.5f}, {taken, 1.25f}}};
constexpr Effect 恶魔坚果墙诅咒{
    .value = &S::状态_恶魔坚果墙诅咒, .tint = Tint{0.5f, 0, 0}, .factors = {{physical_taken, 2, 1.95f}}};
constexpr Effect 魔法柠檬BUFF{
    .value = &S::状态_魔法柠檬BUFF, .tint = Tint{0.5f, 0.5f, 0}, .factors = {{magic_taken, 1.75f}}};
constexpr Effect 油糊地衣油糊{
    .value = &S::状态_油糊地衣油糊, .tint = mud, .factors = {{blast_taken, 1.5f}, {fire_taken, 1.5f}, {walk, 0.7f}}};
constexpr Effect 伤残{
    .value = &S::状态_伤残, .tint = mud, .factors = {{pierce_taken, 1.25f}, {cut_taken, 1.25f}}, .also = cripple};
constexpr Effect 荆棘剑龙BUFF{.value = &S::状态_荆棘剑龙BUFF, .tint = mud, .factors = {{pierce_taken, 1.5f}}};
constexpr Effect 美须藤守护{
    .value = &S::状态_美须藤守护, .count = kept, .factors = {{taken, 0.75f}}, .also = guard_from_crushing};
constexpr Effect 黏糊{.value = &S::状态_黏糊, .tint = Tint{0.4f, 0.6f, 0}, .factors = {{walk, 0.7f}}};
constexpr Effect Z射线{.value = &S::状态_Z射线, .factors = {{opacity, 0.5f}}, .also = phase_out};
constexpr Effect 沙子{.value = &S::状态_沙子, .tint = mud, .factors = {{walk, 0.5f}}, .also = disarm};
constexpr Effect 全息花圈{.value = &S::状态_全息花圈, .factors = {{opacity, 0.5f}}, .also = hide};
constexpr Effect 鲜血花圈{
    .value = &S::状态_鲜血花圈, .tint = Tint{1, 0.5f, 0.5f}, .factors = {{global, 4}}, .also = drain_life};
constexpr Effect 忍者隐身{
    .value = &S::状态_忍者隐身, .count = kept, .factors = {{opacity, 0.5f}, {global, 1.5f}}, .also = hide};
constexpr Effect 蒲公英花粉{.value = &S::状态_蒲公英花粉, .factors = {{global, 0}}};
constexpr Effect 眩晕{.value = &S::状态_眩晕, .factors = {{global, 0}}};
constexpr Effect 超新星晕眩{.value = &S::状态_超新星晕眩, .tint = Tint{0.5f, 0.2f, 0.2f}, .factors = {{global, 0}}};
constexpr Effect 隐匿{.value = &S::状态_隐匿, .count = kept, .factors = {{opacity, 0}}, .also = lurk};
constexpr Effect 贪食茄贡品{.value = &S::状态_贪食茄贡品, .count = kept, .tint = Tint{0.8f, 0.4f, 0.8f}};
// A row with nothing but a value just counts its timer down.
constexpr Effect 狙击豌豆瞄准标志{.value = &S::状态_狙击豌豆瞄准标志};
constexpr Effect 黑暗骑士守护{
    .value = &S::状态_黑暗骑士守护, .tint = Tint{0.75f, 0.75f, 0.75f}, .factors = {{physical_taken, 0.5f}}};
constexpr Effect 天使棉BUFF{
    .value = &S::状态_天使棉BUFF, .tint = Tint{1.25f, 1.25f, 1.25f}, .factors = {{physical_taken, 0.7f}}};
constexpr Effect 豌豆教父BUFF{.value = &S::状态_豌豆教父BUFF, .count = kept, .tint = Tint{0.5f, 2, 0.5f}};
// Although a message can start this with a number of seconds, `kept` means that no row lowers it.
// It lasts until something clears it.
constexpr Effect 魅惑{
    .value = &S::状态_魅惑, .count = kept, .tint = Tint{2, 0.5f, 2}, .factors = {{walk, 0.75f}, {dealt, 1.25f}}};
constexpr Effect 胡萝卜角龙防御{.value = &S::状态_胡萝卜角龙防御, .count = kept, .factors = {{taken, 0.75f}}};
constexpr Effect 周刊僵尸狂暴{.value = &S::状态_周刊僵尸狂暴, .tint = Tint{2, 0, 0}, .factors = {{taken, 0}}};
constexpr Effect Z护盾{.value = &S::状态_Z护盾, .factors = {{taken, 0}}};
constexpr Effect 骑士狂暴{.value = &S::状态_骑士狂暴, .tint = Tint{2, 0, 0}, .factors = {{global, 3}}};
constexpr Effect 吃了宅宅萝卜{.value = &S::状态_吃了宅宅萝卜,
                              .count = kept,
                              .tint = Tint{2, 2, 0.5f},
                              .factors = {{taken, 0.5f}, {global, 2}, {dealt, 2}}};
constexpr Effect 国王菇BUFF{.value = &S::状态_国王菇BUFF, .tint = Tint{2, 1, 0.5f}, .factors = {{dealt, 1.3f, 1.5f}}};
constexpr Effect 沉默苹果沉默{
    .value = &S::状态_沉默苹果沉默, .count = kept, .tint = Tint{0.25f, 0.25f, 0.25f}, .also = disarm};
constexpr Effect 宇宙坚果BUFF{.value = &S::状态_宇宙坚果BUFF, .factors = {{taken, 0}}};
constexpr Effect 毒蝎草毒素{.value = &S::状态_毒蝎草毒素, .tint = Tint{0.5f, 1, 0.5f}};
constexpr Effect 榴莲毒素{.value = &S::状态_榴莲毒素, .tint = Tint{0.5f, 2, 0.5f}, .also = poison<35>};
// Weakens the unit against other venom, but its own drain stays at 10 per second times the unit's
// venom modifier.
constexpr Effect 毒樟木毒素{.value = &S::状态_毒樟木毒素,
                            .tint = Tint{0.5f, 2, 0.5f},
                            .factors = {{walk, 0.75f}, {dealt, 0.75f}, {venom_taken, 1.25f}},
                            .also = poison<10>};
constexpr Effect 毒爆菇BUFF{
    .value = &S::状态_毒爆菇BUFF, .tint = Tint{0.75f, 2, 0.75f}, .factors = {{walk, 0.75f}, {venom_taken, 5}}};
constexpr Effect 受伤{.value = &S::状态_受伤, .tint = Tint{5, 5, 5}};
// Waits for 冻结 to end, without losing time: 5 seconds of chill under a 2 second freeze last about
// 7 in all. It also keeps the two blunt factors from multiplying.
constexpr Effect 冰冻{.value = &S::状态_冰冻,
                      .only_if = ran_out<&S::状态_冻结>,
                      .tint = ice,
                      .factors = {{global, 0.5f}, {blunt_taken, 1.2f}},
                      .also = deepen_chill};
constexpr Effect 冻结{.value = &S::状态_冻结, .tint = ice, .factors = {{global, 0}, {blunt_taken, 2}}};
constexpr Effect 公主向日葵状态时间{.value = &S::状态_公主向日葵状态时间};
constexpr Effect 魔法书叶状态时间{.value = &S::状态_魔法书叶状态时间};
constexpr Effect 胆怯{.value = &S::状态_胆怯, .factors = {{dealt, 0.8f}}, .also = glow<glare>};
constexpr Effect 沉重{
    .value = &S::状态_沉重, .tint = glare, .factors = {{dealt, 0.8f}, {walk, 0.8f}}, .also = weigh_on_giants};
constexpr Effect 精力充沛{.value = &S::状态_精力充沛, .factors = {{dealt, 1.15f}}, .also = glow<Tint{0, 0, 2}>};
constexpr Effect 流血{.value = &S::状态_流血, .only_if = bleeds, .tint = Tint{3, 0, 0}, .factors = {{fire_taken, 2}}};
constexpr Effect 一次性击退{.value = &S::状态_一次性击退, .count = kept, .also = knock_back};
constexpr Effect 诅咒{.value = &S::状态_诅咒, .tint = Tint{3, 0, 0}, .factors = {{shadow_taken, 2}}};
constexpr Effect 灵魂充盈{.value = &S::状态_灵魂充盈, .tint = Tint{0.5f, 1, 0.8f}};
constexpr Effect 反伤{.value = &S::状态_反伤, .tint = Tint{0.5f, 1, 0.8f}};
constexpr Effect 星星标记{.value = &S::状态_星星标记, .count = frames};
constexpr Effect 弱风{.value = &S::状态_弱风, .tint = mud};
constexpr Effect 吃饱{.value = &S::状态_吃饱, .tint = Tint{0.55f, 0.8f, 1}, .also = push_sated};

// Second rows of some statuses.
constexpr Effect dodge{.value = &S::状态_受伤, .only_if = dodges, .count = kept, .also = dodge_shots};
// `kept`, because row 冻结 already counts this value down and a second countdown would halve the
// freeze.
constexpr Effect freeze_hold{
    .value = &S::状态_冻结, .count = kept, .tint = ice, .factors = {{global, 0}}, .also = hold_freeze};
// Stands before the row of its clock, so it sees the time left by the previous frame. `kept`,
// because the value is a number of stacks and must not be worn down by the tick.
constexpr Effect princess_expiry{.value = &S::状态_公主向日葵状态,
                                 .only_if = ran_out<&S::状态_公主向日葵状态时间>,
                                 .count = kept,
                                 .also = clear<&S::状态_公主向日葵状态>};
constexpr Effect book_leaf_expiry{.value = &S::状态_魔法书叶状态,
                                  .only_if = ran_out<&S::状态_魔法书叶状态时间>,
                                  .count = kept,
                                  .also = clear<&S::状态_魔法书叶状态>};
/// Without its haste, the blessing still has to run out: it keeps its bearer alive.
constexpr Effect pharaoh_clock{.value = &S::状态_法老王BUFF};

}  // namespace row

void apply_ordinary_order(Unit& u) {
  using namespace row;
  // Runs ahead of the tag test, so that a unit tagged 迷雾 can still hide. For such a unit the
  // remaining rows neither act nor count down.
  apply_in_order<潜行>(u);
  if (u.标签 == "迷雾") return;
  // Factors could be reordered freely, but tints, assignments and expiries could not. Each tint
  // halves the weight of those before it, so of two tints the first ends at a quarter and the
  // second at half. The dodge row precedes 受伤 so that it still sees a hurt that this frame's
  // countdown ends.
  apply_in_order<公主向日葵状态, 魔法书叶状态, 骑士向日葵BUFF, 胡萝卜角龙BUFF, 迅猛萝幼苗BUFF, 迅猛萝猎手BUFF,
                 钢地刺BUFF, 转换, 大蒜晕眩, 幽灵辣椒攻击, 电磁, 小弟芽BUFF, 法老王BUFF, 蝴蝶兰加速, 豌豆田BUFF,
                 荆棘魔地刺休眠, 野虎草BUFF, 美人樱BUFF, 闹鬼幽灵, 双子向日葵BUFF, 橄榄球巨尸狂暴, Z科技兴奋剂,
                 史莱姆点燃, 嘈杂石榴BUFF, 恶魔坚果墙诅咒, 魔法柠檬BUFF, 油糊地衣油糊, 伤残, 荆棘剑龙BUFF, 美须藤守护,
                 黏糊, Z射线, 沙子, 全息花圈, 鲜血花圈, 忍者隐身, 蒲公英花粉, 眩晕, 超新星晕眩, 隐匿, 贪食茄贡品,
                 狙击豌豆瞄准标志, 黑暗骑士守护, 天使棉BUFF, 豌豆教父BUFF, 魅惑, 胡萝卜角龙防御, 周刊僵尸狂暴, Z护盾,
                 骑士狂暴, 吃了宅宅萝卜, 国王菇BUFF, 沉默苹果沉默, 宇宙坚果BUFF, 毒蝎草毒素, 榴莲毒素, 毒樟木毒素,
                 毒爆菇BUFF, dodge, 受伤, 冰冻, 冻结, princess_expiry, 公主向日葵状态时间, book_leaf_expiry,
                 魔法书叶状态时间, 胆怯, 沉重, 精力充沛, 流血, 一次性击退, freeze_hold, 诅咒, 灵魂充盈, 反伤, 星星标记,
                 弱风, 吃饱>(u);
}

void apply_endless_zombie_order(Unit& u) {
  using namespace row;
  // A status that is not listed does nothing here and its timer stands still. freeze_hold precedes
  // 冰冻 and 冻结, so a freeze without ice is already over when they are reached, and a running chill
  // takes hold in the same frame. 钢地刺BUFF comes after the other pierce rows and overrides them.
  apply_in_order<吃了宅宅萝卜, 星星标记, 弱风, 大蒜晕眩, 超新星晕眩, 幽灵辣椒攻击, 橄榄球巨尸狂暴, Z科技兴奋剂,
                 史莱姆点燃, 嘈杂石榴BUFF, 恶魔坚果墙诅咒, 魔法柠檬BUFF, 油糊地衣油糊, 伤残, 荆棘剑龙BUFF, 黏糊, Z射线,
                 沙子, 忍者隐身, 蒲公英花粉, 眩晕, 潜行, 狙击豌豆瞄准标志, 黑暗骑士守护, 周刊僵尸狂暴, Z护盾, 骑士狂暴,
                 魅惑, 一次性击退, freeze_hold, 诅咒, 毒蝎草毒素, 榴莲毒素, 毒樟木毒素, 毒爆菇BUFF, 沉默苹果沉默, 吃饱,
                 冰冻, 冻结, 流血, 钢地刺BUFF, 受伤, pharaoh_clock>(u);
}

void apply_endless_plant_order(Unit& u) {
  using namespace row;
  // Neither 冰冻 nor 冻结 is listed, so chill and freeze have no effect in this order. 受伤 comes last,
  // which gives its bright tint the greatest weight.
  apply_in_order<公主向日葵状态, 魔法书叶状态, 骑士向日葵BUFF, 胡萝卜角龙BUFF, 迅猛萝幼苗BUFF, 迅猛萝猎手BUFF,
                 小弟芽BUFF, 法老王BUFF, 蝴蝶兰加速, 豌豆田BUFF, 荆棘魔地刺休眠, 野虎草BUFF, 美人樱BUFF, 双子向日葵BUFF,
                 美须藤守护, 全息花圈, 鲜血花圈, 超新星晕眩, 国王菇BUFF, 宇宙坚果BUFF, princess_expiry,
                 公主向日葵状态时间, book_leaf_expiry, 魔法书叶状态时间, 胆怯, 沉重, 精力充沛, 灵魂充盈, 反伤,
                 贪食茄贡品, 天使棉BUFF, 豌豆教父BUFF, 胡萝卜角龙防御, 转换, 受伤>(u);
}

/// One branchless sweep, which the compiler turns into a few vector comparisons.
bool any_running(const StatusValues& statuses) {
  int running = 0;
  // The bit cast reads the whole block as floats, so a member of another type would be misread as
  // one. Values that no row uses, such as 状态_大蒜, also count; that only costs a pass in which each
  // row's own test fails.
  for (float value : std::bit_cast<std::array<float, sizeof statuses / sizeof(float)>>(statuses)) running |= value > 0;
  return running != 0;
}

const FrameModifiers neutral;

void reset_modifiers(Unit& u) {
  // Assigns through the base class, so only the per-frame part of the unit is replaced. It must
  // come first: the walk, attack and opacity values set below lie in that part and would be lost.
  static_cast<FrameModifiers&>(u) = neutral;
  u.攻击_伤害值 = u.攻击_初始伤害值;
  u.*walk = u.状态_移动动画;
  u.*attack = u.状态_攻击动画;
  u.*opacity = u.状态_透明度;
  u.特征_无法移动 = u.状态_无法移动;
  u.特征_无法攻击 = u.状态_无法攻击;
  // A starting value that later rows still multiply: with 油糊地衣油糊 it becomes 0.75 * 1.5 = 1.125.
  if (u.判断_机械 && experimental()) u.*fire_taken = 0.75f;
}

void colour_slime(Unit& u) {
  // The flags are tested separately and their tints stack: {1, 1, 1} with the first two set goes
  // to {2, 0.5, 0.5} and then {1, 0.25, 2.75}.
  if (u.火色 == 1) blend(u, {3, 0, 0});
  if (u.蓝色 == 1) {
    blend(u, {0, 0, 5});
    u.属性修正_元素抗性 = 0;
  }
  if (u.白色 == 1) blend(u, {0, 0, 2});
}

}  // namespace

void Unit::定义_状态定义() {
  fit_collider();
  reset_modifiers(*this);
  // Taken once, so a frame that starts with no status running skips every row.
  const bool any = any_running(*this);
  // These two apply in every mode and are absent from the three orders; listing them there as well
  // would count their timers twice.
  if (any) apply_in_order<row::照射, row::消失>(*this);

  if (!battle_state().无尽模式) {
    if (标签 == "史莱姆僵尸") colour_slime(*this);
    // Comes before the ordinary order, when only the reset, 照射 and 消失 have touched the modifiers.
    if (标签 == "刺猬" || (battle_state().沙盒模式 && key::解锁沙盒.on())) fire_borrowed_shots(*this);
    if (any) apply_ordinary_order(*this);
  } else if (any) {
    // Any camp other than 2 gets the plant order.
    判断_阵营 == 2 ? apply_endless_zombie_order(*this) : apply_endless_plant_order(*this);
  }
}

}  // namespace lawn
