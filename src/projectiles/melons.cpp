// The lobs that splash.

#include "core/camera_manager.h"
#include "core/rows.h"
#include "projectiles/lob.h"

namespace lawn {
namespace {

class BAI_西瓜投手子弹ai final : public Lob {};
REGISTER(BAI_西瓜投手子弹ai);

/// Chills all that it hurts, even through a shield. It neither aims at nor splashes fliers.
class BAI_冰西瓜投手子弹ai final : public Lob {
 public:
  Clips FIELD(音效_冰冻);

  BAI_冰西瓜投手子弹ai() : Lob({.victims = heights::upright_or_prone}) {}

 private:
  void strike(Unit& victim) override {
    Lob::strike(victim);
    cool(victim);
  }

  void spatter(Unit& victim) override {
    Lob::spatter(victim);
    cool(victim);
  }

  void cool(Unit& unit) const {
    const bool insulated = unit.防具_特性_免疫冰冻 && unit.防具_当前值 > 0 && !wears(unit, Armour::front);
    if (!insulated && !unit.特性_免疫冰冻) chill(unit, 音效_冰冻);
  }
};
REGISTER(BAI_冰西瓜投手子弹ai);

/// Curses all that it hurts.
class BAI_恶魔西瓜投手子弹ai final : public Lob {
 public:
  Template FIELD(物体_BUFF);

 private:
  void strike(Unit& victim) override {
    Lob::strike(victim);
    curse(victim, 5);
  }

  void spatter(Unit& victim) override {
    Lob::spatter(victim);
    curse(victim, 2);
  }

  void curse(Unit& unit, float seconds) const {
    const bool shown = !unit.特性_非实体单位 && !unit.特性_免疫负面效果;
    give_status(unit, {.status = "恶魔坚果墙诅咒", .seconds = seconds, .overlay = shown ? 物体_BUFF : Template()});
  }
};
REGISTER(BAI_恶魔西瓜投手子弹ai);

/// Its splash is only a stench: it poisons the living and hurts nobody.
class BAI_榴莲投手子弹ai final : public Lob {
  bool 判断_目标判断(const Unit& data) const override { return in_splash(data) && poisonable(data); }

  void strike(Unit& victim) override {
    Lob::strike(victim);
    if (poisonable(victim)) spatter(victim);
  }

  void spatter(Unit& victim) override { 输出::输出_状态(victim.object(), "榴莲毒素", 5); }
};
REGISTER(BAI_榴莲投手子弹ai);

/// An egg that knocks units back, short ones farthest. On a machine it makes no splash.
class BAI_鸡草子弹ai final : public Lob {
 public:
  BAI_鸡草子弹ai() : Lob({.spin = 240}) {}

 private:
  void strike(Unit& victim) override {
    投掷阻挡 |= victim.判断_机械;
    Lob::strike(victim);
    push(victim, 7);
  }

  void spatter(Unit& victim) override {
    Lob::spatter(victim);
    push(victim, 5);
  }

  static void push(Unit& unit, float strength) {
    if (unit.判断_占据格子 || unit.标签 == "玉米狗") return;
    输出::输出_状态(unit.object(), "一次性击退", strength - 2.5f * unit.判断_身高);
  }
};
REGISTER(BAI_鸡草子弹ai);

/// A lobbed bundle of peas, which a friendly torch turns into a second of fire on the spot.
class PeaShell : public Lob {
 public:
  Template FIELD(物体_火焰子弹);

 protected:
  using Lob::Lob;

  void touch(Unit& unit) override {
    if (!判断_目标判断_火焰附着(unit)) return Lob::touch(unit);
    launch(shot(), 物体_火焰子弹, {.damage = damage(), .lifetime = 1, .keep_row = true});
    stop();
    object().destroy();
  }
};

/// The old shell splashes even off a unit that blocks throws.
class BAI_豌豆迫击炮子弹ai final : public PeaShell {
  bool splashes() const override { return true; }
};
REGISTER(BAI_豌豆迫击炮子弹ai);

/// The new shell clears a torch for as long as it has a target.
class BAI_豌豆迫击炮子弹新ai final : public PeaShell {
 public:
  BAI_豌豆迫击炮子弹新ai()
      : PeaShell({.look = {.flight = "zd_stand0", .death = "zd_death0", .end_event = "DEATH_END"}}) {}

 private:
  void touch(Unit& unit) override {
    if (!passes_over(unit)) PeaShell::touch(unit);
  }
};
REGISTER(BAI_豌豆迫击炮子弹新ai);

/// Touches nothing on its way. Where it lands it sends a stunning shock along the row, at each "ATTACK" event.
class BAI_宇宙西瓜子弹ai final : public ArcingShot {
 public:
  BAI_宇宙西瓜子弹ai() : ArcingShot(ShotLook{}) {}

 private:
  /// It strikes the dead too.
  bool 判断_目标判断(const Unit& data) const {
    return data.判断_阵营 != shot().判断_阵营 && !data.特性_无法被子弹检测 &&
           heights::on_the_ground.has(data.判断_碰撞类型) && within(data, 2.2f) && rows_from(data) == 0;
  }

  void fly() override {
    rise_and_fall();
    land();
    move();
  }

  void 响应_事件响应(Name event) override {
    if (event != "ATTACK") return ArcingShot::响应_事件响应(event);
    play_random(音效_攻击);
    shake_camera(0.15f);
    for (Unit& unit : gather_row(shot().判断_行)) {
      if (!判断_目标判断(unit)) continue;
      hit(object(), unit, through_shields(damage(), {钝伤, 能量, 范围伤害}));
      if (unit.判断_生物 && !unit.判断_Boss && !shot().无眩晕) 输出::输出_状态(unit.object(), "眩晕", 2);
    }
  }
};
REGISTER(BAI_宇宙西瓜子弹ai);

}  // namespace
}  // namespace lawn
