// The star melon breaks into a flat shard, a flat shard into a falling one, and a falling shard that hits a survivor
// into a stronger flat one.

#include "projectiles/lob.h"

namespace lawn {
namespace {

/// A link of the chain. It breaks when its death has played, so one that only runs out of time ends the chain.
class StarLob : public Lob {
 protected:
  struct Shard {
    float damage = 90;
    float hits = 1;
    bool mirrored = true;
  };

  using Lob::Lob;

  static Style shard_style(int splash_rows) {
    return {.look = {.flight = "zd1_stand", .death = "zd1_death"},
            .hit = {刺穿, 魔法, 投掷弹药},
            .splash = {刺穿, 物理, 范围伤害},
            .splash_rows = splash_rows};
  }

  virtual void break_up() = 0;

  /// The direction is neither of unit length nor mirrored, so shards scatter at all speeds, mostly up and to the right.
  void cast(Template kind, const Shard& shard) const {
    const float facing = shot().判断_当前方向;
    auto* next = launch(shot(), kind,
                        {.damage = shard.damage,
                         .direction = Vec2{random_float(-2, 4), random_float(-2, 4)},
                         .speed = 11,
                         .height = 1.2f,
                         .hits = shard.hits,
                         .lifetime = 3,
                         .scale = Vec2{shard.mirrored ? facing : 1, 1}});
    if (next) next->判断_当前方向 = facing;
  }

 private:
  void 响应_事件响应(Name event) override {
    if (event == look().end_event) break_up();
    Lob::响应_事件响应(event);
  }
};

class BAI_星瓜投手子弹ai final : public StarLob {
 public:
  Template FIELD(溅射子弹);

 private:
  void break_up() override { cast(溅射子弹, {.hits = 10}); }
};
REGISTER(BAI_星瓜投手子弹ai);

/// The flat shard, which keeps its height.
class BAI_星瓜投手子弹溅射ai final : public StarLob {
 public:
  Template FIELD(溅射子弹1);

  BAI_星瓜投手子弹溅射ai() : StarLob(shard_style(5)) {}

 private:
  void fly() override {
    watch_target();
    roll_on();
  }

  void break_up() override { cast(溅射子弹1, {.mirrored = false}); }
};
REGISTER(BAI_星瓜投手子弹溅射ai);

/// The falling shard. It marks its victim, who cannot carry a chain on again for three seconds.
class BAI_星瓜投手子弹溅射1ai final : public StarLob {
 public:
  Template FIELD(溅射子弹);

  BAI_星瓜投手子弹溅射1ai() : StarLob(shard_style(1)) {}

 private:
  void break_up() override {
    Unit* victim = target();
    if (!victim || !victim->alive() || victim->状态_星星标记 > 0) return;
    cast(溅射子弹, {.damage = 160});
    victim->状态_星星标记 = 3;
  }
};
REGISTER(BAI_星瓜投手子弹溅射1ai);

}  // namespace
}  // namespace lawn
