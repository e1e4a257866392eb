/*
 * Carries a pickup from its drop to the counter of its camp. Until it is collected it moves, lands
 * and ages; afterwards it only flies to the counter. The value is credited at the moment of
 * collection, so the flight is mere show and may be cut short. A drop function fills in the fields
 * that the first step relies on.
 */
#include "core/pickup.h"

#include "core/battle.h"
#include "core/battle_state.h"
#include "engine/content/required_template.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/pointer.h"

namespace lawn {
namespace {

const RequiredTemplate ordinary_sun("Qz_阳光");

constexpr float glow_spin = -50;
constexpr float gravity = 20;
constexpr float ageing = 0.3f;

}  // namespace

REGISTER(Data_阳光);
REGISTER(Data_脑子);

void Pickup::start() {
  if (!从天而降) X速度 = static_cast<float>(random_int(-3, 3));
  // Thrown up at 8 against a gravity of 20, a pickup of size 1 rises about 64 / 40 = 1.6 units.
  Y速度 = 从天而降 ? -1 : 8;
}

void Pickup::step() {
  光芒->object().local_rotation += glow_spin * battle_dt();
  if (拾取状态) return fly_to_counter();
  move();
  fade();
}

void Pickup::拾取阳光() {
  // Landing and collecting by hand may both call this, and the value must count once.
  if (拾取状态) return;
  拾取状态 = true;
  if (BattleState::current) battle_state().currency(camp()) += 阳光值;
  play_random(音效_拾取);
}

void Pickup::fly_to_counter() {
  if (!BattleState::current) return;
  const Object* counter = battle_state().currency_counter(camp());
  const std::optional<Rect> box = counter ? screen_box(*counter) : std::nullopt;
  if (!box) return object().destroy();

  const Vec2 target = screen_to_world(box->centre());
  object().set_position(lerp_clamped(object().position(), target, 3 * frame_time()));
  // Each frame covers only a share of the way left, so the pickup would never quite arrive without
  // this cut-off.
  if (glm::distance(object().position(), target) < 1) object().destroy();
}

void Pickup::move() {
  object().translate(Vec2{X速度, Y速度} * 尺寸 * battle_dt());
  if (const Vec2 position = object().position(); position.y < Y落点) {
    object().set_position({position.x, Y落点});
    // A thrown pickup collects itself on landing. One from the sky keeps its speed of -1 and is
    // held at the landing height until it is collected or fades.
    if (!从天而降) 拾取阳光();
  }
  if (从天而降) return;
  Y速度 -= gravity * battle_dt();
  X速度 = lerp_clamped(X速度, 0.0f, 2 * frame_time());
}

void Pickup::fade() {
  生命周期 -= ageing * battle_dt();
  // The last 1 of life doubles as the opacity, so the fade takes 1 / 0.3, or about 3.3 seconds.
  if (生命周期 <= 1) 阳光内核->color = 光芒->color = {.a = 生命周期};
  if (生命周期 <= 0) object().destroy();
}

Pickup* drop_pickup(Template kind, const PickupDrop& drop) {
  auto* pickup = instantiate<Pickup>(kind, drop.position);
  if (!pickup) return nullptr;
  pickup->阳光值 = drop.value;
  pickup->Y落点 = drop.landing_y;
  pickup->尺寸 = drop.size;
  pickup->从天而降 = drop.from_sky;
  pickup->object().local_scale = Vec2(drop.scale);
  if (auto* sun = pickup->object().get<Data_阳光>()) sun->阵营 = drop.camp;
  return pickup;
}

Pickup* drop_sun(const Unit& unit, const SunDrop& drop) {
  const Vec2 feet = unit.object().position();
  // The scale counts the unit's size too: a drop scale of 0.5 from a unit of size 2 gives 1.
  return drop_pickup(drop.kind ? drop.kind : ordinary_sun, {.position = feet + drop.offset,
                                                            .value = drop.value,
                                                            .camp = unit.判断_阵营,
                                                            .landing_y = feet.y,
                                                            .size = unit.属性修正_尺寸,
                                                            .scale = drop.scale * unit.属性修正_尺寸});
}

}  // namespace lawn
