// Shots that turn toward an enemy, and those that a mech aims down at one.

#include "core/camera_manager.h"
#include "projectiles/straight_shot.h"

namespace lawn {
namespace {

/// Turns a shot's whole object toward the nearest enemy, a little in each step.
struct Homing {
  float FIELD(angle_differ, 1);  ///< It holds its heading while that is off by no more than this.
  float FIELD(angle_fix, 5);     ///< Degrees a step.
  float FIELD(distance, 100);    ///< How far it looks.
  Ref<Object> enemy;

  void OnArea(const Data_子弹主属性& shot) {
    enemy = nearest_enemy(shot);
    if (!enemy) return;
    float& heading = shot.object().local_rotation;
    const Vec2 way = normalized(enemy->position() - shot.object().position());
    const float bearing = way == Vec2{0, 0} ? 90 : degrees(std::atan2(way.y, way.x));
    const float error = wrapped(bearing - heading + 180) - 180;
    if (std::abs(error) > angle_differ) heading = wrapped(heading + std::copysign(angle_fix, error));
  }

  static float wrapped(float angle) { return angle - 360 * std::floor(angle / 360); }

  /// It goes by what units can see, so it also chases some that it cannot hit.
  Object* nearest_enemy(const Data_子弹主属性& shot) const {
    Object* nearest = nullptr;
    float least = distance;
    for (Object* candidate : world().find_tagged(tag::unit)) {
      const Unit* unit = candidate->get<Unit>();
      if (!unit || !unit->alive() || unit->判断_阵营 == shot.判断_阵营) continue;
      if (unit->特性_无法被单位检测 || unit->判断_碰撞类型 == 低矮) continue;
      const float gap = glm::distance(candidate->position(), shot.object().position());
      if (gap >= least) continue;
      least = gap;
      nearest = candidate;
    }
    return nearest;
  }
};

/// A tadpole that swims along its own heading, whatever direction and speed it was launched with.
class BAI_蛙蛙子弹ai final : public StraightShot {
 public:
  float FIELD(speed);

  BAI_蛙蛙子弹ai() : StraightShot({元素, 音波, 直线弹药}) {}

 private:
  void fly() override {
    if (game_speed() > 0) homing_.OnArea(shot());
    const float heading = radians(object().local_rotation);
    object().translate(Vec2{std::cos(heading), std::sin(heading)} * speed * step_time());
  }

  Homing homing_;
};
REGISTER(BAI_蛙蛙子弹ai);

/// A ball of qi. It flies straight; only its picture and its box turn.
class BAI_气功ai final : public FireShell {
 public:
  BAI_气功ai() : FireShell({.flight = "qp", .death = "bz", .end_event = "BZ_END"}) {}

 private:
  void fly() override {
    move();
    if (game_speed() > 0) homing_.OnArea(shot());
  }

  void strike(Unit& victim) override {
    armature().play("bz0");
    FireShell::strike(victim);
  }

  Homing homing_;
};
REGISTER(BAI_气功ai);

/// A shot that comes down in a straight line, and hits only a unit whose body is at its height.
class DivingShot : public StraightShot {
 protected:
  DivingShot(DamageKind kind, const ShotLook& look, float margin)
      : StraightShot(kind, look, heights::above_ground), margin_(margin) {}

  void fly() override {
    move();
    float& height = shot().判断_高度;
    height = std::max(height + shot().移动_高度速度 * step_time(), 0.0f);
    if (height == 0) stop();
  }

 private:
  bool 判断_目标判断(const Unit& data) const override {
    return StraightShot::判断_目标判断(data) && level_with(data, margin_);
  }

  float margin_;
};

class BAI_根除者枪炮子弹ai final : public DivingShot {
 public:
  BAI_根除者枪炮子弹ai() : DivingShot({元素, 能量, 直线弹药}, {.tumbles = true}, 1) {}
};
REGISTER(BAI_根除者枪炮子弹ai);

/// A missile, which follows its target for as long as that exists.
class BAI_根除者导弹ai final : public DivingShot {
 public:
  BAI_根除者导弹ai()
      : DivingShot({爆炸, 物理, 直线弹药}, {.flight = "dd_stand", .death = "dd_death", .tumbles = true}, 3) {}

 private:
  void fly() override {
    if (!target()) return DivingShot::fly();
    const Vec2 aim = target()->object().position();
    shot().移动_方向 = normalized(aim - object().position());
    DivingShot::fly();
    shot().point_picture(aim - object().position() - Vec2{0, shot().判断_高度});
  }

  void strike(Unit& victim) override {
    thaw(victim);
    spend_hit();
    hit(object(), victim, blow());
  }

  void end_flight() override {
    play_random(音效_攻击);
    shake_camera(0.05f);
    DivingShot::end_flight();
  }
};
REGISTER(BAI_根除者导弹ai);

}  // namespace
}  // namespace lawn
