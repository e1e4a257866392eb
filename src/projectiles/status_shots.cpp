// Straight shots that leave a status on their victim.

#include "core/effects.h"
#include "core/rows.h"
#include "projectiles/straight_shot.h"

namespace lawn {
namespace {

constexpr float status_seconds = 5;

/// A shot whose status is kept off by whatever keeps off the cold.
class ColdShot : public StraightShot {
 protected:
  using StraightShot::StraightShot;

  /// Wounds the victim. Returns whether the status then gets through to it.
  bool wound_and_penetrate(Unit& victim) const {
    const bool from_behind = wears(victim, Armour::front) && stands_behind(object(), victim);
    wound(victim);
    const bool insulated = armoured(victim) && victim.防具_特性_免疫冰冻 && !from_behind;
    return !insulated && !victim.特性_免疫冰冻 && !victim.特性_免疫负面效果;
  }
};

/// Chills its victim, and any friendly torch that it passes.
class BAI_寒冰豌豆子弹ai final : public ColdShot {
 public:
  Clips FIELD(音效_冰冻);

  BAI_寒冰豌豆子弹ai() : ColdShot({钝伤, 物理, 直线弹药}, {.death_speed = 1.5f, .tumbles = true}) {}

 private:
  void strike(Unit& victim) override {
    spend_hit();
    if (wound_and_penetrate(victim)) chill(victim, 音效_冰冻);
  }

  void pass(Unit& unit) override {
    if (判断_目标判断_火焰附着(unit) && !unit.特性_免疫冰冻) chill(unit, 音效_冰冻);
  }
};
REGISTER(BAI_寒冰豌豆子弹ai);

class BAI_嘈杂石榴子弹ai final : public ColdShot {
 public:
  BAI_嘈杂石榴子弹ai() : ColdShot({元素, 音波, 直线弹药}, {.death_speed = 1.5f, .tumbles = true}) {}

 private:
  void strike(Unit& victim) override {
    spend_hit();
    if (wound_and_penetrate(victim)) 输出::输出_状态(victim.object(), "嘈杂石榴BUFF", status_seconds);
  }
};
REGISTER(BAI_嘈杂石榴子弹ai);

/// An icicle. It goes through the chilled for free, and shatters a chilled unit that it finishes off.
class BAI_冰花子弹ai final : public ColdShot {
 public:
  Template FIELD(物体_特效);
  Template FIELD(物体_BUFF);
  Clips FIELD(音效_冰冻);
  Clips FIELD(音效_冰霜爆破);

  BAI_冰花子弹ai() : ColdShot({刺穿, 物理, 直线弹药}) {}

 private:
  bool 判断_目标判断_范围(const Unit& data) const {
    return &data != target() && is_enemy(data, heights::upright_or_prone) && within(data, 2.5f) && rows_from(data) < 2;
  }

  void strike(Unit& victim) override {
    if (victim.状态_冰冻 <= 0) spend_hit();
    if (wound_and_penetrate(victim)) chill(victim, 音效_冰冻);
    if (victim.dying() && victim.状态_冰冻 > 0) shatter(victim);
  }

  void shatter(const Unit& victim) const {
    spawn_effect(物体_特效, victim.object().position() + Vec2{0, victim.判断_身高});
    play_random(音效_冰霜爆破);
    for (Unit& unit : gather_three_rows(shot().判断_行)) {
      if (判断_目标判断_范围(unit) && !unit.特性_免疫冰冻 && !unit.特性_免疫负面效果) freeze(unit);
    }
    victim.object().destroy();
  }

  void freeze(Unit& unit) const {
    chill(unit, 音效_冰冻, 8);
    encase_in_ice(unit, 4, 物体_BUFF);
    flash(unit.object());
  }
};
REGISTER(BAI_冰花子弹ai);

/// A shot whose status shows as a mark over its victim's head.
class MarkingShot : public StraightShot {
 public:
  Template FIELD(物体_BUFF);

 protected:
  using StraightShot::StraightShot;

  void mark(Unit& victim, Name status) const {
    give_status(victim,
                {.status = status, .seconds = status_seconds, .overlay = 物体_BUFF, .height = victim.stature() + 0.5f});
  }
};

class BAI_魔法柠檬子弹ai final : public MarkingShot {
 public:
  BAI_魔法柠檬子弹ai() : MarkingShot({元素, 魔法, 直线弹药}, {.tumbles = true}) {}

 private:
  void strike(Unit& victim) override {
    StraightShot::strike(victim);
    if (!victim.特性_免疫负面效果) mark(victim, "魔法柠檬BUFF");
  }
};
REGISTER(BAI_魔法柠檬子弹ai);

class BAI_荆棘剑龙子弹ai final : public MarkingShot {
 public:
  BAI_荆棘剑龙子弹ai() : MarkingShot({刺穿, 物理, 直线弹药}, {.death = {}}) {}

 private:
  void strike(Unit& victim) override {
    StraightShot::strike(victim);
    if (!blocks_piercing(victim) && poisonable(victim)) mark(victim, "荆棘剑龙BUFF");
  }
};
REGISTER(BAI_荆棘剑龙子弹ai);

class BAI_毒蝎草子弹ai final : public MarkingShot {
 public:
  BAI_毒蝎草子弹ai() : MarkingShot({刺穿, 物理, 直线弹药}, {.death = {}}) {}

 private:
  void strike(Unit& victim) override {
    StraightShot::strike(victim);
    if (blocks_piercing(victim)) return stop();
    if (poisonable(victim)) mark(victim, "毒蝎草毒素");
  }
};
REGISTER(BAI_毒蝎草子弹ai);

}  // namespace
}  // namespace lawn
