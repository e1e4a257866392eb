// Plants that roll or walk along the lawn.

#include "core/hit.h"
#include "engine/content/required_template.h"
#include "plants/melee/brawler.h"

namespace lawn {
namespace {

const RequiredTemplate cherry_bomb("Obj_樱桃炸弹");

/// A plant on the move. It runs over what is on foot, and takes as its target what it cannot run over.
class Mover : public Brawler {
 public:
  Clips FIELD(音效_脚步);

 protected:
  /// Whom it runs over.
  virtual bool 判断_目标判断_碰撞(const Unit& data) const { return in_its_path(data, 0); }
  /// Called by each scan for each of those.
  virtual void run_over(Unit& victim) = 0;

  TargetTest area() const override {
    return {.side = Side::ahead_or_touching, .measure = Measure::to_edge, .reach = unit().攻击_范围 * 1.5f * size()};
  }

  bool 判断_目标判断(const Unit& data) const override {
    const bool in_the_way = !is_small(data) || data.判断_碰撞类型 == 低空 || data.特性_免疫碾压秒杀;
    return (in_the_way || unit().特征_无法移动) && Brawler::判断_目标判断(data);
  }

  void 行动_目标集判断() override {
    for (Unit& other : gather_row(row())) {
      if (判断_目标判断_碰撞(other)) run_over(other);
      if (判断_目标判断(other) && nearest_so_far(other)) unit().判断_当前目标 = &other;
    }
  }

  void 状态改变_攻击() override {
    if (target() && state() != "attack") restart_state("attack");
  }

  void 响应_事件响应(Name event) override {
    if (event == "B" || event == "DEATH_SOUND") play_random(音效_脚步);
    if (event == "WALK0") 移动速率 = 0;
    if (event == "WALK1") 移动速率 = 1;
    if (event == "WALK2") 移动速率 = 0.5f;
    Brawler::响应_事件响应(event);
  }

  void attack() override {
    play_random(音效_攻击);
    if (Unit* victim = target()) strike(*victim, bite_kind);
  }

  bool in_its_path(const Unit& data, int rows) const {
    if (data.特性_免疫碾压秒杀 || data.状态_免疫碾压秒杀) return false;
    const TargetTest path{
        .heights = heights::on_foot, .side = Side::ahead_or_touching, .measure = Measure::to_edge, .rows = rows};
    return passes(unit(), data, path) && nearest_so_far(data);
  }

  /// Moves by this frame's step, or stands if something keeps it from going on.
  void advance(Vec2 heading) {
    if (unit().特征_无法移动 || (unit().特征_无法攻击 && target())) return set_state("stand");
    object().translate(heading * (unit().移动_移动速度 * 移动速率 * move_dt()));
  }

  void turn_at_borders() {
    const float x = unit().position().x;
    if (x < battle().地图左边界) unit().判断_前进方向 = 1;
    if (x > battle().地图右边界) unit().判断_前进方向 = -1;
  }

  float 移动速率 = 0;  ///< The share of its speed that its gait allows just now.
};

/// A mover whose attack is its roll. Once stopped, it takes a target to set it rolling again.
class Roller : public Mover {
 protected:
  virtual Vec2 heading() const = 0;

  void describe(Profile& profile) const override {
    Mover::describe(profile);
    profile.state("attack", pace::attack).looping();
    profile.first_state = "attack";
  }

  void 行动_状态机() override {
    if (!rolling()) {
      drop_invalid_target();
      consider_attack();
      移动速率 = 0;
    }
    if (rolling()) advance(heading());
  }

  void 行动_动画更新() override {
    face_forward();
    Mover::行动_动画更新();
    if (rolling()) 移动速率 = 1;
  }

  bool rolling() const { return state() == "attack"; }

  /// Hits a unit and holds it as its target. Does nothing, and says so, unless it is really rolling.
  bool ram(Unit& victim) {
    if (!rolling() || game_speed() <= 0) return false;
    unit().判断_当前目标 = &victim;
    strike(victim, bite_kind);
    return true;
  }
};

/// Bowls through the enemy, glancing off each that it hits. Every other one is red, and blows up instead.
/// It belongs to every row in turn, one a frame.
class AI_坚果保龄球ai final : public Roller, public TriggerListener {
 public:
  float FIELD(变向);  ///< Its drift up the lawn, as a share of its speed.

