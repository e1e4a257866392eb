// The Z-tech heavy arms: the fortress with its shield, and the tesla tank.

#include "core/camera_manager.h"
#include "core/hit.h"
#include "core/keys.h"
#include "core/lightning.h"
#include "core/wear.h"
#include "zombies/giants/robot.h"

namespace lawn {

/// Shells its target and those beside it, from behind a shield that is a unit of its own.
class AI_Z科技堡垒机器人ai final : public Robot {
  static constexpr Name worn_slots[] = {"头部", "身体"};
  // Stages follow the order of the marks given to wear_down: worn is 1, battered 2, and the
  // critical value 3. A mark added there shifts these numbers.
  static constexpr int battered = 2;
  static constexpr int wrecked = 3;
  static constexpr float splash_radius = 1.25f;
  static constexpr float splash_share = 0.3f;

  Template FIELD(掉落物_碎片3);
  Template FIELD(掉落物_碎片4);
  Template FIELD(掉落物_碎片5);
  Template FIELD(掉落物_碎片6);
  Template FIELD(物体_子弹);  ///< Only the picture of the blast.
  Template FIELD(物体_护盾);
  Clips FIELD(音效_脚步);
  // Empty while an experimental robot is not yet battered, and once the shield is gone, so it is
  // tested before use.
  Ref<Unit> 护盾;

  void describe(Profile& profile) const override {
    Robot::describe(profile);
    for (const Name slot : worn_slots) profile.slot(slot, 3);
  }

  void start() override {
    if (!experimental()) raise_shield();
    Robot::start();
  }

  // The shield is a separate unit and would stay on the lawn if the robot were removed without
  // breaking down.
  void on_destroy(DestroyCause) override {
    if (护盾) 护盾->object().destroy();
  }

  void raise_shield() {
    护盾 = unit().spawn_ally(物体_护盾, unit().position());
    carry_shield();
  }

  // Copies size, direction, side, height and place afresh on each call, so that a robot that grows
  // or changes sides takes its shield with it.
  void carry_shield() const {
    Unit* shield = 护盾;
    if (!shield) return;
    shield->属性修正_尺寸 = size();
    shield->判断_前进方向 = unit().判断_前进方向;
    shield->判断_阵营 = unit().判断_阵营;
    shield->判断_高度 = unit().判断_高度;
    shield->object().set_position(unit().position());
  }

  // Stages 1 and 2 change the looks and stage 3 breaks the robot down. Death is tested separately,
  // since the critical value can be passed with health still left.
  void 行动_生命值检测() override {
    const Unit& self = unit();
    wear_down(tier(), self.生命值_当前值,
              {health_mark(self, worn_share), health_mark(self, battered_share), self.生命值_临界值},
              [this](int stage) { stage == wrecked ? break_down() : show_wear(stage); });
    if (!self.alive()) die();
  }

  void show_wear(int stage) {
    for (const Name slot : worn_slots) armature().set_display(slot, stage);
    // An experimental robot starts bare and gets its shield here instead. The test for an existing
    // one prevents a second.
    if (stage == battered && experimental() && !护盾) raise_shield();
  }

  // Spends the shield's health rather than destroying it, so that it ends through its own health
  // check. The six pieces fall in pairs, at the middle and 0.6 of the robot's size to either side:
  // 0.9 units for a size of 1.5.
  void break_down() override {
    if (护盾) 护盾->生命值_当前值 = 0;
    play_random(音效_死亡);
    const auto shed_pair = [this](Template lower, Template upper, float ahead) {
      const float forward = ahead * size() * unit().判断_前进方向 * facing();
      shed(unit(), lower, {.height = 1.4f, .forward = forward});
      shed(unit(), upper, {.height = 1.8f, .forward = forward});
    };
    shed_pair(掉落物_碎片1, 掉落物_碎片2, 0);
    shed_pair(掉落物_碎片3, 掉落物_碎片4, -0.6f);
    shed_pair(掉落物_碎片5, 掉落物_碎片6, 0.6f);
    set_state("death");
  }

  // The shield follows after the base step, so that it takes the position the robot has reached in
  // this step and does not lag behind.
  void 行动_状态机() override {
    Robot::行动_状态机();
    carry_shield();
  }

  float stride() const override { return 移动速率; }

  bool 判断_目标判断(const Unit& data) const override { return passes(unit(), data, {.measure = Measure::to_edge}); }

  // Needs a target, because the distance is measured from there and not from the robot. The target
  // itself is left out, as it has already taken the full blast.
  bool 判断_目标判断_范围(const Unit& data) const {
    return &data != target() &&
           passes(
               unit(), data,
               {.side = Side::any, .measure = Measure::to_edge, .reach = splash_radius, .from = target()->position()});
  }

  void 响应_事件响应(Name event) override {
    if (event == "B") {
      shake_camera(0.075f);
      play_random(音效_脚步);
    }
    if (event == "ATTACK_WB" && !target()) set_state("stand");
    // The walk's events switch the rate that stride() returns between 0.2 and 1, so the robot
    // moves in heavy pulses.
    if (event == "WALK0") 移动速率 = 0.2f;
    if (event == "WALK1") 移动速率 = 1;
    Robot::响应_事件响应(event);
  }

