/*
 * Throws parts and words off units and moves them until they fade. throw_from places the object at
 * the unit's feet and the picture above it; start() then gives it speed, and each step flies, ages
 * and lands it. The object's own height stays that of the ground, so drawing order doesn't change
 * as the picture rises.
 */
#include "core/debris.h"

#include "core/battle.h"
#include "core/effects.h"
#include "core/keys.h"
#include "engine/render/drawable.h"
#include "engine/ui/widgets.h"

namespace lawn {
namespace {

constexpr int sorting_offset = 100;
constexpr float gravity = 16;
constexpr float drag = 3;
constexpr float ageing = 1.5f;

/// Makes something that a unit throws, with its picture at `offset` from the unit's feet.
template <class T>
T* throw_from(const Unit& unit, Template kind, Vec2 offset, Vec2 picture_scale) {
  const Vec2 feet = unit.object().position();
  auto* thrown = instantiate<T>(kind, feet);
  if (!thrown) return nullptr;
  thrown->尺寸 = unit.属性修正_尺寸;
  thrown->Y落点 = feet.y;
  // The unit's height goes to the picture alone, so a part from a raised unit still falls to the
  // feet line. A drop height of 1.4 at size 2, on a unit raised by 1, starts 3.8 above it.
  thrown->图像->local_position = offset + Vec2{0, unit.判断_高度};
  thrown->图像->local_scale = picture_scale * unit.属性修正_尺寸;
  return thrown;
}

}  // namespace

REGISTER(Data_掉落物主属性);
REGISTER(Data_嘈杂石榴字幕主属性);

void Tossed::check(Checker& checker) const {
  if (!图像 || !图像->get<Drawable>()) checker.fault("图像 must name a child with a picture");
}

Drawable& Tossed::picture() const { return *图像->get<Drawable>(); }

void Tossed::toss(float least_rise, float most_rise) {
  Y速度 = random_float(least_rise, most_rise);
  X速度 = random_float(-4, 4);
  if (effects_off()) object().destroy();
}

void Tossed::fly() {
  const float dt = battle_dt();
  picture().order = sorting_order(object().position().y, sorting_offset);
  object().translate({X速度 * 尺寸 * dt, 0});
  图像->translate({0, Y速度 * 尺寸 * dt});
  Y速度 -= gravity * dt;
  X速度 = lerp_clamped(X速度, 0.0f, drag * frame_time());
  R速度 = lerp_clamped(R速度, 0.0f, drag * frame_time());
}

// A life of 3 lasts 2 seconds of battle time at 1.5 a second, and its last unit is also the alpha.
// The tint is reset before alpha is set, since the reset overwrites the whole colour.
void Tossed::age() {
  生命周期 -= ageing * battle_dt();
  if (生命周期 <= 1) {
    Color& colour = picture().color;
    if (fades_white_) colour = {};
    colour.a = 生命周期;
  }
  if (生命周期 <= 0) object().destroy();
}

// The test is strict, so a picture resting exactly on the ground has not landed again until
// gravity pulls it below.
bool Tossed::land() {
  const Vec2 picture = 图像->position();
  const float ground = Y落点 + Y厚度 * 尺寸;
  if (picture.y >= ground) return false;
  图像->set_position({picture.x, ground});
  return true;
}

// Runs after land() and replaces the falling speed with a smaller upward one each time. From the
// third landing on the speed is left alone, and land() holds the picture on the ground.
void Tossed::bounce() {
  ++落地次数;
  if (落地次数 == 1) Y速度 = 3;
  if (落地次数 == 2) Y速度 = 1.5f;
}

void Data_掉落物主属性::start() {
  toss(3, 5);
  R速度 = static_cast<float>(random_float(-1, 1) > 0 ? random_int(200, 400) : random_int(-200, -400));
}

void Data_掉落物主属性::step() {
  if (effects_off()) object().destroy();
  图像->local_rotation += R速度 * battle_dt();
  fly();
  age();
  // Water is tried only once the part is down, and a part that sinks does not bounce.
  if (land() && !sink_if_on_water(object(), 尺寸)) bounce();
}

void Data_嘈杂石榴字幕主属性::start() { toss(4, 6); }

void Data_嘈杂石榴字幕主属性::step() {
  fly();
  age();
  if (land()) bounce();
}

Data_掉落物主属性* drop_part(const Unit& unit, Template part, const PartDrop& drop) {
  const float facing = unit.判断_当前方向;
  return throw_from<Data_掉落物主属性>(unit, part, {drop.forward * facing, drop.height * unit.属性修正_尺寸},
                                       {facing, 1});
}

void burst_into(const Unit& unit, std::initializer_list<Template> shards) {
  static constexpr PartDrop places[] = {{.height = 1.1f},
                                        {.height = 0.8f, .forward = 0.25f},
                                        {.height = 0.8f, .forward = -0.25f},
                                        {.height = 1.4f, .forward = 0.25f},
                                        {.height = 1.4f, .forward = -0.25f},
                                        {.height = 0.6f}};
  for (const PartDrop* place = places; const Template shard : shards) {
    // The place moves on even if drop_part returns null, so an unset template leaves a gap and
    // does not shift the later shards.
    if (place != std::end(places)) drop_part(unit, shard, *place++);
  }
}

void throw_text(const Unit& unit, Template kind, std::string_view text) {
  constexpr float height = 1.75f;
  auto* word = throw_from<Data_嘈杂石榴字幕主属性>(unit, kind, {0, height * unit.属性修正_尺寸}, {1, 1});
  // The picture of this kind must be a Text, which is more than check() asks for.
  if (word) word->图像->get<Text>()->text = text;
}

}  // namespace lawn
