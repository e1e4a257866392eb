// What stands still on the zombies' side until it is smashed: the gravestone, the brain vendor and the flag.

#include "core/actor.h"
#include "core/battle_state.h"
#include "core/debris.h"
#include "core/hit.h"
#include "core/pickup.h"
#include "core/wear.h"
#include "engine/content/required_template.h"
#include "zombies/giants/enlist.h"

namespace lawn {
namespace {

const RequiredTemplate ordinary_zombie("Obj_普通僵尸");
const RequiredTemplate cone_zombie("Obj_路障僵尸");
const RequiredTemplate bucket_zombie("Obj_铁桶僵尸");

/// Shows three looks that follow its health both ways, and bursts into four pieces when it has none.
class Breakable : public Actor, public DamageReceiver {
 protected:
  explicit Breakable(Name worn_slot) : worn_slot_(worn_slot) {}

  void describe(Profile& profile) const override {
    profile.state("stand", pace::idle).looping();
    profile.slot(worn_slot_, 3);
  }

  void 行动_动画更新() override {
    face_forward();
    Actor::行动_动画更新();
  }

  /// Called once, in its last frame.
  virtual void fall() { object().destroy(); }

 private:
  static constexpr int broken = 3;

  Template FIELD(掉落物_碎片1);
  Template FIELD(掉落物_碎片2);
  Template FIELD(掉落物_碎片3);
  Template FIELD(掉落物_碎片4);
  Clips FIELD(音效_受伤);
  Clips FIELD(音效_死亡);

  void 行动_生命值检测() override {
    Unit& self = unit();
    if (!self.dying()) show_health(self, {worn_slot_});
    if (self.alive() || std::exchange(self.生命值_临界状态, broken) == broken) return;
    if (!self.无尽创建) burst();
    fall();
  }

  void burst() {
    play_random(音效_死亡);
    burst_into(unit(), {掉落物_碎片1, 掉落物_碎片2, 掉落物_碎片3, 掉落物_碎片4});
  }

  void 事件响应_伤害(const Damage& hit) override {
    if (clangs(hit)) play_random(音效_受伤);
  }

  Name worn_slot_;
};

}  // namespace

/// Takes up a cell and draws the plants' fire. In a versus match it raises zombies instead.
class AI_墓碑ai final : public Breakable {
 public:
  AI_墓碑ai() : Breakable("墓碑") {}

 private:
  void 行动_动画更新() override {
    Breakable::行动_动画更新();
    const BattleState& level = battle_state();
    if (level.模式_PVP) return raise_the_dead(level);
    enlist(unit());
  }

  /// What rises in a wave. The fifth is a lull.
  static Template riser_of(int wave) {
    if (wave <= 2) return ordinary_zombie;
    if (wave <= 4) return cone_zombie;
    if (wave == 5) return {};
    return bucket_zombie;
  }

  void raise_the_dead(const BattleState& level) {
    float& waited = unit().PVP僵尸出现;
    if (waited < level.PVP僵尸波数_冷却上限) waited += battle_dt();
    if (waited < level.PVP僵尸波数_冷却上限) return;
    const Template riser = riser_of(level.PVP僵尸波数);
    if (!riser) return;
    unit().spawn_ally(riser, unit().position());
    waited = 0;
  }
};
REGISTER(AI_墓碑ai);

/// The zombie side's producer: it tosses out a brain whenever its interval is full.
class AI_脑子商贩ai final : public Breakable {
 public:
  AI_脑子商贩ai() : Breakable("商店") {}

 private:
  Template FIELD(物体_子弹);
  Clips FIELD(音效_攻击);

  void describe(Profile& profile) const override {
    Breakable::describe(profile);
    profile.state("attack", pace::attack).looping().sends("ATTACK").until("ATTACK_END");
  }

  void 行动_状态机() override {
    Unit& self = unit();
    if (!self.特征_无法攻击 && state() == "stand") 状态改变_攻击();
    if (!battle().游戏规则_植物不生产阳光) recharge();
    if (self.特征_无法攻击 && state() == "attack") set_state("stand");
  }

  void 状态改变_攻击() {
    if (charged() && !battle_state().沙盒模式) set_state("attack");
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK") return toss_brain();
    Breakable::响应_事件响应(event);
  }

  void toss_brain() {
    unit().攻击_间隔 = 0;
    play_random(音效_攻击);
    const Vec2 feet = unit().position();
    drop_pickup(物体_子弹,
                {.position = feet + Vec2{0, 1.2f}, .landing_y = feet.y, .size = size(), .scale = 1.2f * size()});
  }
};
REGISTER(AI_脑子商贩ai);

/// What a versus match is fought over. Its fall is a point against its side.
class AI_Z科技旗帜ai final : public Breakable {
 public:
  AI_Z科技旗帜ai() : Breakable("身体") {}

 private:
  void fall() override {
    ++(unit().判断_阵营 == 1 ? battle_state().分数 : battle_state().阵营2分数);
    Breakable::fall();
  }
};
REGISTER(AI_Z科技旗帜ai);

}  // namespace lawn
