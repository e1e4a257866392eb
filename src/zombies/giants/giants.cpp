// The giants, who do not bite but flatten.

#include "core/camera_manager.h"
#include "core/effects.h"
#include "core/hit.h"
#include "core/keys.h"
#include "core/projectile.h"
#include "core/roles.h"
#include "zombies/zombie.h"

namespace lawn {
namespace {

/// Crushes whatever is rooted where its blow lands. Its head shows its wounds, and is the only thing that it loses.
class Giant : public Striker {
 protected:
  Clips FIELD(音效_咆哮);

  Anatomy anatomy() const override { return scarred_brute(3.4f); }

  virtual void greet_target() { play_random(音效_咆哮); }
  /// The noise and the show of a blow, of a step and of its fall.
  virtual void land_blow() { thud(0.2f, 音效_攻击); }
  virtual void land_step() { thud(0.075f, 音效_脚步); }
  virtual void land_corpse() { thud(0.2f, 音效_倒地); }

 private:
  Clips FIELD(音效_碾碎);
  Clips FIELD(音效_脚步);

  static void thud(float shake, const Clips& clips) {
    shake_camera(shake);
    play_random(clips);
  }

  void drop(const Piece& piece) override {
    shed(unit(), this->*piece.part, {.height = piece.from.height, .forward = 0.75f * size()});
  }

  bool 判断_目标判断(const Unit& data) const override { return passes(unit(), data, within_crush); }

  /// Whether a blow at the target also comes down on this unit.
  bool 判断_目标判断_范围(const Unit& data) const {
    return &data != target() && data.判断_占据格子 &&
           passes(unit(), data,
                  {.heights = heights::upright_or_prone,
                   .side = Side::any,
                   .measure = Measure::to_edge,
                   .reach = 0.5f * reach_of(unit()),
                   .from = target()->position()});
  }

  void 状态改变_攻击() override {
    Striker::状态改变_攻击();
    if (target()) greet_target();
  }

  void 响应_事件响应(Name event) override {
    if (event == "B") return land_step();
    if (event == "DEATH_SOUND") return land_corpse();
    if (event == "ATTACK" && has_head()) land_blow();
    Striker::响应_事件响应(event);
    if (event == "WALK0") 移动速率 = 0;
    if (event == "WALK2") 移动速率 = 0.5f;
  }

  void strike() override {
    smash(*target(), 常规近战);
    for (Unit& other : gather_row(row())) {
      if (判断_目标判断_范围(other)) smash(other, 范围伤害);
    }
  }

  void smash(Unit& victim, 伤害_弹药类型 if_not_crushed) {
    const bool crushed = victim.判断_占据格子 && !victim.特性_免疫碾压秒杀 && !victim.状态_免疫碾压秒杀;
    if (crushed) {
      victim.生命值_当前值 = 0;
      play_random(音效_碾碎);
    }
    hit(object(), victim, {.damage = modified_damage(), .kind = {钝伤, 物理, crushed ? 范围伤害 : if_not_crushed}});
  }
};

}  // namespace

class AI_普通巨尸ai final : public Giant {};
REGISTER(AI_普通巨尸ai);

/// Reels back when it is first worn down, and returns larger and in a rage that never ends.
class AI_铜人巨尸ai final : public Giant {
  static constexpr int worn = 1;
  static constexpr float for_ever = 10000;

  bool 后撤 = false;

  void greet_target() override {}

  void 行动_生命值检测() override {
    Giant::行动_生命值检测();
    if (tier() == worn && !std::exchange(后撤, true)) fly_into_rage();
  }

  void fly_into_rage() {
    Unit& self = unit();
    self.状态_一次性击退 = 10;
    self.状态_眩晕 = 1.5f;
    set_state("stand");
    self.属性修正_尺寸 += 0.15f;
    self.攻击_范围 += 0.75f;
    self.攻击_伤害值 += 800;  // Only until the record next rebuilds its damage.
    self.状态_橄榄球巨尸狂暴 = for_ever;
    play_random(音效_咆哮);
  }
};
REGISTER(AI_铜人巨尸ai);

/// Charges for some seconds when its helmet comes off.
class AI_橄榄球巨尸ai final : public Giant, public DamageReceiver {
  Template FIELD(掉落物_头盔);
  Clips FIELD(音效_头盔);

  void describe(Profile& profile) const override {
    Giant::describe(profile);
    profile.state("walk", pace::walk.between(0.7f, 0.9f)).as(Role::walk).looping();
  }

  Anatomy anatomy() const override {
    Anatomy body = Giant::anatomy();
    body.armour = "头盔";
    body.armour_goes_with_head = true;
    return body;
  }

  void lose_armour() override {
    break_off(掉落物_头盔, {.height = 3.8f});
    if (!unit().无尽创建) unit().状态_橄榄球巨尸狂暴 = static_cast<float>(10 - 3 * experimental_value());
  }

  void 事件响应_伤害(const Damage& hit) override { clang_on_armour(hit, 音效_头盔); }
};
REGISTER(AI_橄榄球巨尸ai);

/// Wades, and in the water sends a wave down its row with each blow.
class AI_深海巨尸ai final : public Giant, public ShotSource {
  Template FIELD(物体_子弹);
  Clips FIELD(音效_水花);

  Template shot_template() const override { return 物体_子弹; }

  void describe(Profile& profile) const override {
    Giant::describe(profile);
    profile.slot("水花", 1);
  }

  void 行动_动画更新() override {
    Giant::行动_动画更新();
    armature().set_display("水花", unit().判断_在水中 ? 0 : -1);
  }

  void land_blow() override {
    if (!unit().判断_在水中) return Giant::land_blow();
    launch(unit(), 物体_子弹, {.damage = 0.2f * modified_damage(), .speed = 9, .height = 0, .lifetime = 1});
    spray(1.5f, 1);
  }

  void land_step() override {
    if (!unit().判断_在水中) return Giant::land_step();
    spray(0.25f, 0.75f);
  }

  void land_corpse() override {
    if (!unit().判断_在水中) return Giant::land_corpse();
    if (spray(0, 1.5f)) object().destroy();
  }

  /// Null in a scene that has no spray to show.
  Object* spray(float ahead, float scale) {
    play_random(音效_水花);
    return spawn_effect(battle().特效_水花, unit().position() + Vec2{ahead * facing(), -0.25f}, scale * size());
  }
};
REGISTER(AI_深海巨尸ai);

}  // namespace lawn
