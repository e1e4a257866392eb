// Every kind of plant against every kind of zombie.

#include <stdexcept>

#include "core/battle.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/platform/services.h"
#include "level/level_manager.h"
#include "level/run_save.h"
#include "tools/abuse/abuse.h"
#include "tools/abuse/soundness.h"
#include "tools/harness/hands.h"

namespace lawn {
namespace {

/// The backyard, with a picker that is quick to load and no line to lose at.
constexpr std::string_view arenas = R"(
base bare:
  with: {cards: [向日葵], slots: 1}
  children: {失败底线: {active: false}}
scene plain_arena: {extends: [backyard, bare]}
scene endless_arena: {extends: [backyard, endless, bare]}
scene roguelike_arena: {extends: [backyard, later_endless, bare], with: {mode: 6}}
)";

enum class Rules { plain, experimental, endless };
constexpr std::string_view rule_names[] = {"plain", "experimental", "endless"};
constexpr int rule_count = std::size(rule_names);

constexpr float land_lanes[] = {5, 2.5f, -5, -7.5f};
constexpr float water_lanes[] = {0, -2.5f};
constexpr int pairs_of_a_round = std::size(land_lanes);

constexpr float fight_seconds = 16;
constexpr float aftermath_seconds = 4;
constexpr int frames_between_looks = 6;
constexpr float speeds[] = {1, 2, 2, 3, 5};

struct Pair {
  Template plant;
  Template zombie;
};

/// One battle with a pair in each lane. After a while one side is struck down, and the other must come to rest or go
/// on.
class Fight {
 public:
  Fight(Content& content, Rules rules, Dice& dice) : dice_(dice), world_(content, store_, services_, dice.state()) {
    key::开关实验模式.set(rules == Rules::experimental ? 1 : 0);
    key::难度值.set(dice.integer(1, 6));
    key::开关困难模式.set(dice.one_in(3));
    key::开关特效.set(dice.one_in(3));
    if (rules != Rules::endless) {
      open("plain_arena");
      return;
    }
    const bool roguelike = dice.one_in(3);
    key::肉鸽_礼物.set(roguelike && dice.one_in(2));
    key::无尽_跳波数.set(1);
    find_endless_mode(roguelike ? roguelike_mode : 1)->current_wave().set(dice.among(std::array{1, 20, 150, 1200}));
    open(roguelike ? Name("roguelike_arena") : Name("endless_arena"));
  }

  void place(const Pair& pair, float lane, bool in_water) {
    const float x = -6 + 2.5f * static_cast<float>(dice_.integer(0, 4));
    if (in_water && pair.plant.get<Unit>()->sinks()) instantiate(find_template("Obj_睡莲"), {x, lane - 0.5f});
    instantiate<Unit>(pair.plant, {x, lane - 0.5f})->特性_使用咖啡豆 = !dice_.one_in(8);
    instantiate<Unit>(pair.zombie, {x + dice_.real(0.5f, 5), lane - 0.8f})->判断_前进方向 = -1;
  }

  void play() {
    const float first_half = dice_.real(0, fight_seconds);
    run(first_half);
    if (dice_.one_in(3)) change_scene();
    run(fight_seconds - first_half);
    require_finite_picture();

    strike_down(dice_.integer(1, 3));
    run(aftermath_seconds);
    // Whoever has been owing since before now gets the time to make good, or to be found stuck.
    for (float extra = 1; watch_.longest_wait() >= extra && !level().游戏结束; ++extra) run(1);
  }

 private:
  void open(Name scene) {
    if (!world_.load_scene_now(scene)) throw std::runtime_error("there is no scene " + scene.str());
    battle().游戏属性_白天 = dice_.one_in(2);
    wait_frames(1);
    level().UI_总选卡框->set_active(false);
    Data_刷怪器::GetMannger->开始();
  }

  /// Lets that much battle time pass, at changing speeds and with pauses.
  void run(float seconds) {
    while (seconds > 0 && !level().游戏结束) {
      if (dice_.one_in(6)) battle().游戏属性_游戏速度 = dice_.among(speeds);
      if (dice_.one_in(25)) pause();
      const float passing = frames_between_looks * battle_dt();
      for (int frame = 0; frame < frames_between_looks; ++frame) {
        wait_frames(1);
        watch_.glance();
      }
      require_finite_world();
      watch_.look(passing);
      seconds -= passing;
    }
  }

  void pause() {
    level().打开暂停菜单();
    wait_frames(dice_.integer(1, 15));
    level().打开暂停菜单();
  }

  /// Saves the lawn as it is, and goes on with it in a new scene.
  void change_scene() {
    const EndlessMode* mode = level().endless_mode();
    (mode ? RunSave::of(*mode) : scene_save).save();
    const bool restores_itself = mode;
    open(world_.scene_name());
    if (!restores_itself) scene_save.restore();
  }

  void strike_down(int camp) {
    for (Unit* unit : world_.find_all<Unit>()) {
      if (unit->判断_阵营 == camp)
        输出::输出_伤害(battle().object(), unit->object(), 1e5f, {钝伤, 物理, 直线弹药}, true);
    }
  }

  Dice& dice_;
  StuckWatch watch_;
  Store store_;
  ScriptedServices services_;
  World world_;
};

class AllFights final : public Abuse {
 public:
  AllFights() {
    content_.add_text("arenas.yaml", std::string(arenas));
    for (const Name path : Content::shipped().names("template")) {
      const Template kind = path.view().starts_with("Obj_") ? content_.find_template(path) : Template();
      if (const Unit* unit = kind.get<Unit>()) (unit->判断_阵营 == 1 ? plants_ : zombies_).push_back(kind);
    }
  }

  int rounds() const override { return rule_count * rounds_of_a_rule(); }

  std::string title(int round) const override {
    std::string title(rule_names[round % rule_count]);
    for (int lane = 0; lane < pairs_of_a_round; ++lane) {
      const Pair pair = pair_of(round, lane);
      title += fmt::format(", {} v {}", pair.plant.get<Unit>()->标签, pair.zombie.get<Unit>()->标签);
    }
    return title;
  }

  std::string summary() const override {
    return fmt::format("{} plants and {} zombies, {} pairs to a round", plants_.size(), zombies_.size(),
                       pairs_of_a_round);
  }

  void play(int round) override {
    Dice dice(round);
    Fight fight(content_, static_cast<Rules>(round % rule_count), dice);
    for (int lane = 0; lane < pairs_of_a_round; ++lane) fight.place(pair_of(round, lane), land_lanes[lane], false);
    for (const float lane : water_lanes) fight.place({dice.among(plants_), dice.among(zombies_)}, lane, true);
    fight.play();
    if (!content_.faults().empty()) throw std::runtime_error(content_.faults().front().message());
  }

 private:
  int rounds_of_a_rule() const {
    return static_cast<int>(plants_.size() * zombies_.size() + pairs_of_a_round - 1) / pairs_of_a_round;
  }

  /// The pairs are counted along diagonals, so that a few rounds already meet every kind.
  Pair pair_of(int round, int lane) const {
    const std::size_t number = round / rule_count * pairs_of_a_round + lane;
    const std::size_t plant = number % plants_.size();
    return {plants_[plant], zombies_[(number / plants_.size() + plant) % zombies_.size()]};
  }

  Content content_{"", &Content::shipped()};
  std::vector<Template> plants_;
  std::vector<Template> zombies_;  ///< With the jars and all else that is no plant.
};

}  // namespace

std::unique_ptr<Abuse> all_fights() { return std::make_unique<AllFights>(); }

}  // namespace lawn
