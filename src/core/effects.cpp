/*
 * Runs short-lived effects and answers whether a point lies on water. An animated effect plays,
 * sorts itself by its height on the screen and goes when its rig sends the closing event. Water
 * lanes add their boxes to a shared world list as they wake, and the point test, the splash and
 * the sinking of props all rest on that list.
 */
#include "core/effects.h"

#include "core/battle.h"
#include "core/battle_state.h"
#include "core/keys.h"
#include "engine/animation/armature.h"
#include "engine/physics/physics.h"
#include "engine/render/drawable.h"

namespace lawn {
namespace {

/// The glare of a great explosion, which fades in two seconds.
class TX_毁灭菇光芒 final : public Component {
 public:
  Ref<SpriteRenderer> FIELD(Data);
  float FIELD(透明度, 1);

  void step() override {
    透明度 -= 0.5f * battle_dt();
    apply_sandbox_size(object());
    Data->color.a = 透明度;
    if (透明度 <= 0) object().destroy();
  }
};
REGISTER(TX_毁灭菇光芒);

/// Every mower and every fallen limb asks in each frame whether it is on water, and only these need be looked at.
struct WaterLanes final : System {
  std::vector<Ref<BoxCollider>> boxes;
};

/// Marks the units that stand in a water lane.
class Data_水路判断 final : public Component, public TriggerListener {
  void wake() override {
    auto& boxes = world().system<WaterLanes>().boxes;
    // Boxes that have died stay in the list as null until another lane wakes, so readers must
    // still test each entry.
    std::erase(boxes, nullptr);
    boxes.emplace_back(object().get<BoxCollider>());
  }
  void on_trigger_enter(Object& other) override { mark(other, true); }
  void on_trigger_exit(Object& other) override { mark(other, false); }

  static void mark(Object& other, bool in_water) {
    if (Unit* unit = other.get<Unit>()) unit->判断_在水中 = in_water;
  }
};
REGISTER(Data_水路判断);

}  // namespace

REGISTER(TX_动画特效);

// The step before the first frame gives the effect its drawing order at once. It is virtual, so a
// derived effect is also placed here.
void AnimatedEffect::start() {
  play();
  step();
  if (effects_off()) object().destroy();
}

void AnimatedEffect::step() { Data_Arm->order = sorting_order(object().position().y, sorting_offset_); }

void AnimatedEffect::check(Checker& checker) const {
  if (!Data_Arm || !Data_Arm->rig) return checker.fault("Data_Arm must name an armature");
  if (!Data_Arm->rig->has_animation(动画)) checker.fault("the rig has no animation \"" + 动画.str() + '"');
}

void AnimatedEffect::play() {
  Data_Arm->play(动画);
  Data_Arm->listen(*this, [this](Name event) {
    if (event == "DEATH") finish();
  });
}

Object* spawn_effect(Template effect, Vec2 position, float scale) {
  Object* object = instantiate(effect, position);
  if (object) object->local_scale *= scale;
  return object;
}

void apply_sandbox_size(Object& effect) {
  const BattleState& state = battle_state();
  // The scale is set, not multiplied, so calling this in every frame does not make the effect
  // grow.
  if (state.沙盒模式 && state.沙盒数据_大小 > 0) effect.local_scale = Vec2(state.沙盒数据_大小);
}

bool on_water(Vec2 position) {
  return std::ranges::any_of(world().system<WaterLanes>().boxes,
                             [position](const BoxCollider* box) { return box && Physics::holds(*box, position); });
}

void splash(Vec2 position, float scale) {
  play_random(battle().音效_水花);
  if (Object* spray = instantiate(battle().特效_水花, position)) spray->local_scale = Vec2(scale);
}

bool sink_if_on_water(Object& object, float size) {
  if (!on_water(object.position())) return false;
  // A prop of size 1 makes a spray of scale 0.6, a quarter of a unit below its position.
  splash(object.position() - Vec2{0, 0.25f}, 0.6f * size);
  object.destroy();
  return true;
}

}  // namespace lawn
