// The disco zombie and its troupe.

#include <algorithm>

#include "core/cell_data.h"
#include "zombies/zombie.h"

namespace lawn {
namespace {

/// The troupe dances in step, so its animations have no jitter.
void declare_dance(Profile& profile) {
  profile.state("stand", pace::idle.exactly(1)).as(Role::stand);
  profile.state("walk", pace::walk.exactly(1)).as(Role::walk).looping();
  profile.state("attack", pace::attack.exactly(1)).as(Role::bite).looping();
  profile.state("death", pace::plain.exactly(1)).sends("DEATH");
}

// Used from both ends: a dancer checks its leader with it and the leader its dancers, so death or
// a change of camp breaks the tie on either side.
bool dances_with(const Unit& one, const Unit& partner) {
  return !partner.dying() && partner.判断_阵营 == one.判断_阵营;
}

}  // namespace

/// Rises from the ground, and never gets ahead of its place in the formation.
class AI_舞者僵尸ai final : public Zombie {
 public:
  Ref<Unit> 主人;
  // Taken once, at the summons. Only x is read afterwards; the rows keep the dancers apart in y.
  Vec2 位置偏差{0, 0};  ///< From its place to its leader.

  void start() override {
    face_forward();
    Zombie::start();
  }

 private:
  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    declare_dance(profile);
    profile.first_state = "redy";
    profile.state("redy", pace::idle.exactly(1)).until("REDY");
  }

  Anatomy anatomy() const override { return {.limbs = {limb::jointed_arm(0.7f), limb::head(2.2f).hiding("胡子")}}; }

  void walk() override {
    if (held_up()) return fall_back();
    // Steps first and is put back afterwards, so that it can close up to its place but not
    // overshoot it. Once the leader is lost it walks on with no line to hold it.
    advance(移动速率);
    if (主人 && !dances_with(unit(), *主人)) 主人 = {};
    if (!主人) return;
    const float line = 主人->position().x - 位置偏差.x;
    const Vec2 position = object().position();
    // Multiplying by the facing makes "ahead" positive both ways. With the leader at 5, an offset
    // of 2.5 and a facing of -1, the line is 2.5; a dancer at 2.4 gives 0.1 and is set back to
    // 2.5.
    if ((position.x - line) * facing() > 0) object().set_position({line, position.y});
  }
};
REGISTER(AI_舞者僵尸ai);

/// Glides in backwards, calls up a dancer on each side, and goes on only while all of them do.
class AI_迪斯科僵尸ai final : public Zombie {
 public:
  void start() override {
    face_forward();
    Zombie::start();
  }

 private:
  static constexpr float spacing = 2.5f;

  Template FIELD(物体_舞者僵尸);
  Ref<Unit> 舞者僵尸1;  ///< Ahead.
  Ref<Unit> 舞者僵尸2;  ///< Behind.
  Ref<Unit> 舞者僵尸3;  ///< In the row below.
  Ref<Unit> 舞者僵尸4;  ///< In the row above.
  Template FIELD(掉落物_头发);
  Template FIELD(掉落物_眼镜);
  Clips FIELD(音效_召唤);

  void describe(Profile& profile) const override {
    Zombie::describe(profile);
    declare_dance(profile);
    profile.state("run", pace::walk.exactly(1)).as(Role::walk).looping();
    profile.state("spell", pace::attack.exactly(1)).sends("SPELL").until("SPELL_END");
  }

  Name first_state() const override { return unit().特征_无法移动 ? Name("stand") : Name("run"); }

  Anatomy anatomy() const override {
    const Limb head = limb::head(2.2f)
                          .hiding("眼镜")
                          .hiding("头发")
                          .dropping({&AI_迪斯科僵尸ai::掉落物_眼镜, 2.4f})
                          .dropping({&AI_迪斯科僵尸ai::掉落物_头发, 2.5f});
    return {.limbs = {limb::jointed_arm(0.7f), head}, .bleed = 60};
  }

