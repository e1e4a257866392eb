/*
 * Links the settings and cheats in the store with the buttons, toggles and labels of the menu. Two
 * tables pair each key with its widget, and the same loops register the operations, tidy stored
 * values at the start and refresh what is shown. Widgets are optional, so each is tested before
 * use.
 */
#include "core/endless_modes.h"
#include "core/keys.h"
#include "engine/base/format.h"
#include "frontend/menu.h"
#include "frontend/typed_number.h"

namespace lawn {
namespace {

using Menu = Data_主界面UI;

constexpr int hardest_difficulty = 5;
// The slider stands this far above the stored speed: speed 0 is position 2, and position 0 stores
// -2.
constexpr int speed_slider_offset = 2;

/// A setting that a button switches and a label shows.
struct Switch {
  Name operation;  ///< Empty if nothing switches it.
  const IntKey& key;
  Ref<Text> Menu::*label;
  std::string_view title;
  bool inverted = false;  ///< Its 1 reads as "off".
  const IntKey* needs = nullptr;
};

constexpr Switch switches[] = {
    {"开关特效", key::开关特效, &Menu::特效, "特效", true},
    {"开关存档", key::开关存档, &Menu::存档读档, "存档"},
    {"开关实验模式", key::开关实验模式, &Menu::实验模式, "实验模式"},
    {"开关困难模式", key::开关困难模式, &Menu::困难模式, "困难模式", false, &key::成就_一周目},
    {{}, key::开关BUFF保存, &Menu::BUFF保存, "BUFF保存"},
    {"开关无尽调整", key::开关无尽调整, &Menu::无尽调整, "无尽千波后出怪量增加"},
    {"开关特殊效果", key::特殊效果开关, &Menu::效果开关, "特殊效果"},
    {"开关奇特服饰", key::开关奇特服饰, &Menu::奇特服饰, "奇特服饰"},
    {"开关暂停优化", key::开关暂停优化, &Menu::暂停优化, "暂停菜单优化"},
    {"开关帧率显示", key::开关调试, &Menu::调试模式, "调试"},
};

/// A cheat's operation has the name of its key.
struct Cheat {
  const IntKey& key;
  Ref<Toggle> Menu::*toggle;
};

constexpr Cheat cheats[] = {
    {key::开关作弊_蘑菇秒醒, &Menu::作弊_蘑菇秒醒},
    {key::开关作弊_无冷却, &Menu::作弊_无冷却},
    {key::开关作弊_紫卡可种, &Menu::作弊_紫卡可种},
    {key::开关作弊_无价格, &Menu::作弊_无价格},
};

/// Counts up to `last` and starts again at 1.
void cycle(const IntKey& key, int last) { key.set(key.get() >= last ? 1 : key.get() + 1); }

// Switches alternate between 1 and 2, so a stored 2 turns into 0 here. The next press leads to 1
// from either value.
void clear_if_above_one(const IntKey& key) {
  if (key.get() > 1) key.set(0);
}

}  // namespace

void Data_主界面UI::add_setting_operations(Operations& operations) {
  for (const Switch& setting : switches) {
    if (setting.operation.empty()) continue;
    // The operations keep references into the tables. That works because the tables are at
    // namespace scope and outlive the loop.
    operations.add(setting.operation, [&setting] {
      // A switch whose needed key is not on ignores the press and keeps its value.
      if (!setting.needs || setting.needs->on()) cycle(setting.key, 2);
    });
  }
  for (const Cheat& cheat : cheats) {
    operations.add(cheat.key.name(), [this, &cheat] {
      // A cheat copies the state of its toggle instead of cycling, so key and toggle can't drift
      // apart when the operation runs twice.
      if (const Toggle* toggle = this->*cheat.toggle) cheat.key.set(toggle->on ? 1 : 0);
    });
  }
  operations.add("开关难度", [] { cycle(key::难度值, hardest_difficulty); });
  operations.add("重置作弊显示", [this] { 重置作弊显示(); });
  operations.add("开关作弊_倍速修改", [this] { 开关作弊_倍速修改(); });
}

void Data_主界面UI::start_settings() const {
  for (const Cheat& cheat : cheats) clear_if_above_one(cheat.key);
  for (const IntKey* setting : {&key::开关实验模式, &key::开关特效, &key::特殊效果开关}) clear_if_above_one(*setting);
  if (倍速修改) 倍速修改->set_value(static_cast<float>(key::倍速.get()) + speed_slider_offset);
}

void Data_主界面UI::store_typed_waves() const {
  // The numbers are those of the endless modes; mode 3 has no field here. Text that is no number
  // leaves the saved wave as it was, and "12.9" stores 12.
  for (const auto& [field, mode] : {std::pair{无尽庭院波数修改, 1}, {无尽泳池波数修改, 2}, {无尽郊外波数修改, 4}}) {
    const auto wave = field ? parse_truncated(field->text) : std::nullopt;
    if (wave) find_endless_mode(mode)->saved_wave().set(*wave);
  }
}

void Data_主界面UI::show_settings() const {
  const int difficulty = key::难度值.get();
  // A stored 0 is shown as 1, in line with cycle(), which goes from 0 to 1 and from 5 back to 1.
  // Outside 0 to 5 the label keeps its old text.
  if (难度更正开关 && 难度 && difficulty >= 0 && difficulty <= hardest_difficulty) {
    难度->text = fmt::format("难度:{}", std::max(difficulty, 1));
  }
  if (!设置) return;
  for (const Switch& setting : switches) {
    Text* label = this->*setting.label;
    if (!label || (setting.label == &Menu::存档读档 && !存档显示开关)) continue;
    // An inverted switch swaps the words: while the key of 特效 is on, its label reads 关.
    label->text = fmt::format("{}：{} ", setting.title, setting.key.on() != setting.inverted ? "开" : "关");
  }
}

// The opposite direction of the cheat operations: here the toggles take over what the store holds.
void Data_主界面UI::重置作弊显示() const {
  for (const Cheat& cheat : cheats) {
    if (Toggle* toggle = this->*cheat.toggle) toggle->on = cheat.key.on();
  }
}

void Data_主界面UI::开关作弊_倍速修改() const {
  // This matters only without a slider, since the next line overwrites the key. The fraction is
  // cut before the offset comes off, so a slider at 4.7 stores 2.
  if (key::倍速.get() > 3) key::倍速.set(0);
  if (倍速修改) key::倍速.set(static_cast<int>(倍速修改->value) - speed_slider_offset);
}

}  // namespace lawn
