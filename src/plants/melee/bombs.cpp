// The plants that are spent in one burst of damage.

#include "core/battle_state.h"
#include "core/camera_manager.h"
#include "core/hit.h"
#include "core/keys.h"
#include "core/overlay.h"
#include "plants/melee/instant_plant.h"

namespace lawn {
namespace {

class Bomb : public InstantPlant {
 protected:
  void explode(const Gathering& units) {
    for (Unit& victim : units) {
      if (!判断_目标判断(victim)) continue;
      hit(object(), victim, explosion(modified_damage()));
    }
  }

  /// Goes for the body, and leaves armour as it is.
  void pierce(Unit& victim, float damage, DamageKind kind) {
    hit(object(), victim, {.damage = damage, .kind = kind, .pierces = Armour::any});
  }

  /// Whether a unit is close enough to suffer from a great blast's backlash. That spares neither camp, except between
  /// two players, where it is the planter's own risk alone.
  bool in_backlash(const Unit& data) const {
    const bool versus = battle_state().模式_PVP;
    TargetTest area = blast_area();
    area.camp = versus ? Camp::own : Camp::any;
    area.reach = 4 * size();
    return passes(unit(), data, area) && !(versus && data.特性_不受友方伤害);
  }
};

/// Blows up its own row and the two beside it.
class AI_樱桃炸弹ai final : public Bomb {
  void attack() override {
    shake_camera(0.2f);
    play_random(音效_攻击);
    explode(gather_three_rows(row()));
  }
};
REGISTER(AI_樱桃炸弹ai);

/// Blows up seven rows, and then once more all that stands next to it, mushrooms apart.
class AI_毁灭菇ai final : public Bomb {
 public:
  Template FIELD(物体_光芒);

 private:
  void describe(Profile& profile) const override {
    Bomb::describe(profile);
    sleeps_by_day(profile, "attack");
  }

  bool 判断_目标判断_小范围(const Unit& data) const { return !data.种族_蘑菇 && in_backlash(data); }

  void 响应_事件响应(Name event) override {
    if (event == "ZD") shake_camera(0.1f);
    Bomb::响应_事件响应(event);
  }

  void attack() override {
    play_random(音效_攻击);
    instantiate(物体_光芒, Vec2{0, 0});
    explode(gather_rows(row(), {0, 1, 2, 3, -1, -2, -3}));
    for (Unit& victim : gather_three_rows(row())) {
      if (判断_目标判断_小范围(victim)) pierce(victim, modified_damage(), explosion_kind);
    }
  }
};
REGISTER(AI_毁灭菇ai);

/// Freezes the living on every row and chills the rest. Once it has begun, nothing can find it.
class AI_寒冰菇ai final : public Bomb {
 public:
  Template FIELD(物体_BUFF);

 private:
  static constexpr float freeze_seconds = 3.5f;
  static constexpr float chill_seconds = 4;

  void describe(Profile& profile) const override {
    Bomb::describe(profile);
    profile.state("attack", pace::attack).until("ATTACK_END", "death");
    sleeps_by_day(profile, "attack");
  }

  void 行动_动画更新() override {
    Bomb::行动_动画更新();
    if (state() == "attack") unit().状态_潜行 = 1;
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_END") burst();
    Bomb::响应_事件响应(event);
  }

  void burst() {
    play_random(音效_攻击);
    for (Unit& victim : rows_outward()) {
      if (!判断_目标判断(victim)) continue;
      pierce(victim, modified_damage(), {元素, 物理, 范围伤害});
      freeze(victim);
    }
  }

  void freeze(Unit& victim) const {
    if (!victim.判断_生物) return 输出::输出_状态(victim.object(), "冰冻", chill_seconds);
    if (victim.特性_免疫负面效果 || victim.特性_免疫冰冻 || victim.特性_金属) return;
    encase_in_ice(victim, freeze_seconds, 物体_BUFF);
  }
};
REGISTER(AI_寒冰菇ai);

/// Bursts into spores that leave the living of three rows slow and open to venom.
class AI_毒爆菇ai final : public Bomb {
 public:
  Template FIELD(物体_BUFF);

 private:
  void describe(Profile& profile) const override {
    Bomb::describe(profile);
    sleeps_by_day(profile, "attack");
  }

  Name first_state() const override { return experimental() ? Name("attack") : Bomb::first_state(); }

  void attack() override {
    play_random(音效_攻击);
    for (Unit& victim : gather_three_rows(row())) {
      if (!判断_目标判断(victim)) continue;
      pierce(victim, modified_damage(), {元素, 毒液, 范围伤害});
      if (!poisonable(victim)) continue;
      give_status(victim, {.status = "毒爆菇BUFF", .seconds = 20, .overlay = 物体_BUFF});
    }
    set_state("death");
  }
};
REGISTER(AI_毒爆菇ai);

/// Does nothing while it lives. If it dies in a blood wreath's grip, it curses the whole lawn.
class AI_彼岸花ai final : public Bomb {
 public:
  Template FIELD(物体_BUFF);

 private:
  static constexpr DamageKind shadow{元素, 暗影, 范围伤害};
  static constexpr float backlash_damage = 150;

  void describe(Profile& profile) const override {
    Plant::describe(profile);
    death_state(profile).sends("DEATH_END");
  }

  void 行动_生命值检测() override {
    if (unit().alive()) return;
    if (unit().状态_鲜血花圈 <= 0) return object().destroy();
    set_state("death");
  }

  bool 判断_目标判断_小范围(const Unit& data) const { return data.标签 != "鲜血花圈" && in_backlash(data); }

  void 响应_事件响应(Name event) override {
    if (event == "DEATH") curse_lawn();
    if (event == "DEATH_END") object().destroy();
  }

  void curse_lawn() {
    play_random(音效_攻击);
    for (Unit& victim : rows_outward()) {
      if (!判断_目标判断(victim)) continue;
      pierce(victim, modified_damage(), shadow);
      if (victim.状态_诅咒 > 0) continue;
      attach_overlay(物体_BUFF, victim);
      输出::输出_状态(victim.object(), "诅咒", 7);
    }
    for (Unit& victim : gather_three_rows(row())) {
      if (判断_目标判断_小范围(victim)) pierce(victim, backlash_damage * unit().属性修正_伤害值, shadow);
    }
  }
};
REGISTER(AI_彼岸花ai);

}  // namespace
}  // namespace lawn
