// The plants that make cosmic energy and hand it on.

#include "core/keys.h"
#include "plants/support/allies.h"
#include "plants/support/cosmic_flower.h"

namespace lawn {
namespace {

bool has_room(const Unit& unit) { return unit.宇宙能量_上限值 > 0 && unit.宇宙能量_当前值 < unit.宇宙能量_上限值; }

/// One charge arrives at a unit that has room for it.
void beam_charge(Unit& receiver, Template effect, const Clips& sounds) {
  ++receiver.宇宙能量_当前值;
  play_random(sounds);
  spawn_effect(effect, receiver.position() + Vec2{0, receiver.判断_高度 + 1});
}

/// The arrow over a cosmic flower, which the flower moves and turns.
class AI_宇宙花指示器ai final : public Plant {
  void describe(Profile& profile) const override {
    profile.state("stand", std::nullopt);
    profile.sorting_offset = 1000;
  }
};
REGISTER(AI_宇宙花指示器ai);

/// Gives a charge to every ally within reach in its row.
class AI_宇宙芥菜ai final : public Healer {
  bool 判断_目标判断(const Unit& data) const override { return has_room(data) && is_ally(unit(), data); }
  void give(Unit& ally) override { top_up(ally, ally.宇宙能量_当前值, ally.宇宙能量_上限值, 1); }
};
REGISTER(AI_宇宙芥菜ai);

/// Stores charges, and deals them out one at a time: to those around it that can spend them, or else to a gourd or a
/// flower ahead.
class AI_宇宙葫芦ai final : public Attacker {
 public:
  Template FIELD(物体_特效);

 private:
  static constexpr Name quarter_slots[] = {"能量1", "能量2", "能量3", "能量4"};

  void describe(Profile& profile) const override {
    Attacker::describe(profile);
    attack_state(profile, "attack");
    for (const Name slot : quarter_slots) profile.slot(slot);
  }

  static bool is_relay(const Unit& data) { return data.标签 == "宇宙葫芦" || data.标签 == "宇宙花"; }

  bool 判断_目标判断(const Unit& data) const override {
    return has_room(data) && !is_relay(data) && is_ally(unit(), data, {.rows = 1});
  }
  bool 判断_目标判断_后(const Unit& data) const {
    return has_room(data) && is_relay(data) && is_ally(unit(), data, {.side = Side::strictly_ahead, .rows = 1});
  }

  void 行动_生命值检测() override {
    int quarters_below = 0;
    for (const Name slot : quarter_slots) {
      const bool filled = 4 * unit().宇宙能量_当前值 > quarters_below++ * unit().宇宙能量_上限值;
      armature().set_display(slot, filled ? 0 : -1);
    }
    Attacker::行动_生命值检测();
  }

  void 行动_状态机() override {
    if (const Unit* held = target(); held && !判断_目标判断(*held) && !判断_目标判断_后(*held)) drop_target();
    face_forward();
    consider_attack();
    give_up_banned_attack();
  }

  void 行动_目标集判断() override {
    if (unit().宇宙能量_当前值 < 1 || row() == 0) return;
    const Gathering around = gather_three_rows(row());
    scan_for_target(around, Pick::first);
    if (!target()) scan(unit(), around, Pick::first, [this](const Unit& other) { return 判断_目标判断_后(other); });
  }

  /// The charge leaves as the animation starts, so it is the animation's length that paces the gourd.
  void 状态改变_攻击() override {
    Unit* receiver = target();
    if (!receiver || unit().宇宙能量_当前值 < 1 || !has_room(*receiver)) return;
    --unit().宇宙能量_当前值;
    beam_charge(*receiver, 物体_特效, 音效_攻击);
    restart_state("attack");
    if (!has_room(*receiver)) drop_target();
  }
};
REGISTER(AI_宇宙葫芦ai);

/// Heals a unit that has room for charges, and gives it three.
class AI_宇宙豆ai final : public Bean {
  bool suits(const Unit& ally) const override { return has_room(ally); }

