// Random taps, drags, keys, text and window sizes, on every scene.

#include "core/battle.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/platform/services.h"
#include "engine/render/camera.h"
#include "frontend/launchers.h"
#include "level/level_manager.h"
#include "tools/abuse/abuse.h"
#include "tools/abuse/soundness.h"
#include "tools/harness/hands.h"

namespace lawn {
namespace {

constexpr int full_rounds = 500;
constexpr int inputs_of_a_round = 2000;
// A check walks all objects and draws a whole picture, so it runs once for this many inputs, about
// 80 times in a round of 2000.
constexpr int inputs_between_checks = 25;
/// How long it may stay in the other scenes that its taps lead to.
constexpr int inputs_of_an_outing = 40;
/// A sandbox does what it is told, however slow that makes it.
constexpr std::size_t most_objects = 6000;

// Keys of the store that vary_store sets to 0, 1 or 2 before a scene loads.
constexpr Name switches[] = {
    "开关特效",        "开关实验模式",      "特殊效果开关",  "开关困难模式",  "开关存档",        "开关暂停优化",
    "开关无尽调整",    "开关奇特服饰",      "开关调试",      "开关BUFF保存",  "开关作弊_无价格", "开关作弊_蘑菇秒醒",
    "开关作弊_无冷却", "开关作弊_紫卡可种", "解锁沙盒",      "解锁种子模式",  "解锁我是僵尸",    "存档功能开启",
    "成就_一周目",     "成就_二周目",       "成就_环太平洋", "成就_西游记",   "成就_无尽千波",   "成就_终产者",
    "成就_伟大的主",   "成就_灵魂之王",     "成就_百变刺猬", "成就_我是僵王", "成就_气绝古今",   "成就_坚果医生",
    "成就_刺猬2",      "成就_钢刺医生",     "肉鸽_贯通数",   "肉鸽_冷却",     "肉鸽_紫卡种植",   "肉鸽_铁砧",
    "肉鸽_礼物",       "肉鸽_优惠",         "肉鸽_龙之号角", "肉鸽_风之号令", "肉鸽_社区支持",   "肉鸽_彼岸不死"};

// They strain whatever turns text into a number: both zeros, a value below the smallest normal
// float, values near the largest one, both ends of a 32-bit integer and one beyond them, and
// spellings that some parsers take and others refuse.
constexpr std::string_view odd_numbers[] = {"0",     "1",    "2",     "3",          "7",           "50",
                                            "-1",    "-0",   "0.001", "2.5",        "-300",        "9999",
                                            "1e-40", "3e38", "-3e38", "2147483647", "-2147483648", "99999999999",
                                            "nan",   "inf",  "0x10",  " +4 ",       "1,5",         "123456789"};

// Several of the escaped entries are not valid UTF-8. The one with a zero byte needs its explicit
// length of 3, since a plain literal would end at that byte. None may be empty, because type_text
// asks for the last character.
constexpr std::string_view odd_words[] = {"豌豆射手",     "冰冻",
                                          "１２３",       "🧟‍♂️",
                                          "\xff\xfe",     "\xe8\xb1",
                                          "\x80\x80\x80", "\xc0\xaf",
                                          "\xed\xa0\x80", "\xf7\xbf\xbf\xbf",
                                          {"a\0b", 3},    "\r\n\t",
                                          "{}%s%n$(x)",   "'; DROP TABLE entries; --",
                                          "../.."};

// The order matters: resize mostly picks from the first three, and goes back to the first after a
// size that is too small to hit anything.
const Vec2 screens[] = {{1280, 720}, {2520, 1080}, {1024, 768}, {640, 360}, {720, 1280}, {1, 1}, {8192, 2}, {3, 4000}};

constexpr Name start_operations[] = {"开启刷怪器", "开启刷怪器2", "阵营1开始准备", "阵营2开始准备"};

/// Gives random inputs, most of them aimed at something.
class Monkey {
 public:
  explicit Monkey(Dice& dice) : dice_(dice) {}

  /// Makes one move, which is at least one input.
  void act();
  // The loop in play ends on this count. A move made of several events may count as one input, as
  // a drag does.
  int inputs() const { return inputs_; }

