#include <algorithm>
#include <array>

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
class AI_阳光菇ai final : public Producer {
 public:
  Clips FIELD(音效_长大);

  void start() override {
    成长体型 = size() * growth;
    Producer::start();
  }

 private:
  static constexpr std::array sun_by_stage{15, 25, 50};
  static constexpr int last_stage = 2;
  static constexpr float seconds_to_grow = 180;
  static constexpr float growth = 1.3f;

  void describe(Profile& profile) const override {
    Producer::describe(profile);
    sleeps_by_day(profile);
    profile.state("cz", pace::idle).sends("CZ").until("CZ_END");
  }

  void 行动_状态机() override {
    face_forward();
    consider_attack();
    if (!battle().游戏规则_植物不生产阳光 && state() != "sj") {
      fill_interval();
      if (成长时间 > 0) 成长时间 -= move_dt();
    }
    if (state() == "stand") {
      if (成长层数 < last_stage && 成长时间 <= 0) set_state("cz");
    } else if (state() == "cz") {
      if (开始成长 && size() < 成长体型) unit().属性修正_尺寸 = std::min(size() + 2 * battle_dt(), 成长体型);
    } else {
      give_up_banned_attack();
    }
  }

  void 响应_事件响应(Name event) override {
    if (event == "CZ") grow();
    if (event == "CZ_END") unit().判断_碰撞类型 = 地面;
    Producer::响应_事件响应(event);
  }

  void grow() {
    play_random(音效_长大);
    成长时间 = seconds_to_grow;
    成长层数 = std::min(成长层数 + 1, last_stage);
    开始成长 = true;
    成长体型 = size() * growth;
  }

  void produce() override { give_sun({.value = sun_by_stage[成长层数], .scale = 0.75f, .offset = {0, 0.4f * size()}}); }

  int 成长层数 = 0;
  float 成长体型 = 0;  ///< The size that a growth ends at.
  bool 开始成长 = false;
  float 成长时间 = seconds_to_grow;  ///< Waking seconds until the next growth.
};
REGISTER(AI_阳光菇ai);

}  // namespace
}  // namespace lawn