  void feed(Unit& ally) override {
    nourish(ally);
    ally.宇宙能量_当前值 = std::min(ally.宇宙能量_当前值 + 3, ally.宇宙能量_上限值);
  }
};
REGISTER(AI_宇宙豆ai);

}  // namespace

REGISTER(AI_宇宙花ai);

void AI_宇宙花ai::start() {
  Attacker::start();
  if (experimental()) 指示器 = unit().spawn_ally(物体_指示器, unit().position());
  if (指示器) 指示器->判断_高度 = unit().判断_高度;
}

void AI_宇宙花ai::on_destroy(DestroyCause) {
  if (指示器) 指示器->生命值_当前值 = 0;
}

void AI_宇宙花ai::turn() {
  方向 = 方向 >= down ? forward : 方向 + 1;
  前后左右 = 方向 >= up ? along_column : along_row;
  if (方向 == forward || 方向 == backward) unit().判断_前进方向 *= -1;
}

void AI_宇宙花ai::describe(Profile& profile) const {
  Attacker::describe(profile);
  profile.slot("外光芒1");
}

void AI_宇宙花ai::行动_生命值检测() {
  const bool charged = unit().宇宙能量_当前值 > 0;
  armature().set_display("外光芒1", charged ? 0 : -1);
  if (charged) age_charges();
  Attacker::行动_生命值检测();
}

void AI_宇宙花ai::age_charges() {
  constexpr float shelf_life = 3;
  if (能量生命周期 <= shelf_life) {
    能量生命周期 += attack_dt();
  } else {
    能量生命周期 = 0;
    unit().宇宙能量_当前值 = 0;
  }
}

void AI_宇宙花ai::行动_动画更新() {
  Attacker::行动_动画更新();
  if (clock_time() < 跟随间隔) return;
  跟随间隔 = clock_time() + random_float(0.5f, 1);
  if (指示器) place_indicator(*指示器);
}

// The arrow is drawn 2 above its origin, so these offsets keep it over the flower as it turns.
void AI_宇宙花ai::place_indicator(Unit& indicator) const {
  const bool upright = 方向 == up || 方向 == down;
  const Vec2 offset = upright ? Vec2{方向 == up ? 2 : -2, 2} * size() : Vec2{0, 0};
  indicator.object().set_position(unit().position() + offset);
  indicator.object().local_rotation = !upright ? 0 : 方向 == up ? 90 : 270;
  indicator.判断_前进方向 = upright ? 1 : facing();
  indicator.属性修正_尺寸 = size();
  indicator.判断_阵营 = unit().判断_阵营;
  indicator.判断_高度 = unit().判断_高度;
}

void AI_宇宙花ai::行动_目标集判断() {
  if (!can_give() || row() == 0) return;
  const bool whole_lawn = experimental() && 前后左右 == along_column && clock_time() > 跟随间隔;
  scan_for_target(whole_lawn ? gather_lawn() : gather_row(row()), Pick::first);
}

bool AI_宇宙花ai::判断_目标判断(const Unit& data) const {
  if (!has_room(data)) return false;
  if (!experimental()) return 判断_目标判断_前后(data);
  const bool in_line = 前后左右 == along_column ? 判断_目标判断_左右(data) : 判断_目标判断_前后(data);
  return in_line && prefers(unit(), data, Pick::nearest);
}

bool AI_宇宙花ai::判断_目标判断_前后(const Unit& data) const {
  return is_ally(unit(), data, {.side = Side::ahead, .measure = Measure::to_centre});
}

bool AI_宇宙花ai::判断_目标判断_左右(const Unit& data) const {
  const Vec2 gap = data.position() - unit().position();
  return gap.x == 0 && (方向 == up ? gap.y >= 0 : gap.y <= 0) && is_ally(unit(), data, anywhere);
}

void AI_宇宙花ai::状态改变_攻击() {
  if (!target() || !can_give()) return;
  能量状态 = !ready();
  restart_state("attack");
}

void AI_宇宙花ai::attack() {
  Unit* receiver = target();
  if (!receiver || !has_room(*receiver)) return;
  if (能量状态) {
    // The charge may have expired since the gift began.
    unit().宇宙能量_当前值 = std::max(unit().宇宙能量_当前值 - 1, 0);
    能量状态 = false;
  } else {
    reset_interval();
  }
  receiver->攻击_间隔 = 0;
  beam_charge(*receiver, 物体_特效, 音效_攻击);
}

}  // namespace lawn
