/*
 * Moves numbers and switches between the sandbox's input fields, the battle state and single
 * units. Tables of member pointers pair each field with its value in the state and, where there is
 * one, with a unit's stat, so one loop serves many fields. Reading parses the text into the state,
 * and applying copies from the state to a planted unit, so a read must come first for new input to
 * count. Showing goes the other way, from a unit straight into the text of the fields.
 */
#include "level/sandbox_panel.h"

#include <algorithm>

#include "core/battle.h"
#include "core/sandbox_number.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "level/optional_widgets.h"

namespace lawn {
namespace {

using Panel = SandboxPanel;
using State = BattleState;

// Such fields are typed as percentages: 150 is stored as 1.5, and a stat of 1.5 is shown as 150.
constexpr float percent = 100;

struct NumberField {
  Ref<InputField> Panel::*field;
  float State::*value;
  float Unit::*stat = nullptr;  ///< What it shows of a selected card's unit, or sets on a planted one.
  float unit = 1;               ///< What is typed for a value of 1.
};

/// Shown for a selected card, and given to what is planted.
constexpr NumberField stat_fields[] = {
    {&Panel::沙盒数据栏_生命值, &State::沙盒数据_生命值, &Unit::生命值_上限值},
    {&Panel::沙盒数据栏_临界值, &State::沙盒数据_临界值, &Unit::生命值_临界值},
    {&Panel::沙盒数据栏_防具值, &State::沙盒数据_防具值, &Unit::防具_上限值},
    {&Panel::沙盒数据栏_攻击力, &State::沙盒数据_攻击力, &Unit::攻击_伤害值},
    {&Panel::沙盒数据栏_移动速度, &State::沙盒数据_移动速度, &Unit::移动_移动速度},
    {&Panel::沙盒数据栏_攻击范围, &State::沙盒数据_攻击范围, &Unit::攻击_范围},
    {&Panel::沙盒数据栏_尺寸, &State::沙盒数据_尺寸, &Unit::属性修正_尺寸, percent},
};

/// Only given to what is planted.
constexpr NumberField pace_fields[] = {
    {&Panel::沙盒数据栏_移动动画, &State::沙盒数据_移动动画, &Unit::状态_移动动画, percent},
    {&Panel::沙盒数据栏_攻击动画, &State::沙盒数据_攻击动画, &Unit::状态_攻击动画, percent},
};

/// Only shown: a unit reads these for itself when it starts.
constexpr NumberField shot_fields[] = {
    {&Panel::沙盒数据栏_子弹速度, &State::沙盒数据_子弹速度, &Unit::射击_子弹速度},
    {&Panel::沙盒数据栏_子弹高度, &State::沙盒数据_子弹高度, &Unit::射击_子弹高度},
    {&Panel::沙盒数据栏_子弹方向, &State::沙盒数据_子弹方向, &Unit::射击_子弹方向},
    {&Panel::沙盒数据栏_子弹数量, &State::沙盒数据_子弹数量, &Unit::射击_子弹数量},
    {&Panel::沙盒数据栏_子弹偏转, &State::沙盒数据_子弹偏转, &Unit::射击_子弹方向2},
};

// It has no stat, so it may only be read; applying or showing it would go through a null member
// pointer.
constexpr NumberField effect_size_field{&Panel::沙盒数据栏_特效大小, &State::沙盒数据_大小};

constexpr std::pair<Ref<Toggle> Panel::*, bool State::*> switches[] = {
    {&Panel::沙盒数据栏_无法移动, &State::沙盒数据_无法移动},
    {&Panel::沙盒数据栏_无法攻击, &State::沙盒数据_无法攻击},
    {&Panel::沙盒数据栏_植物叠加, &State::沙盒数据_植物叠加},
    {&Panel::沙盒数据栏_无敌, &State::沙盒数据_无敌},
    {&Panel::沙盒数据栏_启用_打雷, &State::沙盒启用_打雷},
    {&Panel::沙盒数据栏_启用_病毒, &State::沙盒启用_病毒},
    {&Panel::沙盒数据栏_启用_走位, &State::走位},
};

// An unset field reads as empty text. The view points into the field's own string, so it must not
// be kept once the text changes.
std::string_view text_of(const InputField* field) { return field ? std::string_view(field->text) : ""; }

void type_into(InputField* field, std::string text) {
  if (field) field->text = std::move(text);
}

/// The field holds what is added to normal speed, as a whole number.
void read_speed(const InputField* field, int& extra_speed) {
  // This is the first float above the largest int, and converting it or anything greater would be
  // undefined. The cast drops the fraction, so the lower limit of -2 is exclusive: -1.5 gives -1,
  // a speed of 0.
  constexpr float beyond_int = 2147483648.0f;
  const std::optional<float> typed = parse_float(text_of(field));
  if (typed && *typed > -2 && *typed < beyond_int) extra_speed = static_cast<int>(*typed);
}

}  // namespace

void SandboxPanel::read(BattleState& state) const {
  if (沙盒数据栏_阵营) state.沙盒数据_阵营 = 沙盒数据栏_阵营->value == 0 ? 1 : 2;
  if (沙盒数据栏_方向) state.沙盒数据_方向 = 沙盒数据栏_方向->value == 0 ? 1 : -1;

  const auto read_number = [&](const NumberField& row) {
    // Text that yields no number leaves the state untouched, so the last good value stays in force
    // while the player is typing.
    if (const auto typed = sandbox_number(text_of(this->*row.field))) state.*row.value = *typed / row.unit;
  };
  std::ranges::for_each(stat_fields, read_number);
  std::ranges::for_each(pace_fields, read_number);
  std::ranges::for_each(shot_fields, read_number);
  read_number(effect_size_field);
  read_speed(沙盒数据栏_游戏速度, state.沙盒数据_倍速);
  // Clearing this field does not clear the status; the one typed before remains set.
  if (const std::string_view status = text_of(沙盒数据栏_给予buff); !status.empty()) state.沙盒给予buff = Name(status);

  for (const auto& [toggle, value] : switches) {
    if (this->*toggle) state.*value = (this->*toggle)->on;
  }
  if (沙盒数据栏_白天) battle().游戏属性_白天 = 沙盒数据栏_白天->on;

  set_brightness(沙盒数据栏_暂停, game_speed() > 0 ? 1 : 0.75f);
  // A typed 2 gives three times normal speed. The speed is not written while the game stands
  // still, because that would end the pause.
  if (game_speed() != 0) battle().游戏属性_游戏速度 = static_cast<float>(state.沙盒数据_倍速) + 1;
}

void SandboxPanel::apply_stats(const BattleState& state, Unit& unit) const {
  unit.判断_阵营 = state.沙盒数据_阵营;
  unit.判断_前进方向 = state.沙盒数据_方向;
  const auto apply = [&](const NumberField& row) {
    // The text only decides whether the stat is replaced; the value comes from the state. An empty
    // field therefore leaves the unit its own stat, even if the state still holds an older number.
    if (!text_of(this->*row.field).empty()) unit.*row.stat = state.*row.value;
  };
  std::ranges::for_each(stat_fields, apply);
  std::ranges::for_each(pace_fields, apply);
  // This must follow the tables, which set the new maximum. A typed health of 500 gives a unit
  // that starts with 500 of 500, and an empty field leaves its current health alone.
  if (!text_of(沙盒数据栏_生命值).empty()) unit.生命值_当前值 = unit.生命值_上限值;
  if (!text_of(沙盒数据栏_防具值).empty()) unit.防具_当前值 = unit.防具_上限值;
  unit.状态_无法移动 = state.沙盒数据_无法移动;
  unit.状态_无法攻击 = state.沙盒数据_无法攻击;
  unit.特征_无敌 = state.沙盒数据_无敌;
}

// The animation paces are left out, so what the player typed there survives the choice of another
// card.
void SandboxPanel::show_stats(const Unit& unit) const {
  const auto show_stat = [&](const NumberField& row) {
    type_into(this->*row.field, fmt::format("{}", unit.*row.stat * row.unit));
  };
  std::ranges::for_each(stat_fields, show_stat);
  std::ranges::for_each(shot_fields, show_stat);
}

// Blank stat fields make apply_stats keep each unit's own values. The shot fields get a zero
// instead of blank text, and the paces are not touched.
void SandboxPanel::clear_stats() const {
  for (const NumberField& row : stat_fields) type_into(this->*row.field, "");
  for (const NumberField& row : shot_fields) type_into(this->*row.field, "0");
}

// The texts are handed over unparsed, as views that stay valid only as long as the fields keep
// their strings.
SandboxShotTexts SandboxPanel::shot_texts() const {
  return {.子弹速度 = text_of(沙盒数据栏_子弹速度),
          .子弹数量 = text_of(沙盒数据栏_子弹数量),
          .子弹高度 = text_of(沙盒数据栏_子弹高度),
          .子弹方向 = text_of(沙盒数据栏_子弹方向),
          .子弹偏转 = text_of(沙盒数据栏_子弹偏转)};
}

}  // namespace lawn