 private:
  // One row of the table in act, with its share of a hundred outside a battle and in one.
  struct Move {
    void (Monkey::*make)();
    int weight;
    int weight_in_battle;
  };

  // A battle whose speed is zero does not count, so the weights then lean towards tapping
  // controls, 45 in a hundred instead of 5.
  static bool in_battle() { return Mannger_UI管理器::GetMannger && game_speed() > 0; }
  /// Now and then it lies outside the window, as in a drag that leaves it.
  Vec2 any_pixel() { return screen_size() * Vec2{dice_.real(-0.05f, 1.05f), dice_.real(-0.05f, 1.05f)}; }
  PointerKind any_pointer() { return dice_.one_in(2) ? PointerKind::mouse : PointerKind::finger; }

  /// Taps a random one that is in reach. With none, it taps anywhere and gives null.
  template <class T>
  Ref<T> tap_one_of(const std::vector<T*>& candidates) {
    // The same candidate may be drawn more than once, so a null result does not prove that none of
    // them could be hit.
    constexpr int tries = 12;
    for (int i = 0; i < tries && !candidates.empty(); ++i) {
      const Ref<T> chosen = dice_.among(candidates);
      if (!tap(chosen->object())) continue;
      // This tap did not go through finish_input, so it is counted here. The fallback below counts
      // itself, and either way the call adds exactly one input.
      ++inputs_;
      return chosen;
    }
    tap_anywhere();
    return {};
  }

  void finish_input();
  void tap_anywhere();
  void tap_control() { tap_one_of(world().find_all<Control>()); }
  void tap_unit();
  void start_battle();
  void play_card();
  void drag();
  void half_a_click();
  void turn_wheel();
  void press_key();
  void type_text();
  void resize();
  void hurry_battle();

