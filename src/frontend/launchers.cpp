/*
 * Maps the names of button operations to battle scenes and levels through one table. add_launchers
 * makes an operation of each row, and a press runs launch, which stores the level and loads the
 * scene. launch_of reads the same table without starting anything, so that a caller can learn
 * where a button leads.
 */
#include "frontend/launchers.h"

#include "core/keys.h"
#include "frontend/menu.h"
#include "level/optional_widgets.h"

namespace lawn {
namespace {

struct Launcher {
  Name operation;
  Name scene;
  std::string_view fixed_level;  ///< If there is none, the button's argument names the level.
  bool spends_attempt = false;

  // A fixed level wins over the argument: 切换种子_前院白天 gives 种子关卡 whatever its button passes, while
  // 切换关卡_前院白天 gives the level that its button names.
  std::string level(std::string_view argument) const {
    return std::string(fixed_level.empty() ? argument : fixed_level);
  }
};

// Operation names must be unique, because launch_of stops at the first match.
constexpr Launcher launchers[] = {
    {"切换关卡_前院白天", "场景_关卡_前院白天"},
    {"切换关卡_前院黑夜", "场景_关卡_前院黑夜"},
    {"切换关卡_桥下白天", "场景_关卡_桥下白天"},
    {"切换关卡_后院白天", "场景_关卡_后院白天"},
    {"切换关卡_后院黑夜", "场景_关卡_后院黑夜"},
    {"切换关卡_郊外白天", "场景_关卡_郊外白天"},
    {"切换关卡_郊外黑夜", "场景_关卡_郊外黑夜"},
    {"切换关卡_最终之战", "场景_关卡_最终之战"},
    {"切换关卡_僵王复仇", "场景_关卡_僵王复仇"},
    {"切换关卡_高手如云", "场景_关卡_高手如云"},
    {"切换关卡_挑战_黄金时间", "场景_挑战_黄金时间"},
    {"切换关卡_挑战_病毒性扩散", "场景_挑战_病毒性扩散"},
    {"切换关卡_挑战_蘑菇派对", "场景_挑战_蘑菇派对"},
    {"切换关卡_挑战_西天取经", "场景_挑战_西天取经"},
    {"切换关卡_挑战_冰天雪地", "场景_挑战_冰天雪地"},
    {"切换关卡_挑战_我是僵尸", "场景_挑战_我是僵尸"},
    {"切换关卡_挑战_随机大作战", "场景_挑战_随机大作战"},
    {"切换关卡_挑战_百变史莱姆", "场景_挑战_百变史莱姆"},
    {"切换关卡_挑战_萝卜坑", "场景_挑战_萝卜坑"},
    {"切换关卡_挑战_砸罐子", "场景_挑战_砸罐子"},
    {"切换关卡_挑战_地刺之战", "场景_挑战_地刺之战"},
    {"切换关卡_挑战_铁器时代", "场景_挑战_铁器时代"},
    {"切换关卡_挑战_探云手", "场景_挑战_探云手"},
    {"切换关卡_挑战_坚果保龄球", "场景_挑战_坚果保龄球"},
    {"切换关卡_挑战_隐匿食脑者", "场景_挑战_隐匿食脑者"},
    {"切换关卡_挑战_黑暗雷雨天", "场景_挑战_黑暗雷雨天"},
    {"切换关卡_挑战_新手教程", "场景_新手教程地图"},
    {"切换种子_前院白天", "场景_种子_前院白天", "种子关卡"},
    {"切换关卡_郊外黑夜本末倒置", "场景_关卡_郊外黑夜本末倒置", "僵王复仇"},
    {.operation = "切换关卡_竞赛关卡", .scene = "场景_赛季关卡", .spends_attempt = true},
};

void launch(const Launcher& launcher, std::string_view argument) {
  const int attempts = key::挑战次数.get();
  // A limited launcher needs a count from 1 to season_attempts. With 0 or 6 it returns before the
  // level key or the scene is touched.
  if (launcher.spends_attempt && (attempts <= 0 || attempts > season_attempts)) return;
  key::关卡.set(launcher.level(argument));
  // The attempt is spent only once load_scene has succeeded, so a failed load leaves the count as
  // it was: 5 becomes 4 on success and stays 5 otherwise. The level key keeps its new value either
  // way.
  if (!world().load_scene(launcher.scene) || !launcher.spends_attempt) return;
  key::挑战次数.add(-1);
  ensure_player_id();
}

/// Forgets the level, so that a scene that is entered without a launcher plays none.
class Data_关卡界面初始化 final : public Component {
  void start() override { key::关卡.erase(); }
};
REGISTER(Data_关卡界面初始化);

/// Says on its object's text how often the competition may still be entered.
class AttemptsLabel final : public Component {
  void start() override { set_text(object().get<Text>(), "挑战次数:" + std::to_string(key::挑战次数.get())); }
};
REGISTER(AttemptsLabel);

}  // namespace

// Gives nothing for calls outside the table, 切换场景 among them, as that one names a scene and no
// level.
std::optional<Launch> launch_of(const Call& call) {
  const Launcher* launcher = std::ranges::find(launchers, call.call, &Launcher::operation);
  if (launcher == std::end(launchers)) return std::nullopt;
  return Launch{launcher->scene, launcher->level(call.argument.view())};
}

void add_launchers(Operations& operations) {
  operations.add_scene("切换场景", [](Name scene) { world().load_scene(scene); });
  for (const Launcher& launcher : launchers) {
    // Holding the row by reference is sound because the table lasts as long as the program.
    operations.add_text(launcher.operation, [&launcher](const std::string& level) { launch(launcher, level); });
  }
}

}  // namespace lawn
