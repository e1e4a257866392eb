/*
 * Turns a Shot or a Toss into a launched projectile, taking an unset kind or damage from the plant
 * and scaling by its size. Skirmisher and Lobber build on this by choosing when to strike, shoot
 * or throw.
 */
#include "plants/shooter.h"

#include <cmath>

namespace lawn {
namespace {

/// A lob comes down this far along the way to its aim, because its victim is walking toward it.
constexpr float lob_lead = 0.95f;

}  // namespace

void Shooter::discharge(float jitter) {
  reset_interval(jitter);
  play_random(音效_攻击);
}

Data_子弹主属性* Shooter::shoot(const Shot& shot) const {
  // Facing -1 and shooting backward gives 1, which mirrors muzzle, direction and sprite together.
  // The slant across the rows stays as it is.
  const float heading = shot.backward ? -facing() : facing();
  return launch(unit(), shot.kind.value_or(物体_子弹),
                {.damage = shot.damage.value_or(modified_damage()),
                 .offset = Vec2{shot.muzzle * heading, 0},
                 .direction = Vec2{heading, shot.slant},
                 .speed = shot.speed,
                 .height = shot.height,
                 .hits = shot.hits,
                 .keep_max_hits = shot.keep_max_hits,
                 .lifetime = shot.lifetime,
                 .keep_row = shot.keep_row,
                 .scale = Vec2{heading, 1} * size()});
}

Data_子弹主属性* Shooter::lob(const Toss& shot) const {
  const float x = unit().position().x;
  Unit* const victim = shot.aim_x ? nullptr : target();
  const float aim_x = shot.aim_x.value_or(victim ? victim->position().x : x + shot.blind_aim * facing());
  const float haste = random_float(0.8f, 1.2f);  // Changes how long it flies, not where it lands.
  const float height = shot.height * size();
  // From x 2 to an aim at 10 with a haste of 1, the speed is 0.95 * 8 = 7.6, which covers 7.6 in a
  // flight of one second.
  auto* thrown = launch(unit(), shot.kind.value_or(物体_子弹),
                        {.damage = shot.damage.value_or(modified_damage()),
                         .offset = shot.offset,
                         .speed = haste * lob_lead * std::abs(x + shot.offset.x - aim_x),
                         .height = height,
                         .scale = Vec2{facing(), 1} * (shot.scale * size())});
  if (!thrown) return nullptr;
  thrown->判断_当前方向 = facing();
  thrown->判断_当前目标 = victim;
  thrown->判断_速度倍率 = haste;
  // Subtracting the height keeps the flight at one second for any size: from 2.2, the speed is
  // 27.8, and 2.2 + 27.8 - 30 = 0.
  thrown->移动_高度速度 = shot.rise - height;
  return thrown;
}

void Skirmisher::describe(Profile& profile) const {
  Shooter::describe(profile);
  attack_state(profile, "attack_jz").sends("ATTACK_JZ");
}

void Skirmisher::状态改变_攻击() {
  // The choice is made once, as the attack starts; a target that comes close during "attack" is
  // still shot at. attack_due guarantees that there is a target to dereference.
  if (attack_due()) restart_state(at_close_range(*target()) ? Name("attack_jz") : Name("attack"));
}

void Skirmisher::响应_事件响应(Name event) {
  // No interval is emptied on this path, so close_attack must do it.
  if (event == "ATTACK_JZ") close_attack();
  Shooter::响应_事件响应(event);
}

bool Lobber::判断_目标判断(const Unit& data) const {
  return passes(unit(), data, {.heights = heights::upright_or_flying});
}

void Lobber::行动_目标集判断() {
  if (ready()) scan_for_target(gather_row(row()), Pick::nearest_obstacles_last);
}

void Lobber::attack() {
  discharge(lob_jitter);
  // If the target is gone by the time of the event, the defaults throw 10 ahead.
  lob({});
}

}  // namespace lawn
