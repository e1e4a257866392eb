/*
 * Fights with a gun that has to be raised first. A target takes the plant from "stand" through
 * "qd" to "stand_mz", the one state from which it attacks; after a shot it returns there, or goes
 * through "sq" if the target is gone. Each shot peppers the target at a share of 0.5 and up to two
 * others near it at 0.25, scaled by how far each is from the plant.
 */
#include "core/hit.h"
#include "core/keys.h"
#include "plants/melee/brawler.h"

namespace lawn {
namespace {

/// Raises a scattergun when an enemy comes near. The closer the enemy, the more of the shot it takes.
class AI_山竹花ai final : public Brawler {
  static constexpr int most_splashed = 2;
  static constexpr DamageKind pellets{刺穿, 物理, 直线弹药};

  void describe(Profile& profile) const override {
    Brawler::describe(profile);
    profile.state("qd", pace::idle).until("QD", "stand_mz");
    profile.state("stand_mz", pace::idle).as(Role::stand).looping();
    profile.state("sq", pace::idle).until("SQ");
  }

  TargetTest area() const override { return {.health = Health::above_critical, .measure = Measure::to_edge}; }

  // Nearness is measured from the target and not from the plant. The target is dereferenced here,
  // so call this only while there is one.
  bool 判断_目标判断_范围(const Unit& data) const {
    return &data != target() && passes(unit(), data, {.health = Health::above_critical, .reach = any_distance}) &&
           distance_to(*target(), data, Measure::to_edge) <= 0.5f * size();
  }

  void 行动_状态机() override {
    drop_invalid_target();
    face_forward();
    consider_attack();
    fill_interval();
    if (state() == "stand" && target()) set_state("qd");
    if (state() == "stand_mz" && !target()) set_state("sq");
    give_up_banned_attack();
  }

  void 状态改变_攻击() override {
    if (state() == "stand_mz") Brawler::状态改变_攻击();
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_END") return set_state(target() ? Name("stand_mz") : Name("sq"));
    Brawler::响应_事件响应(event);
  }

  void attack() override {
    reset_interval(0.05f);
    play_random(音效_攻击);
    if (!target()) return;
    pepper(*target(), 0.5f);
    int splashed = 0;
    for (Unit& victim : gather_row(row())) {
      if (!判断_目标判断_范围(victim)) continue;
      pepper(victim, 0.25f);
      if (++splashed == most_splashed) break;
    }
  }

  /// Two hits, of which the second goes through armour.
  void pepper(Unit& victim, float share) const {
    const float damage = closeness(victim) * share * modified_damage();
    hit(object(), victim, {.damage = damage, .kind = pellets, .flashes = false});
    hit(object(), victim, {.damage = damage, .kind = pellets, .pierces = Armour::any});
  }

  // Outside experimental mode and with a range of 8, a victim at 1 gives 5, one at 3 gives 2.5,
  // one at 6 gives 1 and one at 9 gives 0.5.
  float closeness(const Unit& victim) const {
    const float distance = distance_to(unit(), victim, Measure::x_to_edge);
    const float range = unit().攻击_范围;
    if (distance < range * 0.25f) return experimental() ? 7 : 5;
    if (distance < range * 0.5f) return experimental() ? 4.5f : 2.5f;
    return distance < range ? 1 : 0.5f;
  }
};
REGISTER(AI_山竹花ai);

}  // namespace
}  // namespace lawn
