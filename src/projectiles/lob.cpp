/*
 * Carries thrown shots through the air and settles what they hit when they come down. Each step
 * fly() changes the height, then checks the target and the ground, while touch() may pick a victim
 * on the way. Damage waits for end_flight(), which strikes a target in contact and then splashes,
 * unless 投掷阻挡 is set.
 */
#include "projectiles/lob.h"

#include "core/rows.h"

namespace lawn {
namespace {

constexpr float rearm_height = 0.3f;
constexpr float contact_reach = 1.5f;
constexpr float contact_headroom = 1;
constexpr float splash_reach = 2.5f;
constexpr float splash_share = 0.4f;

}  // namespace

void ArcingShot::rise_and_fall(float gravity) const {
  Data_子弹主属性& record = shot();
  const float dt = step_time() * record.判断_速度倍率;
  // The height moves by the old speed before gravity lowers it: at speed 6, gravity 60 and dt 0.02
  // it rises 0.12, then the speed drops to 4.8.
  record.判断_高度 += record.移动_高度速度 * dt;
  record.移动_高度速度 -= gravity * dt;
}

bool ArcingShot::land() const {
  if (shot().判断_高度 > 0) return false;
  shot().判断_高度 = 0;
  stop();
  return true;
}

void Lob::fly() {
  rise_and_fall();
  watch_target();
  // Done once, and land() waits for a later step, so even a fast fall gets its second look before
  // it lands.
  if (!重判定 && shot().判断_高度 <= rearm_height) {
    重判定 = true;
    shot().Data_Col->set_enabled(false);
    shot().Data_Col->set_enabled(true);
  } else if (land()) {
    on_landing();
  }
  roll_on();
}

void Lob::watch_target() const {
  const Unit* aimed = target();
  if (!aimed) return;
  if (判断_目标判断_碰撞(*aimed)) {
    stop();
  } else if (!判断_目标判断_存活(*aimed)) {
    // Without a target passes_over() is false, so touch() may now take any enemy in contact.
    shot().判断_当前目标 = {};
  }
}

void Lob::roll_on() const {
  spin(style_.spin);
  move();
}

void Lob::touch(Unit& unit) {
  if (passes_over(unit) || !判断_目标判断_碰撞(unit)) return;
  shot().判断_当前目标 = unit;
  投掷阻挡 |= unit.特性_投掷阻挡;
  stop();
}

void Lob::end_flight() {
  ArcingShot::end_flight();
  play_random(音效_攻击);
  if (Unit* victim = target(); victim && 判断_目标判断_碰撞(*victim)) {
    投掷阻挡 |= victim->特性_投掷阻挡;
    strike(*victim);
  }
  if (!splashes()) return;
  for (Unit& unit : gather_three_rows(shot().判断_行)) {
    if (!判断_目标判断(unit)) continue;
    spatter(unit);
    // The blocker itself is spattered; only units later in the gathered order are spared.
    if (unit.特性_投掷阻挡) return;
  }
}

void Lob::strike(Unit& victim) { hit(object(), victim, through_shields(damage(), style_.hit)); }

void Lob::spatter(Unit& victim) { hit(object(), victim, through_shields(splash_share * damage(), style_.splash)); }

bool Lob::判断_目标判断_碰撞(const Unit& data) const {
  return is_enemy(data, heights::above_ground) && level_with(data, contact_headroom) && within(data, contact_reach);
}

bool Lob::in_splash(const Unit& unit) const {
  return is_enemy(unit, style_.victims) && within(unit, splash_reach) && rows_from(unit) <= style_.splash_rows;
}

}  // namespace lawn
