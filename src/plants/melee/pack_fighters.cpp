/*
 * Counts a plant's fellows during target selection, stores the count in a status field of the unit
 * and prints it on the badge. PackFighter runs that sequence; the concrete classes below it supply
 * the status field, the gathering to search and the test for a fellow, which ends in is_fellow.
 * Their attacks restart the interval first and then strike the held target.
 */
#include "plants/melee/pack_fighters.h"

#include "core/effects.h"
#include "core/hit.h"
#include "core/wear.h"

namespace lawn {

void PackFighter::check(Checker& checker) const {
  Brawler::check(checker);
  // The two updates below dereference these pointers without a test, so a missing one has to be
  // reported here.
  if (!badge().number || !badge().canvas) checker.fault("a pack fighter needs the text and the canvas of its badge");
}

void PackFighter::行动_目标集判断() {
  // In row 0 neither search nor count takes place, and the status and the badge keep their last
  // values.
  if (row() == 0) return;
  Brawler::行动_目标集判断();
  const int count = count_pack();
  // The count is taken afresh each time, so fellows that die or leave drop out without
  // bookkeeping. Three fellows give a status of 3.0 and the text "3".
  unit().*pack_status() = static_cast<float>(count);
  badge().number->text = std::to_string(count);
}

void PackFighter::行动_层更新() {
  Brawler::行动_层更新();
  badge().canvas->order = drawing_order();
  badge().number->object().local_scale.x = facing();  // Undoes the unit's own mirroring.
}

bool PackFighter::is_fellow(const Unit& data, float reach, int rows) const {
  return passes(unit(), data,
                {.camp = Camp::own,
                 .heights = heights::any,
                 .side = Side::any,
                 .measure = Measure::x_to_edge,
                 .reach = reach,
                 .rows = rows});
}

void AI_胡萝卜角龙ai::toggle_defence() {
  const bool digs_in = state() != "df";
  set_state(digs_in ? Name("df") : Name("stand"));
  // Both fields are also written on leaving the stance, so they must stay above the return. The
  // effect and the sound belong to digging in alone.
  unit().特性_免疫碾压秒杀 = digs_in;
  unit().状态_胡萝卜角龙防御 = digs_in ? 1 : 0;
  if (!digs_in) return;
  spawn_effect(物体_状态切换, unit().position());
  play_random(音效_状态切换);
}

void AI_胡萝卜角龙ai::describe(Profile& profile) const {
  ShieldFighter::describe(profile);
  // Attacker::consider_attack starts attacks only from a state with the stand role, which is
  // deliberately absent here.
  profile.state("df", pace::idle).looping();
  profile.slot("身体", 3);
  profile.slot("头部", 3);
}

void AI_胡萝卜角龙ai::行动_生命值检测() {
  show_health(unit(), {"身体", "头部"});
  ShieldFighter::行动_生命值检测();
}

void AI_胡萝卜角龙ai::attack() {
  reset_interval();
  Unit* victim = strike_target(stab_kind);
  // The interval is already empty by now, so a stab that finds no victim still costs the full
  // wait.
  if (!victim) return;
  const bool shows = victim->判断_生物 && !victim->特性_非实体单位;
  give_status(*victim, {.status = "伤残", .seconds = 5, .overlay = shows ? 物体_BUFF : Template()});
}

int AI_胡萝卜角龙ai::count_pack() const {
  return gather_lawn().count([this](const Unit& other) { return 判断_目标判断_同类(other); });
}

bool AI_胡萝卜角龙ai::判断_目标判断_同类(const Unit& data) const {
  // A reach of 1 along the row combined with any row makes a column: a fellow four rows away at
  // the same x counts, one in its own row with its edge 2 away does not.
  return data.标签 == "胡萝卜角龙" && is_fellow(data, 1, any_row);
}

REGISTER(AI_胡萝卜角龙ai);

namespace {

/// Grows stronger and tougher for each sunflower that it shields.
class AI_骑士向日葵ai final : public ShieldFighter {
  void describe(Profile& profile) const override {
    ShieldFighter::describe(profile);
    profile.slot("身体", 3);
    profile.slot("头盔", 3);
  }

  void 行动_生命值检测() override {
    show_health(unit(), {"身体", "头盔"});
    ShieldFighter::行动_生命值检测();
  }

  void attack() override {
    // Leaves the interval between -0.1 and 0.1 seconds, so plants that started together drift out
    // of step.
    reset_interval(0.1f);
    strike_target(slash_kind);
  }

  StatusField pack_status() const override { return &Unit::状态_骑士向日葵BUFF; }
  int count_pack() const override {
    return gather_three_rows(row()).count([this](const Unit& other) { return 判断_目标判断_向日葵(other); });
  }

  bool 判断_目标判断_向日葵(const Unit& data) const {
    // Refusing only those strictly ahead lets sunflowers level with it in the next rows count,
    // along with those up to 7 behind.
    return data.种族_向日葵 && is_fellow(data, 7, 1) && !stands_on(Side::strictly_ahead, unit(), data);
  }
};
REGISTER(AI_骑士向日葵ai);

/// A raptor radish turns to bite on either side, and the harder the larger its pack is.
class Raptor : public PackFighter {
 public:
  Ref<Text> FIELD(状态数字);
  Ref<Canvas> FIELD(状态标识);

 protected:
  virtual bool 判断_目标判断_迅猛萝(const Unit& data) const = 0;

  int count_raptors(const Gathering& units) const {
    // The gathering must cover the range that the subclass tests, because a raptor outside it is
    // never asked about.
    return units.count([this](const Unit& other) { return other.种族_迅猛萝 && 判断_目标判断_迅猛萝(other); });
  }

 private:
  Badge badge() const override { return {状态数字.get(), 状态标识.get()}; }
  TargetTest area() const override {
    return {.health = Health::above_critical, .side = Side::any, .measure = Measure::to_edge};
  }

  // With a target at its very x it keeps its present facing instead of flipping.
  void take_facing() override { face_target(facing()); }

  void attack() override {
    reset_interval(0.1f);
    strike_target(bite_kind);
  }
};

/// Its pack is the raptors round it.
class AI_迅猛萝幼苗ai final : public Raptor {
  StatusField pack_status() const override { return &Unit::状态_迅猛萝幼苗BUFF; }
  int count_pack() const override { return count_raptors(gather_three_rows(row())); }
  bool 判断_目标判断_迅猛萝(const Unit& data) const override { return is_fellow(data, 4, 1); }
};
REGISTER(AI_迅猛萝幼苗ai);

/// Its pack is every raptor on the lawn.
class AI_迅猛萝猎手ai final : public Raptor {
  StatusField pack_status() const override { return &Unit::状态_迅猛萝猎手BUFF; }
  int count_pack() const override { return count_raptors(gather_lawn()); }
  bool 判断_目标判断_迅猛萝(const Unit& data) const override { return is_fellow(data, any_distance, any_row); }
};
REGISTER(AI_迅猛萝猎手ai);

}  // namespace
}  // namespace lawn
