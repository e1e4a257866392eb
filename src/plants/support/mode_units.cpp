// Units that serve one game mode, and not the defence.

#include "core/battle_state.h"
#include "core/card_data.h"
#include "core/effects.h"
#include "core/pickup.h"
#include "engine/content/required_template.h"
#include "plants/support/bait.h"
#include "plants/support/seed.h"
#include "plants/support/wall.h"

namespace lawn {
namespace {

const RequiredTemplate random_magician("Obj_随机_魔术师僵尸");
const RequiredTemplate ordinary_sun("Qz_阳光");
const RequiredTemplate cherry_bomb("Obj_樱桃炸弹");

/// Holds a zombie, a large sun or a dud of a bomb, and lets it out when it breaks.
class AI_罐子ai final : public Wall {
 public:
  Clips FIELD(音效_破碎);
  Template FIELD(特效_破碎);

  void start() override {
    种类 = random_int(zombie, bomb + 1);
    Wall::start();
  }

 private:
  // The values of `种类`.
  static constexpr int zombie = 1, sun = 2, bomb = 3;

  void describe(Profile& profile) const override {
    Wall::describe(profile);
    profile.slot("图标", 3);
  }

  void show_condition() override {
    if (种类 != bomb) armature().set_display("图标", 种类 == zombie ? 2 : 1);
  }

  void 行动_生命值检测() override {
    Wall::行动_生命值检测();
    if (unit().alive() || broken_) return;
    broken_ = true;
    if (种类 == zombie) release_zombie();
    if (种类 == sun) release_sun();
    if (种类 == bomb) release_bomb();
    play_random(音效_破碎);
    spawn_effect(特效_破碎, unit().position(), size());
  }

  /// A magician with no health, whose last trick leaves a random zombie in his place.
  void release_zombie() const {
    Unit* magician = unit().spawn_ally(random_magician, unit().position());
    if (!magician) return;
    magician->判断_阵营 = 2;
    magician->生命值_当前值 = 0;
  }

  void release_sun() const {
    if (battle_state().沙盒模式) return;
    const Vec2 at = unit().position();
    drop_pickup(ordinary_sun,
                {.position = at, .value = 150, .camp = 1, .landing_y = at.y, .size = size(), .scale = 1.75f * size()});
  }

  void release_bomb() const {
    Unit* cherry = unit().spawn_ally(cherry_bomb, unit().position());
    if (!cherry) return;
    cherry->判断_阵营 = 4;  // Everybody's enemy.
    cherry->攻击_伤害值 = static_cast<float>(random_int(-2, 2));
  }

  int 种类 = 0;
  bool broken_ = false;
};
REGISTER(AI_罐子ai);

/// Becomes anything in the level's pool that takes up a cell.
class AI_随机_小种子ai final : public Seed {
  void attack() override {
    play_random(音效_攻击);
    const BattleState& state = battle_state();
    if (!state.UI_随机_总选卡框) return;
    std::vector<Template> pool;
    for (const CardContents* card : cards_under(unit().判断_阵营 == 1 ? state.UI_随机_总选卡框 : state.UI_卡牌框2)) {
      if (card->record() && card->record()->判断_占据格子) pool.push_back(card->资源_单位);
    }
    sprout_from(pool);
  }
};
REGISTER(AI_随机_小种子ai);

/// What the zombie player is after. Its record scores it when it is gone.
class AI_脑子ai final : public Windfall {};
REGISTER(AI_脑子ai);

}  // namespace
}  // namespace lawn