  std::array<Ref<Unit>*, 4> places() { return {&舞者僵尸1, &舞者僵尸2, &舞者僵尸3, &舞者僵尸4}; }
  // An outer row has no neighbour on one side, so the empty place there must not count as room, or
  // the troupe would never be complete.
  bool room_below() const { return row() < battle().最大行数 && !舞者僵尸3; }
  bool room_above() const { return row() > 1 && !舞者僵尸4; }

  void 行动_状态机() override {
    drop_invalid_target();
    switch_state(role());
    recharge();
    // Worked out before the loop below clears the places of lost dancers, so a place cleared there
    // asks for a new call on the next pass.
    const bool has_room = !舞者僵尸1 || !舞者僵尸2 || room_below() || room_above();
    if (!unit().dying() && charged() && row() != 0 && has_room) set_state("spell");
    for (Ref<Unit>* place : places()) {
      if (*place && !dances_with(unit(), **place)) *place = {};
    }
    act();
  }

  void 状态改变_攻击() override {
    // Meeting an enemy while still gliding in ends the entrance with a call instead of a bite.
    if (target()) set_state(state() == "run" ? Name("spell") : Name("attack"));
  }

  void walk() override {
    if (held_up()) return fall_back();
    if (state() == "run") return advance(2.5f * 移动速率);
    // An empty place holds nobody up, but a dancer that is rising or biting stops the leader. As
    // the dancers in turn may not pass their line, the formation waits for its slowest member.
    const auto keeps_up = [](const Ref<Unit>* place) { return !*place || (*place)->状态机_状态 == "walk"; };
    if (std::ranges::all_of(places(), keeps_up)) advance(移动速率);
  }

  void 行动_动画更新() override {
    Zombie::行动_动画更新();
    if (state() == "run") object().local_scale.x *= -1;
  }

  void 响应_事件响应(Name event) override {
    if (event == "SPELL") return call_dancers();
    Zombie::响应_事件响应(event);
  }

  void call_dancers() {
    unit().攻击_间隔 = 0;
    play_random(音效_召唤);
    const Vec2 here = object().position();
    // The places beside it in its own row are filled without looking at the ground; those in the
    // other rows need a cell to stand on.
    if (!舞者僵尸1) 召唤(here + Vec2{facing() * spacing, 0}, 舞者僵尸1);
    if (!舞者僵尸2) 召唤(here - Vec2{facing() * spacing, 0}, 舞者僵尸2);
    if (room_below()) summon_on_land(here + Vec2{0, -2}, 舞者僵尸3);
    if (room_above()) summon_on_land(here + Vec2{0, 3}, 舞者僵尸4);
  }

  void summon_on_land(Vec2 probe, Ref<Unit>& place) {
    for (const Object* ground : overlap_box(probe, {2, 1})) {
      const CellData* cell = ground->tag == tag::cell ? ground->get<CellData>() : nullptr;
      // The first land cell under the probe settles the height, and the return keeps a second
      // overlapping cell from filling the place again. With water only, the place stays empty.
      if (cell && !cell->格子类型_水中可放置) return 召唤({probe.x, ground->position().y - 0.8f}, place);
    }
  }

  void 召唤(Vec2 位置, Ref<Unit>& place) {
    place = unit().spawn_ally(物体_舞者僵尸, 位置);
    // The place may be empty after the spawn, so it is tested before use. A unit without the
    // dancer script keeps the place but gets no leader.
    if (auto* dancer = place ? place->object().get<AI_舞者僵尸ai>() : nullptr) {
      dancer->主人 = Data_主属性;
      // Leader minus dancer, the sign that the dancer's walk() relies on: called from 5 to 2.5, it
      // stores 2.5 and later subtracts it.
      dancer->位置偏差 = object().position() - 位置;
    }
  }
};
REGISTER(AI_迪斯科僵尸ai);

}  // namespace lawn
