#pragma once

// The blast family: plants that die to fire, and take their own side with them.

#include "core/camera_manager.h"
#include "core/effects.h"
#include "plants/producer.h"

namespace lawn {

struct Blast {
  float damage = 0;
  float radius = 4;
  Camp camp = Camp::own;  ///< In a versus match it is always the blaster's own.
};

/// Whether a blast reaches a unit, if that is in the blaster's row or next to it.
bool caught_in(const Blast& blast, const Unit& blaster, const Unit& other);
/// Hits the armour and the body of each unit caught, and thaws it.
void deal_death_blast(const Blast& blast, Unit& blaster);

/// Gives a kind of plant the family's end: a "death" animation in which it blows up.
template <class Kind>
class Blasting : public Kind, public DamageReceiver {
 public:
  Clips FIELD(音效_死亡);
  Template FIELD(物体_爆炸);

  void 事件响应_伤害(const Damage& hit) override {
    if (hit.kind.element == 火焰) this->unit().生命值_当前值 = 0;
  }

 protected:
  void describe(Profile& profile) const override {
    Kind::describe(profile);
    profile.state("death", pace::plain).sends("DEATH_ATTACK").sends("DEATH");
  }

  void 行动_生命值检测() override {
    if (!this->unit().alive()) this->set_state("death");
  }

  void 响应_事件响应(Name event) override {
    if (event == "DEATH_ATTACK") {
      boom();
      blow_up();
    }
    Kind::响应_事件响应(event);
  }

  /// The jolt, the bang and the fireball of a blast.
  void boom() const {
    shake_camera(0.2f);
    play_random(音效_死亡);
    Object* fireball = spawn_effect(物体_爆炸, this->unit().position() + Vec2{0, this->unit().判断_高度});
    if (fireball) fireball->local_scale = Vec2{this->facing(), 1} * this->size();
  }

  virtual void blow_up() = 0;
};

/// Makes a few large suns and then blows up. In experimental mode it can store them, for a greater blast.
class AI_燃爆向日葵ai final : public Blasting<Producer> {
 public:
  int FIELD(次数, 7);  ///< Suns left to make.
  bool 存储 = false;
  int 存储阳光 = 0;

  void start() override;

  /// The player's tap: it starts storing its sun, or stops and pays out.
  void toggle_storing();

 private:
  void describe(Profile& profile) const override;
  void 行动_状态机() override;
  void 行动_动画更新() override;
  void 响应_事件响应(Name event) override;
  float interval_rate() const override;
  void produce() override;
  void blow_up() override;
  void pay_out();
};

}  // namespace lawn
