/*
 * Switches a plant between striking and guarding. While it guards, each "SPELL" event has
 * guard_row point 替受伤害 of its row's plants at this unit, which also picks up newcomers.
 * release_wards undoes that, and a tap, an emptied shield and death all lead there. Each hit
 * restarts 受伤, which tend_shield must run down before the shield grows.
 */
#include "plants/support/beard_vine.h"

#include "core/hit.h"
#include "core/overlay.h"
#include "plants/support/allies.h"

namespace lawn {
namespace {

constexpr float regrowth_delay = 8;
constexpr float regrowth_per_second = 0.025f;  // Of the full shield.
constexpr float knockback = 5;
constexpr int largest_knocked_back = 4;

}  // namespace

REGISTER(AI_美须藤ai);

void AI_美须藤ai::on_destroy(DestroyCause cause) {
  if (cause == DestroyCause::death) 取消护盾();
}

void AI_美须藤ai::事件响应_伤害(const Damage& /*hit*/) {
  受伤 = regrowth_delay;
  if (state() != "spell" || unit().防具_当前值 > 0) return;
  set_state("stand");
  release_wards();
}

void AI_美须藤ai::toggle_stance() {
  set_state(state() == "spell" ? Name("stand") : Name("spell"));
  取消护盾();
}

void AI_美须藤ai::取消护盾() {
  // Goes by the animation because toggle_stance has already changed the state when it calls this.
  if (状态机_当前动画 == "spell") release_wards();
}

void AI_美须藤ai::describe(Profile& profile) const {
  Attacker::describe(profile);
  profile.state("spell", pace::attack).looping().sends("SPELL");
}

void AI_美须藤ai::行动_生命值检测() {
  if (!unit().alive()) 取消护盾();
  Attacker::行动_生命值检测();
}

void AI_美须藤ai::行动_状态机() {
  Attacker::行动_状态机();
  tend_shield();
}

void AI_美须藤ai::行动_层更新() {
  Attacker::行动_层更新();
  if (护盾框) 护盾框->order = drawing_order();
}

void AI_美须藤ai::行动_目标集判断() { scan_for_target(gather_row(row()), Pick::last); }

bool AI_美须藤ai::判断_目标判断(const Unit& data) const {
  const Unit* held = target();
  // Only a strictly larger enemy displaces the one held: against a held size of 2, another 2 is
  // refused and a 3 goes on to the reach test.
  if (held && held != &data && data.判断_体型 <= held->判断_体型) return false;
  return passes(unit(), data, {.measure = Measure::x_to_edge});
}

void AI_美须藤ai::响应_事件响应(Name event) {
  // A tap or a hit may have changed the state since this animation was chosen.
  if (event == "ATTACK_END" && state() != "attack") return;
  if (event == "SPELL" && state() == "spell") guard_row();
  Attacker::响应_事件响应(event);
}

void AI_美须藤ai::attack() {
  reset_interval(0.1f);
  Unit* victim = target();
  if (!victim) return;
  play_random(音效_攻击);
  hit(object(), *victim, {.damage = modified_damage(), .kind = blow_kind});
  if (can_be_shoved(*victim, largest_knocked_back)) shove(unit(), *victim, knockback);
}

bool AI_美须藤ai::判断_守护(const Unit& data) const {
  return data.标签 != "美须藤" && !data.替受伤害 && data.状态_美须藤守护 == 0 && data.种植判断_普通 &&
         is_ally(unit(), data, {.reach = any_distance});
}

void AI_美须藤ai::tend_shield() {
  float& shield = unit().防具_当前值;
  const float full = unit().防具_上限值;
  if (受伤 > 0) {
    受伤 -= attack_dt();
  } else if (shield < full) {
    // An empty shield needs 1 / 0.025 = 40 seconds to fill, after the wait of 8.
    shield = std::min(shield + full * regrowth_per_second * battle_dt(), full);
  }
  if (护盾值) 护盾值->fill = full > 0 ? std::max(shield / full, 0.0f) : 0;
}

void AI_美须藤ai::guard_row() {
  for (Unit& ward : gather_row(row())) {
    if (!判断_守护(ward)) continue;
    ward.替受伤害 = Data_主属性;
    ward.状态_美须藤守护 = 1;
    if (StatusOverlay* overlay = attach_overlay(物体_BUFF, ward, ward.判断_高度)) {
      overlay->object().local_scale = Vec2(static_cast<float>(ward.判断_体型) * 0.25f + 0.5f);
    }
  }
}

void AI_美须藤ai::release_wards() {
  // Searches the whole lawn, so a ward that has left the row is freed too. The owner test spares
  // the wards of other vines.
  for (Unit& ward : gather_lawn()) {
    if (ward.替受伤害.get() != &unit()) continue;
    ward.替受伤害 = {};
    ward.状态_美须藤守护 = 0;
  }
}

}  // namespace lawn
