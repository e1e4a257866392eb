// Plants that eat, and one that drops in to help.

#include <algorithm>
#include <array>

#include "plants/melee/brawler.h"

namespace lawn {
namespace {

/// Swallows an enemy whole and then chews on it for a long time. What it cannot swallow it bites.
class AI_大嘴花ai final : public Brawler {
 public:
  Clips FIELD(音效_咀嚼);
  Clips FIELD(音效_吞噬);

 private:
  /// By the size of the meal. Anything larger does not fit.
  static constexpr std::array chewing_seconds{6.0f, 12.0f, 30.0f};

  void describe(Profile& profile) const override {
    Brawler::describe(profile);
    attack_state(profile, "attack").sends("ATTACK").sends("ATTACK_TS");
    profile.state("jj", pace::attack).looping();
    profile.state("jj_end", pace::attack).until("JJ_END");
  }
  bool ends_only_attacks() const override { return true; }

  /// Its interval is only ever short of full by what it has left to chew.
  void start() override {
    unit().攻击_间隔 = std::max(unit().攻击_间隔, unit().攻击_间隔上限);
    Brawler::start();
  }

  void 行动_目标集判断() override {
    if (ready()) Brawler::行动_目标集判断();
  }

  void 行动_状态机() override {
    drop_invalid_target();
    face_forward();
    consider_attack();
    if (state() == "jj") {
      if (ready()) set_state("jj_end");
      fill_interval();
    }
    give_up_banned_attack();
    if (state() == "stand" && !ready()) set_state("jj");  // It was interrupted with its mouth full.
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK_TS" && !ready()) set_state("jj");
    if (event == "ATTACK_SOUND") play_random(音效_攻击);
    if (event == "TS_SOUND") play_random(音效_吞噬);
    if (event == "JJ_SOUND") play_random(音效_咀嚼);
    Brawler::响应_事件响应(event);
  }

  void attack() override {
    Unit* prey = target();
    if (!prey) return;
    const auto bulk = static_cast<std::size_t>(prey->判断_体型);
    if (prey->dying() || prey->特性_免疫负面效果 || bulk >= chewing_seconds.size()) return strike(*prey, bite_kind);
    unit().攻击_间隔 = unit().攻击_间隔上限 - chewing_seconds[bulk];
    prey->object().destroy();
  }
};
REGISTER(AI_大嘴花ai);

/// Drops in, in the place of a plant that it has rescued, and shocks what stands in front of it.
class AI_急救萝卜ai final : public Brawler {
 public:
  Clips FIELD(音效_落地);

 private:
  void describe(Profile& profile) const override {
    Brawler::describe(profile);
    makes_an_entrance(profile);
  }

  TargetTest area() const override {
    return {.health = Health::above_critical, .side = Side::ahead_or_touching, .measure = Measure::to_edge};
  }

  void 行动_目标集判断() override { look_for_nearer(Pick::first); }

  void 响应_事件响应(Name event) override {
    if (event == "REDY") play_random(音效_落地);
    Brawler::响应_事件响应(event);
  }

  void attack() override {
    reset_interval();
    play_random(音效_攻击);
    // Its damage modifier counts twice.
    if (Unit* victim = target()) strike(*victim, {元素, 能量, 常规近战}, unit().属性修正_伤害值);
  }
};
REGISTER(AI_急救萝卜ai);

/// Slowly eats the gravestone that it sits on, which brings down all the enemy's gravestones in its row.
class AI_墓碑吞噬者ai final : public Plant {
 public:
  Clips FIELD(音效_攻击);
  float FIELD(检测时间);  ///< Since it last made sure that there is something to eat.

 private:
  void describe(Profile& profile) const override {
    profile.state("stand", pace::idle.times(0.3f)).sends("ATTACK");
    profile.sorting_offset = 10;
  }

  bool 判断_目标判断(const Unit& data) const override {
    return data.标签 == "墓碑" && data.alive() && data.判断_阵营 != unit().判断_阵营 && data.判断_行 == row();
  }

  void 行动_动画更新() override {
    Plant::行动_动画更新();
    if (检测时间 > 0.5f) {
      检测时间 = 0;
      if (!gather_row(row()).find([this](const Unit& other) { return 判断_目标判断(other); })) object().destroy();
    }
    检测时间 += battle_dt();
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK") devour();
    Plant::响应_事件响应(event);
  }

  void devour() {
    play_random(音效_攻击);
    for (Unit& grave : gather_row(row())) {
      if (!判断_目标判断(grave)) continue;
      grave.生命值_当前值 = 0;
      object().destroy();
    }
  }
};
REGISTER(AI_墓碑吞噬者ai);

}  // namespace
}  // namespace lawn