  // The dice of the round, which vary_store and enter draw from too. One draw more or less changes
  // all that follows it, and with it what a given round number plays.
  Dice& dice_;
  int inputs_ = 0;
};

void Monkey::act() {
  // Both columns of weights add up to 100, to match the roll below. If one added up to less, the
  // highest rolls would run off the end and make no move.
  static constexpr Move moves[] = {
      {&Monkey::tap_control, 45, 5}, {&Monkey::start_battle, 10, 0}, {&Monkey::play_card, 2, 40},
      {&Monkey::tap_unit, 1, 8},     {&Monkey::tap_anywhere, 8, 8},  {&Monkey::drag, 6, 6},
      {&Monkey::half_a_click, 3, 3}, {&Monkey::turn_wheel, 3, 1},    {&Monkey::press_key, 8, 12},
      {&Monkey::type_text, 12, 6},   {&Monkey::resize, 2, 1},        {&Monkey::hurry_battle, 0, 10}};
  // The roll is used up row by row until it drops below zero. In a battle, a roll of 50 goes to
  // 45, stays at 45, then goes to 5 and to -3, which picks tap_unit. A weight of 0 cannot bring it
  // below zero, so that move is never chosen.
  int roll = dice_.integer(0, 100);
  for (const Move& move : moves) {
    roll -= in_battle() ? move.weight_in_battle : move.weight;
    if (roll < 0) return (this->*move.make)();
  }
}

// Counts one input however many events were fed, then runs frames until the game has taken them
// all, so that the next move picks its target from a world that has already reacted.
void Monkey::finish_input() {
  ++inputs_;
  while (input().has_pending_events()) wait_frames(1);
}

void Monkey::tap_anywhere() {
  input().feed_tap(any_pixel());
  finish_input();
}

void Monkey::tap_unit() {
  const std::vector<Unit*> units = world().find_all<Unit>();
  if (units.empty()) return tap_anywhere();
  // Aims half a world unit above the unit's position. Unlike tap_one_of it does not ask whether
  // the unit can be reached, so the tap may land on something that covers it.
  input().feed_tap(world_to_screen(dice_.among(units)->position() + Vec2{0, 0.5f}));
  finish_input();
}

// Falls back to a control where there is no battle to start or it has already started. Otherwise
// it picks a card first and then tries every start button, adding to the count what tap_button
// returns.
void Monkey::start_battle() {
  if (!Mannger_UI管理器::GetMannger || level().开始战斗) return tap_control();
  tap_one_of(world().find_all<Data_卡槽>());
  for (const Name operation : start_operations) inputs_ += tap_button(operation);
}

// The second tap follows whatever became of the first, so a cell is also tapped with no card
// picked. It makes two inputs.
void Monkey::play_card() {
  tap_one_of(world().find_all<Data_卡槽>());
  tap_one_of(world().find_all<Data_地图格子>());
}

void Monkey::drag() {
  // One pointer serves the press, the moves and the release, so that they form a single gesture.
  // With no moves in between, press and release are fed without a frame between them.
  const PointerKind pointer = any_pointer();
  input().feed_button(any_pixel(), true, pointer);
  for (int moves = dice_.integer(0, 5); moves > 0; --moves) {
    wait_frames(1);
    input().feed_move(any_pixel(), pointer);
  }
  input().feed_button(any_pixel(), false, pointer);
  finish_input();
}

/// A press that is never released, or a release that nothing pressed.
void Monkey::half_a_click() {
  const Vec2 pixel = any_pixel();
  const PointerKind pointer = any_pointer();
  input().feed_button(pixel, dice_.one_in(2), pointer);
  finish_input();
}

void Monkey::turn_wheel() {
  // The pointer is moved first, so that the wheel turns over a random spot and not where the last
  // move left it.
  input().feed_move(any_pixel());
  input().feed_wheel(dice_.real(-30, 30));
  finish_input();
}

void Monkey::press_key() {
  const auto key = static_cast<Key>(dice_.integer(0, static_cast<int>(Key::count)));
  input().feed_key(key, true);
  // One key in ten is left down, and stays so during the moves that follow.
  if (!dice_.one_in(10)) input().feed_key(key, false);
  finish_input();
}

void Monkey::type_text() {
  const Ref<InputField> field = tap_one_of(world().find_all<InputField>());
  // Three times in four the field that was hit is emptied first, so that the new text stands
  // alone. Otherwise it is added to what is there.
  for (std::size_t left = field && !dice_.one_in(4) ? field->text.size() : 0; left > 0; --left) {
    input().feed_key(Key::backspace, true);
    input().feed_key(Key::backspace, false);
  }
  std::string text(dice_.one_in(4) ? dice_.among(odd_words) : dice_.among(odd_numbers));
  // Now and then the last byte is repeated 5000 times: "50" becomes a 5 and 5001 zeros. After a
  // word that ends in a character of several bytes, the repeated byte is no character at all.
  if (dice_.one_in(30)) text.append(5000, text.back());
  input().feed_composition(dice_.one_in(8) ? std::string(dice_.among(odd_words)) : "");
  input().feed_text(std::move(text));
  finish_input();
  // What is typed in a sandbox goes to the next unit, unless a card is picked first.
  if (field && in_battle()) tap_one_of(world().find_all<Data_地图格子>());
}

/// Mostly to a size at which the controls can be hit.
void Monkey::resize() {
  // Two times in three the choice is among the first three sizes, otherwise among all eight.
  input().screen_size = dice_.among(std::span(screens).first(dice_.one_in(3) ? std::size(screens) : 3));
  ++inputs_;
  wait_frames(2);
  // Checked here and not left to the next regular check, because a tiny size is given up again
  // within this same move.
  require_finite_picture();
  // True for the last three sizes. A tap and a drag are still tried there, then the first size
  // returns, as a round that stayed so small would hardly hit anything more. Other sizes last
  // until the next resize.
  if (std::min(screen_size().x, screen_size().y) < 10) {
    tap_control();
    drag();
    input().screen_size = screens[0];
  }
}

/// Spares the waits for sun, cooldowns and waves, so that a round sees the late game.
void Monkey::hurry_battle() {
  level().资源_阳光 += 300;
  level().资源_阳光2 += 300;
  for (Data_卡槽* card : world().find_all<Data_卡槽>()) card->冷却_当前值 = card->冷却_上限值;
  if (Data_刷怪器* spawner = Data_刷怪器::GetMannger; spawner && dice_.one_in(8)) spawner->时间 = 0;
  wait_frames(dice_.integer(1, 60));
}

// Must run before the scene is loaded, so that the scene starts from these values.
void vary_store(Dice& dice) {
  for (const Name name : switches) store().set_int(name, dice.integer(0, 3));
  key::难度值.set(dice.integer(0, 6));
  // Zero is listed twice to give it half of the draws.
  key::倍速.set(dice.among(std::array{0, 0, 3, 10}));
  key::挑战次数.set(dice.integer(0, season_attempts + 1));
  key::无尽_积分.set(dice.integer(0, 5000));
  for (int place = 1; place <= 17; place += 2) key::Seed(place).set(dice.integer(0, 10));
  for (const EndlessMode& mode : endless_modes) {
    // One mode in three is left without a run. For the others, the current, saved and best wave
    // are set to the same number along with the mark that a run exists, so that these four keys
    // agree.
    if (dice.one_in(3)) continue;
    const int wave = dice.among(std::array{2, 9, 30, 65, 100});
    for (const IntKey& key : {mode.current_wave(), mode.saved_wave(), mode.best_wave()}) key.set(wave);
    mode.has_run().set(1);
  }
}

// The round number settles everything: the scene by its remainder, and the seeds of the world and
// of the dice. Rounds that share a scene therefore differ in their store, date, level and moves,
// and one round can be played again alone.
class RandomInputs final : public Abuse {
 public:
  // The endless stages are added to the launchable levels, which the member's initializer has
  // already put in the list.
  RandomInputs() { std::ranges::copy(endless_stages(), std::back_inserter(launches_)); }