  void on_trigger_enter(Object& other) override {
    Unit* victim = other.get<Unit>();
    if (victim && unit().alive() && 判断_目标判断_碰撞(*victim)) strike(*victim, bite_kind);
  }

 private:
  static constexpr int red_form = 2;
  static constexpr int rows_joined = 5;

  void describe(Profile& profile) const override {
    Roller::describe(profile);
    profile.slot("身体1");
    profile.slot("红", 2);
  }

  void start() override {
    形态 = random_int(1, 3);
    if (形态 == red_form) turn_red();
    object().get<BoxCollider>()->set_enabled(true);
    for (int each = 1; each <= rows_joined; ++each) battle().单位集_获取(each)->emplace_back(unit());
    Roller::start();
  }

  void 行动_动画更新() override {
    变向倒计时 += battle_dt();
    unit().判断_行 = row() < Mannger_游戏管理器::most_rows ? row() + 1 : 0;
    Roller::行动_动画更新();
  }

  Vec2 heading() const override { return {unit().判断_前进方向, 变向}; }
  bool 判断_目标判断_碰撞(const Unit& data) const override { return in_its_path(data, any_row); }

  void run_over(Unit& victim) override {
    if (!ram(victim)) return;
    if (形态 == red_form) blow_up();
    if (变向倒计时 > 0.5f) glance_off();
  }

  void turn_red() {
    show_slot("身体1", false);
    armature().set_display("红", 1);
    armature().set_controller("红", "stand0");
  }

  void blow_up() {
    if (Unit* bomb = unit().spawn_ally(cherry_bomb, unit().position())) {
      bomb->状态_攻击动画 = 100;  // No time for a fuse.
    }
    object().destroy();
  }

  void glance_off() {
    变向随机 = random_int(1, 3);
    const bool down = 变向随机 == 2;
    变向 = down ? -0.5f : 0.5f;
    unit().判断_行 += down ? 1 : -1;
    变向倒计时 = 0;
  }

  int 形态 = 1;
  int 变向随机 = 0;
  float 变向倒计时 = 0;  ///< Since it last glanced off.
};
REGISTER(AI_坚果保龄球ai);

/// Rolls up and down its row, scratching whatever it meets, until it has worn itself away.
class AI_风滚草ai final : public Roller {
  Vec2 heading() const override { return {facing(), 0}; }

  void 行动_动画更新() override {
    turn_at_borders();
    Roller::行动_动画更新();
  }

  void run_over(Unit& victim) override {
    if (ram(victim)) unit().生命值_当前值 -= pace::attack.time_scale(unit());
  }
};
REGISTER(AI_风滚草ai);

/// Patrols its row, treading small enemies flat and stopping to bite the large ones.
class AI_霸王蕉ai final : public Mover {
  void describe(Profile& profile) const override {
    Mover::describe(profile);
    profile.state("walk", pace::walk.between(1, 1.1f)).as(Role::walk).looping().sends("WALK1");
    profile.state("death", pace::plain).sends("DEATH");
  }

  void 行动_生命值检测() override {
    if (!unit().alive()) set_state("death");
  }

  void 行动_状态机() override {
    const Name was = state();
    if (was != "attack") drop_invalid_target();
    if (!unit().特征_无法攻击 && (was == "stand" || was == "walk")) 状态改变_攻击();
    if (!unit().特征_无法移动 && was == "stand") 状态改变_移动();
    if (was != "walk") 移动速率 = 0;
    if (state() == "walk") advance({facing(), 0});
    give_up_banned_attack();
  }

  void 行动_动画更新() override {
    turn_at_borders();
    face_forward();
    Mover::行动_动画更新();
  }

  void 状态改变_移动() {
    if (!target()) set_state("walk");
  }

  bool 判断_目标判断_碰撞(const Unit& data) const override { return is_small(data) && in_its_path(data, 0); }

  /// No armour or charm helps against its weight.
  void run_over(Unit& victim) override {
    if (state() == "walk") victim.生命值_当前值 = 0;
  }
};
REGISTER(AI_霸王蕉ai);

}  // namespace
}  // namespace lawn
