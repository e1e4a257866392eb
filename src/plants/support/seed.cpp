/*
 * Runs seeds that turn into another unit. Once sprouts() allows it, a standing seed enters its
 * attack state, the ATTACK event calls the subclass's attack() to choose and spawn a unit on the
 * seed's spot, and ATTACK_END destroys the seed. The subclasses differ in where their candidates
 * come from, a card bar or a pool picked by wave, and sprout_from() draws one at random.
 */
#include "plants/support/seed.h"

#include <array>

#include "core/battle_state.h"
#include "core/card_data.h"
#include "engine/content/required_template.h"

namespace lawn {
namespace {

const RequiredTemplate brain("Obj_脑子");
const RequiredTemplate sunflower("Obj_向日葵");
const RequiredTemplate mystery_jar("Obj_罐子");

/// Becomes one of the cheap plants on its camp's card bar.
class AI_小种子ai final : public Seed {
  static constexpr int highest_price = 300;

  static bool is_ordinary_plant(const CardContents& card) {
    // Dereferenced untested, so the caller must first rule out cards without a record.
    const Unit& record = *card.record();
    return record.判断_占据格子 && record.种植判断_普通 && !record.种族_种子 && card.绿卡 && !card.无法使用;
  }

  void attack() override {
    play_random(音效_攻击);
    const BattleState& state = battle_state();
    if (!state.UI_卡牌框) return;
    std::vector<Template> pool;
    for (const CardContents* card : cards_under(state.bar(unit().判断_阵营))) {
      // A price of exactly 300 still qualifies.
      if (!card->record() || card->资源_价格 > highest_price) continue;
      if (is_ordinary_plant(*card)) pool.push_back(card->资源_单位);
      if (state.我是僵尸) pool.push_back(card->资源_单位);
    }
    sprout_from(pool);
  }
};
REGISTER(AI_小种子ai);

/// Lays out the lawn that the zombie player attacks: the wave's sunflowers first, then plants that grow fiercer with
/// the waves. Marked seeds hold a brain or a jar. It sprouts at once, and in a pause too.
class AI_小种子_无尽ai final : public Seed {
 public:
  Ref<Object> FIELD(本体);  ///< The pool of cards that it draws from.

 private:
  bool sprouts() const override { return unit().攻击_间隔 != unit().攻击_间隔上限; }

  void 行动_动画更新() override {
    Seed::行动_动画更新();
    const float modifier = state() == "attack" ? unit().属性修正_攻击速度 : unit().属性修正_移动速度;
    armature().set_time_scale(unit().属性修正_全局速度 * modifier * random_float(0.8f, 1.2f));
  }

  void attack() override {
    BattleState& state = battle_state();
    if (unit().积分萝卜 && state.无尽模式3) sprout(brain);
    if (unit().罐子) leave_jar();
    // Outside 无尽模式3 nothing but a jar can come out, and 积分萝卜 rules out a plant in either case.
    if (unit().积分萝卜 || !state.无尽模式3) return;

    // The counter lives in the battle state, so all these seeds share it. Equality still counts as
    // short: with 向日葵数 at 5, a counter of 5 gives one more sunflower and rises to 6, after which
    // seeds draw from the stage pool.
    const bool short_of_sunflowers = state.每波向日葵数 <= state.向日葵数;
    if (short_of_sunflowers) ++state.每波向日葵数;
    Unit* plant = short_of_sunflowers ? sprout(sunflower) : sprout_from(stage_plants());
    if (plant && unit().底座抹除) plant->底座抹除 = true;
  }

  Unit* sprout(Template kind) const { return unit().spawn_ally(kind, unit().position()); }

  void leave_jar() const {
    Unit* jar = sprout(mystery_jar);
    if (!jar) return;
    jar->判断_阵营 = 3;
    jar->判断_前进方向 *= -1;
  }

  std::vector<Template> stage_plants() {
    std::vector<Template> pool;
    if (battle_state().UI_随机_总选卡框) return pool;
    // Camp 1 looks up the pool for the current wave each time. Another camp draws from whatever 本体
    // already refers to.
    if (unit().判断_阵营 == 1) 本体 = stage_pool(find_endless_mode(3)->current_wave().get_or(0));
    for (const CardContents* card : cards_under(本体)) {
      if (card->record()) pool.push_back(card->资源_单位);
    }
    return pool;
  }

  static Ref<Object> stage_pool(int wave) {
    const BattleState& state = battle_state();
    const std::array<std::pair<int, Ref<Object>>, 8> pools_by_last_wave{{
        {2, state.UI_随机_总选卡框_一阶段},
        {6, state.UI_随机_总选卡框_一阶段1},
        {10, state.UI_随机_总选卡框_一阶段2},
        {15, state.UI_随机_总选卡框_二阶段},
        {30, state.UI_随机_总选卡框_二阶段1},
        {45, state.UI_随机_总选卡框_二阶段2},
        {60, state.UI_随机_总选卡框_三阶段},
        {80, state.UI_随机_总选卡框_四阶段},
    }};
    // The first bound not below the wave wins, so the entries must stay in ascending order. Wave
    // 12 passes 2, 6 and 10 and takes the pool for 15, while wave 81 passes them all and takes the
    // last stage.
    for (const auto& [last_wave, pool] : pools_by_last_wave) {
      if (wave <= last_wave) return pool;
    }
    return state.UI_随机_总选卡框_五阶段;
  }
};
REGISTER(AI_小种子_无尽ai);

}  // namespace

void Seed::describe(Profile& profile) const {
  Attacker::describe(profile);
  profile.scanning = Scanning::none;
  profile.state("attack", pace::attack).as(Role::attack).sends("ATTACK").sends("ATTACK_END").sorted_by(100);
}

void Seed::行动_生命值检测() {
  // A seed that is ready and free to attack skips the inherited health check.
  if (!ready() || unit().特征_无法攻击) Attacker::行动_生命值检测();
}

void Seed::行动_状态机() {
  face_forward();
  if (state() == "stand" && sprouts()) set_state("attack");
  fill_interval();
  if (state() == "attack") unit().判断_碰撞类型 = 无;
  give_up_banned_attack();
}

void Seed::响应_事件响应(Name event) {
  if (event == "ATTACK") attack();
  // Has to follow ATTACK, since attack() still reads the seed's own camp and position.
  if (event == "ATTACK_END") object().destroy();
}

Unit* Seed::sprout_from(const std::vector<Template>& pool) const {
  const Template* kind = random_item(pool);
  // Null when nothing was drawn, so a caller must test the result. The seed is destroyed at
  // ATTACK_END all the same.
  return kind ? unit().spawn_ally(*kind, unit().position()) : nullptr;
}

}  // namespace lawn