  int rounds() const override { return full_rounds; }
  std::string title(int round) const override { return scene_of(round).str(); }
  std::string summary() const override { return fmt::format("{} inputs in {} frames", inputs_, frames_); }

  void play(int round) override {
    // A fresh store and services for each round, so nothing carries over from the last. They are
    // declared before the world that is given them, and so are destroyed after it.
    Store store;
    ScriptedServices services;
    World world(Content::shipped(), store, services, round);
    // The world is seeded with the round itself and the dice with its complement, 5 and -6 for
    // instance, so the two do not start from the same seed.
    Dice dice(~round);
    vary_store(dice);
    // The day stops at 28, which keeps the date valid in every month.
    services.date = {.month = dice.integer(1, 13), .day = dice.integer(1, 29), .hour = dice.integer(0, 24)};

    const Name scene = scene_of(round);
    enter(scene, dice);
    Monkey monkey(dice);
    for (int last_at_home = 0, next_check = 0; monkey.inputs() < inputs_of_a_round;) {
      monkey.act();
      if (world.scene_name() == scene) last_at_home = monkey.inputs();
      // Goes back once the moves have strayed too long: if the scene was last seen at input 100,
      // the return comes after input 141. A scene crowded with objects is loaded afresh in the
      // same way.
      if (monkey.inputs() > last_at_home + inputs_of_an_outing || world.objects().size() > most_objects) {
        enter(scene, dice);
      }
      if (monkey.inputs() < next_check) continue;
      next_check += inputs_between_checks;
      require_finite_world();
      require_finite_picture();
    }
    // Reached only by a round without a fault, so the summary leaves out the inputs and frames of
    // failed ones.
    inputs_ += monkey.inputs();
    frames_ += world.frame();
  }

 private:
  Name scene_of(int round) const { return scenes_[round % scenes_.size()]; }

  void enter(Name scene, Dice& dice) const {
    std::vector<Launch> fitting = launches_;
    std::erase_if(fitting, [scene](const Launch& launch) { return launch.scene != scene; });
    // The level must be chosen before the scene loads. A scene that no launch leads to keeps
    // whatever level the store holds.
    if (!fitting.empty()) key::关卡.set(dice.among(fitting).level);
    world().load_scene_now(scene);
    wait_frames(1);
  }

  // scene_of takes a remainder by its size, so the shipped content must hold at least one scene.
  std::vector<Name> scenes_ = Content::shipped().names("scene");
  std::vector<Launch> launches_ = launchable_levels(Content::shipped());
  std::uint64_t inputs_ = 0;
  std::uint64_t frames_ = 0;
};

}  // namespace

std::unique_ptr<Abuse> random_inputs() { return std::make_unique<RandomInputs>(); }

}  // namespace lawn
