// What a unit's record does by itself in each frame.

#include "core/unit.h"

#include <algorithm>

#include "core/battle.h"
#include "core/battle_state.h"
#include "core/effects.h"
#include "core/hit.h"
#include "core/pickup.h"
#include "core/rows.h"
#include "core/targeting.h"
#include "engine/content/required_template.h"
#include "engine/render/texture.h"

namespace lawn {
namespace {

const RequiredTemplate party_mushroom("Obj_小喷菇");
const RequiredTemplate toxin_sound("音效_忍者僵尸烟雾弹");
const RequiredTemplate toxin_cloud("TX_特效_毒蝎草毒素爆炸");
const RequiredTemplate toxin_overlay("Tx_特效_毒蝎草Buff");

using UnitTest = bool (Unit::*)(const Unit&) const;

bool touches_thorns(const Unit& thorny, const Unit& other) {
  return other.alive() && &other != &thorny && !other.特性_无法被单位检测 &&
         heights::upright_or_prone.has(other.判断_碰撞类型) &&
         glm::distance(thorny.position(), other.position()) - other.判断_厚度 <= thorny.属性修正_尺寸;
}

/// Hurts those around the unit once a second.
void pulse(Unit& unit, float& next_time, UnitTest test, DamageKind kind) {
  if (clock_time() < next_time) return;
  next_time = clock_time() + 1;
  for (Unit& other : gather_row(unit.判断_行)) {
    if (!(unit.*test)(other)) continue;
    输出::输出_伤害(unit.object(), other.object(), 20, kind, /*穿透防具=*/true);
    flash(other.object());
  }
}

/// Whether knockback has carried the unit back to the end of the lawn that it came from.
bool at_knockback_limit(const Unit& unit) {
  const float x = unit.position().x;
  const float facing = unit.判断_当前方向;
  const Name scene = world().scene_name();
  // The suburb's base lines lie in its middle, as it is attacked from both sides.
  if (scene == "场景_无尽_郊外白天" || scene == "场景_沙盒_郊外白天" || scene == "场景_关卡_郊外白天") {
    return (facing < 0 && x > battle().地图左底线 + 15) || (facing > 0 && x < battle().地图右底线 - 16);
  }
  return (facing > 0 && x <= battle().地图左底线) || (facing < 0 && x >= battle().地图右底线);
}

void slide_back(Unit& unit) {
  const float dt = battle_dt();
  float& distance = unit.击退_击退距离;
  if (!unit.判断_机械) unit.击退_击退方向 = -unit.判断_前进方向;
  unit.object().translate({unit.击退_击退方向 * distance * dt, 0});

  const float wind = 0.1f * unit.状态_弱风;  // For each frame, not each second.
  if (distance > 1) distance -= dt * distance - wind;
  if (distance <= 1) distance -= dt - wind;
  distance = std::max(distance, 0.0f);

  if (battle_state().模式_PVP && battle_state().perks(unit.判断_阵营).士兵营地) distance = 0;
  const bool drifts = unit.标签 == "气球僵尸" || unit.标签 == "爆破气球僵尸";
  if (!drifts && at_knockback_limit(unit)) distance = unit.状态_一次性击退 = 0;
}

/// At the mushroom party, a fallen plant comes back as a small mushroom.
void sprout_party_mushroom(Unit& unit) {
  if (battle_state().挑战关卡标签 != "蘑菇派对" || unit.标签 == "小喷菇") return;
  if (!unit.判断_占据格子 || !unit.种植判断_普通 || unit.移动_移动速度 > 0) return;
  unit.spawn_ally(party_mushroom, unit.position());
  unit.object().destroy();
}

/// A unit that dies of scorpion toxin hurts and infects its comrades, whatever protects them.
void burst_with_toxin(Unit& unit) {
  if (const auto* sound = toxin_sound.get<AudioSource>()) 输出::输出_音效(sound->clip);
  instantiate(toxin_cloud, unit.position());
  const auto damage = static_cast<float>(50 - 10 * experimental_value());
  for (Unit& other : gather_three_rows(unit.判断_行)) {
    if (!unit.判断_目标判断_毒蝎草毒素爆炸(other)) continue;
    give_status(other, {.status = "毒蝎草毒素", .seconds = 5, .overlay = toxin_overlay});
    other.生命值_当前值 -= other.状态_毒液抗性 * damage * other.属性修正_毒液抗性;
  }
  unit.object().destroy();
}

/// The part of a frame that a pause stops.
void live_a_frame(Unit& unit) {
  const BattleState& state = battle_state();
  unit.状态_中毒 =
      unit.状态_榴莲毒素 > 0 || unit.状态_毒樟木毒素 > 0 || unit.状态_毒爆菇BUFF > 0 || unit.状态_毒蝎草毒素 > 0;
  if (unit.hold_at_last_health() && unit.状态机_状态 == "death") unit.状态机_状态 = "stand";
  if (state.结束清屏 && !state.沙盒模式 && !unit.判断_Boss) unit.object().destroy();
  if (unit.击退_击退距离 > 0) slide_back(unit);

  if (unit.状态_反伤 > 0 && (unit.判断_阵营 == 1 || unit.判断_阵营 == 2)) {
    pulse(unit, unit.间隔2, &Unit::判断_目标判断_范围伤害_反伤荆棘, {刺穿, 物理, 范围伤害});
  }
  if (state.模式_PVP && state.perks(unit.判断_阵营).燃烧荆棘 && unit.标签 != "Z科技旗帜") {
    pulse(unit, unit.间隔1, &Unit::判断_目标判断_范围伤害_燃烧荆棘, {元素, 火焰, 范围伤害});
  }

  unit.宇宙能量_当前值 = std::min(unit.宇宙能量_当前值, unit.宇宙能量_上限值);
  if (!unit.alive()) {
    unit.状态_大蒜晕眩 = 0;
    sprout_party_mushroom(unit);
  }
  if (unit.dying() && unit.状态_毒蝎草毒素 > 0) burst_with_toxin(unit);

  unit.定义_状态定义();
}

}  // namespace

void Unit::step() {
  if (game_speed() > 0) live_a_frame(*this);
  定义_颜色定义();
  if (判断_在水中 && sinks()) {
    splash(position(), 0.2f * static_cast<float>(判断_体型) + 0.5f);
    object().destroy();
  }
}

void Unit::late_step() {
  无尽创建 = false;
  if (状态_被吞噬 > 0) object().destroy();
}

void Unit::定义_颜色定义() {
  if (!Data_Arm) return;
  颜色_显示颜色 = lerp_clamped(颜色_显示颜色, 颜色_当前颜色, 10 * frame_time());
  颜色_显示颜色.a = 颜色_透明度;
  Data_Arm->color = 颜色_显示颜色;
}

/// Keeps the box as high in the world at any size, so that a large unit stays in its own row.
void Unit::fit_collider() {
  if (!collider_ || 属性修正_尺寸 == 0) return;
  collider_->size.y = 属性修正_Y碰撞体 / 属性修正_尺寸;
  collider_->offset.y = collider_->size.y * 0.5f;
}

void Unit::SetTextureQuality() {
  level = std::clamp(level, 0, 100);
  set_texture_limit(level);
}

bool Unit::判断_目标判断_范围伤害_反伤荆棘(const Unit& data) const {
  return data.判断_阵营 != 判断_阵营 && data.标签 != "反伤荆棘" && touches_thorns(*this, data);
}

bool Unit::判断_目标判断_范围伤害_燃烧荆棘(const Unit& data) const {
  return !data.种族_火属性 && touches_thorns(*this, data);
}

bool Unit::判断_目标判断_毒蝎草毒素爆炸(const Unit& data) const {
  return data.alive() && data.判断_阵营 == 判断_阵营 && data.判断_生物 && !data.特性_无法被单位检测 &&
         heights::upright.has(data.判断_碰撞类型) && std::abs(data.position().x - position().x) - data.判断_厚度 <= 5 &&
         std::abs(data.判断_行 - 判断_行) <= 1;
}

Unit* Unit::spawn_ally(Template kind, Vec2 position) const {
  Unit* ally = instantiate<Unit>(kind, position);
  if (ally) {
    ally->判断_阵营 = 判断_阵营;
    ally->判断_前进方向 = 判断_前进方向;
  }
  return ally;
}

void Unit::spill_sun(int value) const { drop_sun(*this, {.value = value, .scale = 1.75f}); }

Template unit_template(Name tag) { return find_template(Name("Obj_") + tag.view()); }

REGISTER(Data_单位主属性);

}  // namespace lawn
