/*
 * Two mushrooms that sleep by day. One reacts to being bitten, bringing the biter over to its own
 * camp before it destroys itself. The other runs a production interval and a growth clock side by
 * side, and its growth count decides what a sun is worth.
 */
#include <array>

#include "plants/growth.h"
#include "plants/producer.h"

namespace lawn {
namespace {

/// Awake, it wins over the first who bites it, and is used up.
class AI_魅惑菇ai final : public Plant, public DamageReceiver {
 public:
  Clips FIELD(音效_魅惑);
  Clips FIELD(音效_攻击);

  void 事件响应_伤害(const Damage& hit) override {
    if (state() != "stand" || 魅惑 || hit.kind.ammo != 啃食近战) return;
    Unit* biter = hit.攻击者.get<Unit>();
    if (!biter || biter->特性_免疫食物中毒) return;
    play_random(音效_攻击);
    play_random(音效_魅惑);
    输出::输出_状态(hit.攻击者, "魅惑", 1);
    // Set before the destroy, as an object lingers until the frame ends and a second bite in that
    // time must not charm another.
    魅惑 = true;
    biter->判断_阵营 = unit().判断_阵营;
    biter->判断_前进方向 = unit().判断_前进方向;
    object().destroy();
  }

 private:
  void describe(Profile& profile) const override {
    Plant::describe(profile);
    sleeps_by_day(profile);
  }

  bool 魅惑 = false;
};
REGISTER(AI_魅惑菇ai);

/// Makes small suns, and larger ones after each of its two growths ("cz").
class AI_阳光菇ai final : public Producer, public Growth {
  static constexpr std::array<int, most_growths + 1> sun_by_stage{15, 25, 50};

  void describe(Profile& profile) const override {
    Producer::describe(profile);
    sleeps_by_day(profile);
    declare_growth(profile);
  }

  void 行动_状态机() override {
    face_forward();
    consider_attack();
    // Neither clock advances in sleep or where plants make no sun, so such time earns no growth
    // either.
    if (!battle().游戏规则_植物不生产阳光 && state() != "sj") {
      fill_interval();
      ripen(move_dt());
    }
    grow_when_due(unit());
    give_up_banned_attack();
  }

  void 响应_事件响应(Name event) override {
    grows_on(event, unit());
    Producer::响应_事件响应(event);
  }

  // 成长层数 indexes the table unchecked, so it must stay within 0 to most_growths. After one growth a
  // sun is worth 25.
  void produce() override { give_sun({.value = sun_by_stage[成长层数], .scale = 0.75f, .offset = {0, 0.4f * size()}}); }
};
REGISTER(AI_阳光菇ai);

}  // namespace
}  // namespace lawn
