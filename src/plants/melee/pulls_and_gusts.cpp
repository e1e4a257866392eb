// The instant plants that move their enemies instead of hurting them.

#include "core/camera_manager.h"
#include "core/vortex.h"
#include "plants/melee/instant_plant.h"

namespace lawn {
namespace {

bool is_magnetic(const Unit& unit) {
  return unit.特性_金属 || unit.特性_金属绑定物 || (unit.防具_当前值 > 0 && unit.防具_特性_金属);
}

/// Hands the walkers of three rows that carry metal to a vortex.
class AI_磁暴红莓ai final : public InstantPlant {
 public:
  Template FIELD(物体_子弹);  ///< The vortex.

 private:
  bool 判断_目标判断(const Unit& data) const override {
    return InstantPlant::判断_目标判断(data) && can_be_pulled(data) && is_magnetic(data);
  }

  void attack() override {
    shake_camera(0.2f);
    play_random(音效_攻击);
    open_vortex(物体_子弹, unit(), [this](const Unit& other) { return 判断_目标判断(other); });
  }
};
REGISTER(AI_磁暴红莓ai);

/// Opens into a hole that swallows the walkers of its row, and then shrinks away. Killing it only opens it sooner.
class AI_黑洞瓜ai final : public InstantPlant {
 public:
  float FIELD(存活时间, 5);  ///< What is left of the pull, in seconds.

 private:
  static constexpr Name open = "attack_cx";
  static constexpr float pull_speed = 8;
  static constexpr float shrink_rate = 3;
  static constexpr float least_size = 0.2f;

  void describe(Profile& profile) const override {
    Plant::describe(profile);
    profile.first_state = "attack";
    profile.state("attack", pace::attack).sends("ATTACK").until("ATTACK_END", open);
    profile.state(open, pace::attack).looping().sorted_by(-100);
  }

  void 行动_生命值检测() override {
    if (!unit().alive()) set_state(open);
  }

  void 行动_状态机() override {
    face_forward();
    if (state() != open) return;
    if (存活时间 <= 0) return shrink();
    存活时间 -= battle_dt();
    for (Unit& other : gather_row(row())) {
      if (判断_目标判断(other)) pull(other);
    }
  }

  bool 判断_目标判断(const Unit& data) const override {
    TargetTest area = blast_area();
    area.health = Health::any;
    return passes(unit(), data, area) && can_be_pulled(data);
  }

  void attack() override { play_random(音效_攻击); }

  /// A unit that arrives dies, whatever protects it, and its body is gone a frame later.
  void pull(Unit& victim) const {
    const float stride = pull_speed * battle_dt();
    const float gap = unit().position().x - victim.position().x;
    if (std::abs(gap) > stride) return victim.object().translate({std::copysign(stride, gap), 0});
    if (!victim.alive()) return victim.object().destroy();
    victim.生命值_当前值 = 0;
  }

  void shrink() {
    unit().属性修正_尺寸 -= shrink_rate * battle_dt();
    if (size() <= least_size) object().destroy();
  }
};
REGISTER(AI_黑洞瓜ai);

/// One gust that blows back and lights up the enemies ahead of it, in nine rows.
class AI_三叶草ai final : public InstantPlant {
  static constexpr float wind_seconds = 10;
  static constexpr float balloon_push = 50;

  void describe(Profile& profile) const override {
    Plant::describe(profile);
    profile.first_state = "attack";
    profile.state("attack", pace::attack).sends("ATTACK").sends("ATTACK_END");
  }

  void 行动_生命值检测() override { Plant::行动_生命值检测(); }

  bool 判断_目标判断(const Unit& data) const override {
    return InstantPlant::判断_目标判断(data) && stands_on(Side::ahead, unit(), data);
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_END") object().destroy();
    InstantPlant::响应_事件响应(event);
  }

  void attack() override {
    play_random(音效_攻击);
    for (Unit& other : gather_rows(row(), {0, 1, -1, 2, -2, 3, -3, 4, -4})) {
      if (判断_目标判断(other)) blow(other);
    }
  }

  static void blow(Unit& victim) {
    Object& body = victim.object();
    if (!victim.判断_占据格子 && !victim.判断_机械 && victim.标签 != "玉米狗") {
      输出::输出_状态(body, "一次性击退", 10 - 1.5f * victim.判断_身高);  // The tall are pushed less far.
    }
    if (victim.标签 == "气球僵尸" || victim.标签 == "爆破气球僵尸") 输出::输出_状态(body, "一次性击退", balloon_push);
    flash(body);
    输出::输出_状态(body, "弱风", wind_seconds);
    victim.状态_照射 = wind_seconds;
  }
};
REGISTER(AI_三叶草ai);

}  // namespace
}  // namespace lawn