  // With a modified damage of 100, the target takes 100 and the others in reach of it take 30. The
  // splash looks through the robot's own row alone.
  void strike() override {
    if (!target()) return;
    Unit& victim = *target();
    play_random(音效_攻击);
    blast(victim, 1, 特殊弹药);
    const Vec2 middle = victim.position() + Vec2{0, victim.判断_身高 + 0.5f + victim.判断_高度};
    if (Object* burst = instantiate(物体_子弹, middle)) burst->local_rotation = random_float(0, 360);
    for (Unit& other : gather_row(row())) {
      if (判断_目标判断_范围(other)) blast(other, splash_share, 范围伤害);
    }
  }

  void blast(Unit& victim, float share, 伤害_弹药类型 ammo) {
    hit(object(), victim, {.damage = share * modified_damage(), .kind = {爆炸, 能量, ammo}, .pierces = Armour::front});
  }
};
REGISTER(AI_Z科技堡垒机器人ai);

/// The dome over a fortress robot, which carries it along. It cracks at half its health.
class AI_Z科技堡垒机器人护盾ai final : public Actor {
  void describe(Profile& profile) const override {
    profile.first_state = "hd";
    profile.sorting_offset = 1000;
    profile.state("hd", std::nullopt).looping();  // It shimmers on in a pause.
    profile.slot("护盾", 2);
  }

  // The single mark gives stage 1, which is the second of the two looks declared above. The base
  // check follows, and also sees the health that the robot sets to zero when it breaks down.
  void 行动_生命值检测() override {
    wear_down(unit().生命值_临界状态, unit().生命值_当前值, {health_mark(unit(), 0.5f)},
              [this](int stage) { armature().set_display("护盾", stage); });
    Actor::行动_生命值检测();
  }

  void 行动_动画更新() override {
    face_forward();
    Actor::行动_动画更新();
  }
};
REGISTER(AI_Z科技堡垒机器人护盾ai);

/// Strikes every enemy around it, in three rows, whenever its coil is charged. Its target only blocks its way.
/// Spikes burst its tracks, by setting the state "bt", and it then fights on from where it stands.
class AI_Z科技磁暴履带车ai final : public Robot {
 public:
  AI_Z科技磁暴履带车ai() : Robot("身体") {}

 private:
  static constexpr float halting_distance = 1.5f;

  Template FIELD(物体_子弹);  ///< Only the picture of the bolt.
  Template FIELD(物体_特效);
  Clips FIELD(音效_爆胎);

  void describe(Profile& profile) const override {
    Robot::describe(profile);
    profile.state("stand_bt", pace::idle);
    // Ends in "stand_bt" so that a tank with burst tracks does not return to its ordinary stand.
    profile.state("attack_bt", brisk_attack).sends("ATTACK").until("ATTACK_END", "stand_bt");
  }

  void 行动_生命值检测() override {
    Robot::行动_生命值检测();
    if (tier() == broken) die();  // Whatever state a spike has given the wreck.
  }

  void 行动_状态机() override {
    drop_invalid_target();
    switch_state(role());
    recharge();
    if (state() == "bt") return burst_tracks();
    // The tank rolls on while it discharges, as long as nothing blocks it. "attack_bt" is left
    // out, since burst tracks hold it in place.
    if (state() == "attack" && !target() && !unit().特征_无法移动) advance(1);
    act();
  }

  // Leaving "bt" at once makes this happen a single time for each burst, as the next step no
  // longer finds that state.
  void burst_tracks() {
    set_state("stand_bt");
    unit().状态_无法移动 = true;
    play_random(音效_爆胎);
  }

  // A target merely brings the tank to a halt. The discharge is started by 行动_目标集判断, whether or
  // not there is a target.
  void 状态改变_攻击() override {
    if (target()) set_state("stand");
  }

  bool 判断_目标判断(const Unit& data) const override {
    return passes(unit(), data,
                  {.heights = heights::tall, .measure = Measure::x_to_edge, .reach = halting_distance * size()});
  }

  bool 判断_目标判断_范围(const Unit& data) const {
    return passes(unit(), data,
                  {.heights = heights::tall, .side = Side::any, .measure = Measure::x_to_edge, .rows = 1});
  }

  // The coil stays charged until strike() empties it, so without the test for a running attack the
  // animation would restart on each scan and might not reach its blow. One enemy in range is
  // enough to set it off.
  void 行动_目标集判断() override {
    scan_for_target(gather_row(row()), Pick::last);
    const bool discharging = state() == "attack" || state() == "attack_bt";
    const bool wrecked = !unit().alive() || tier() == broken || state() == "death";
    if (discharging || wrecked || !charged()) return;
    if (!gather_three_rows(row()).find([this](const Unit& other) { return 判断_目标判断_范围(other); })) return;
    restart_state(state() == "stand_bt" ? Name("attack_bt") : Name("attack"));
  }

  // Victims are gathered at the moment of the blow, not when the attack began. The coil is emptied
  // first, even if all of them have left by then.
  void strike() override {
    unit().攻击_间隔 = 0;
    for (Unit& other : gather_three_rows(row())) {
      if (判断_目标判断_范围(other)) electrocute(other);
    }
  }

  void electrocute(Unit& victim) {
    play_random(音效_攻击);
    show_lightning(unit(), victim, 物体_子弹, 物体_特效);
    hit(object(), victim, round_armour(modified_damage(), lightning_kind));
    if (can_be_dazed(victim)) 输出::输出_状态(victim.object(), "眩晕", 0.5f);
  }
};
REGISTER(AI_Z科技磁暴履带车ai);

}  // namespace lawn
