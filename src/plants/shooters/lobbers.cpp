#include "core/planting_hooks.h"
#include "plants/shooter.h"
#include "projectiles/small_lobs.h"

namespace lawn {
namespace {

// These differ only in what they throw. The frost melon and the devil melon carry the melon's class.

class AI_西瓜投手ai final : public Lobber {};
REGISTER(AI_西瓜投手ai);

class AI_星瓜投手ai final : public Lobber {};
REGISTER(AI_星瓜投手ai);

class AI_榴莲投手ai final : public Lobber {};
REGISTER(AI_榴莲投手ai);

class AI_豌豆迫击炮ai final : public Lobber {};
REGISTER(AI_豌豆迫击炮ai);

/// Throws eggs, and far when it has lost its target.
class AI_鸡草ai final : public Lobber {
  void attack() override {
    discharge(lob_jitter);
    lob({.blind_aim = 20, .offset = {0.1f, 0}});
  }
};
REGISTER(AI_鸡草ai);

/// Throws a kernel or, one time in four, butter. The ladle shows which while it winds up.
class AI_玉米投手ai final : public Lobber {
  Template FIELD(物体_大子弹);
  bool 是否大子弹 = false;

  Template big_shot_template() const override { return 物体_大子弹; }

  void describe(Profile& profile) const override {
    Lobber::describe(profile);
    profile.slot("子弹", 2);
  }

  void 状态改变_攻击() override {
    if (!attack_due()) return;
    restart_state("attack");
    是否大子弹 = random_int(0, 4) == 1;
    armature().set_display("子弹", 是否大子弹 ? 1 : 0);
  }

  void attack() override {
    discharge(lob_jitter);
    lob(是否大子弹 ? Toss{.kind = 物体_大子弹, .damage = modified_damage() + 15} : Toss{});
    armature().set_display("子弹", -1);
  }
};
REGISTER(AI_玉米投手ai);

/// Covers three rows with three scattered shells, of the kind that the pitcher it was planted on threw.
class AI_西瓜迫击炮ai final : public Lobber, public PitcherMortar {
  Ref<SpriteRenderer> FIELD(图标);  ///< Shows the loaded shell.
  Name FIELD(子弹名字);             ///< The tag of the pitcher whose shell it is.
  float icon_rest_y_ = 0;

  void wake() override {
    Lobber::wake();
    if (图标) icon_rest_y_ = 图标->object().local_position.y;
  }

  Name ammunition() const override { return 子弹名字; }

  void load_ammunition(Name pitcher) override {
    子弹名字 = pitcher;
    物体_子弹 = find_template(Name("QZ_子弹_") + pitcher.view());
    if (const auto* shell = 物体_子弹.get<Data_子弹主属性>(); shell && 图标) 图标->sprite = shell->图标;
  }

  bool 判断_目标判断(const Unit& data) const override {
    return passes(unit(), data, {.heights = heights::upright_or_flying, .rows = 1});
  }

  void 行动_目标集判断() override {
    if (ready() && row() != 0) scan_for_target(gather_three_rows(row()), Pick::nearest_obstacles_last);
  }

  void 行动_层更新() override {
    Lobber::行动_层更新();
    if (!图标) return;
    图标->order = drawing_order() - 1;
    图标->object().local_position.y = icon_rest_y_ + unit().判断_高度;  // It rises with the mortar onto a lily pad.
  }

  void attack() override {
    discharge(lob_jitter);
    for (int shell = 0; shell < 3; ++shell) throw_shell_near(target() ? *target() : unit());
  }

  void throw_shell_near(const Unit& base) const {
    const int rows_up = stray_from(base.判断_行);
    const Vec2 aim = base.position() + Vec2{random_float(-3, 3), rows_up > 0 ? 3 : 2.5f * static_cast<float>(rows_up)};
    Data_子弹主属性* shell = lob({.height = 2.4f, .aim_x = aim.x});
    if (!shell) return;
    shell->判断_行 = base.判断_行 - rows_up;
    if (shell->移动_移动速度 > 0) {
      shell->移动_方向.y = shell->判断_速度倍率 * (aim.y - unit().position().y) / shell->移动_移动速度;
    }
  }

  /// One row up (1), one row down (-1) or neither, but never off the lawn.
  static int stray_from(int from_row) {
    const int rows_up = random_int(-1, 2);
    const int landing_row = from_row - rows_up;
    return (rows_up > 0 ? landing_row > 0 : landing_row <= battle().最大行数) ? rows_up : 0;
  }
};
REGISTER(AI_西瓜迫击炮ai);

/// Tosses a younger brother to a melee plant ahead of it, to cheer that plant on.
class AI_小弟芽ai final : public Shooter {
  std::vector<Sprite> FIELD(图像);  ///< The brothers.

  bool 判断_目标判断(const Unit& data) const override {
    const bool needs_cheering = data.状态_小弟芽BUFF <= 2 && data.种植判断_普通 && data.判断_近战;
    return needs_cheering && passes(unit(), data, {.camp = Camp::own, .heights = heights::any});
  }

  void attack() override {
    discharge(0.1f);
    const Data_子弹主属性* thrown = lob({.rise = 15, .blind_aim = 2, .scale = 1.3f});
    const auto* sprout = thrown ? thrown->object().get<BAI_小弟芽子弹ai>() : nullptr;
    if (const Sprite* brother = random_item(图像); brother && sprout) sprout->图像->sprite = *brother;
  }
};
REGISTER(AI_小弟芽ai);

}  // namespace
}  // namespace lawn
