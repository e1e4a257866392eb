/*
 * Runs a card from its start to its drawing. The start fits it to the mode and takes one step at
 * once; in battle each step then works out the price, advances the cooldown and draws the result.
 * The price is rebuilt from a base, and the cooldown counts up from 0 to its limit. Clicks, which
 * select a card and may spend its price, are handled apart from this.
 */
#include "level/card.h"

#include <algorithm>

#include "core/battle.h"
#include "level/lawn_census.h"
#include "level/level_manager.h"
#include "level/optional_widgets.h"

namespace lawn {

REGISTER(Data_卡槽);

void Data_卡槽::wake() {
  const Armature* drawing = record() ? record()->Data_Arm.get() : nullptr;
  // The rig's portrait is only a fallback for a card that was given no picture.
  if (!资源_图像 && drawing && drawing->rig) 资源_图像 = drawing->rig->portrait;
}

void Data_卡槽::start() {
  patch_for_mode();
  if (record() && level().roguelike() && key::无尽_积分.get() < 1) object().set_active(false);
  step();
}

void Data_卡槽::step() {
  // A fixed card picks itself. If no slot is free it stays unpicked, and so tries again at the
  // next step.
  if (模式_选卡框 && 固定 && !选中) 点击();
  if (模式_战斗框) {
    if (资源_信息文字.empty() || !(蓝卡 || 绿卡 || 紫卡)) object().destroy();
    reprice();
    cool_down();
  }
  draw();
}

void Data_卡槽::list_operations(Operations& operations) {
  operations.add("点击", [this] { 点击(); });
  operations.add("选中铲子", [this] { 选中铲子(); });
  operations.add("ban机制", [this] { ban机制(); });
}

void Data_卡槽::check(Checker& checker) const {
  if (!资源_单位) return;
  if (资源_信息文字.empty()) checker.fault("a card with no description vanishes in battle");
  if (蓝卡 + 绿卡 + 紫卡 != 1) checker.fault("a card has exactly one colour");
}

void Data_卡槽::enter_battle() {
  模式_战斗框 = true;
  // The price shown by now includes the changes of the mode. Taking it as the base carries them
  // through each later reprice().
  资源_初始价格 = 资源_价格;
}

bool Data_卡槽::affordable() const { return level().can_afford(阵营, 资源_价格); }

void Data_卡槽::pay() {
  // Nothing is tested here, so the caller has to ask affordable() first.
  level().currency(阵营) -= 资源_价格;
  冷却_当前值 = 0;
}

void Data_卡槽::reprice() {
  // Starting from the base each time keeps the discounts below from piling up step after step.
  资源_价格 = 资源_初始价格;
  if (const Unit* unit = record()) {
    if (unit->标签 == "幽灵向日葵" && 区分值 == 1) 资源_初始价格 = level().保底机制;
    if (level().模式_PVP) apply_versus_perks(*unit);
    if (unit->标签 == "迅猛萝猎手") 资源_价格 -= 10 * count_tagged("迅猛萝幼苗");
    // With ten peas on the lawn, whatever their camp, a price of 200 falls to 50 and the limit to
    // 15. The test for a limit above 0 keeps a card without a cooldown from gaining one.
    if (unit->标签 == "骑士豌豆" && 冷却_上限值 > 0) {
      const bool rallied = gather_lawn().count([](const Unit& other) { return other.种族_豌豆; }) >= 10;
      冷却_上限值 = rallied ? 15 : 30;
      if (rallied) 资源_价格 -= 150;
    }
  }
  // A negative price would add currency when the card is paid.
  资源_价格 = std::max(资源_价格, 0);
}

void Data_卡槽::apply_versus_perks(const Unit& unit) {
  const Perks perks = level().perks(区分值);
  const auto friendly = [this](const Unit& other) { return other.判断_阵营 == 区分值; };
  const auto friendly_pea = [&](const Unit& other) { return friendly(other) && other.种族_豌豆; };
  if (perks.豌豆土 && unit.种族_豌豆 && gather_lawn().count(friendly_pea) >= 3) 资源_价格 -= 25;

  constexpr float soldier_height = 10;  // The mark of the units that the soldier camp trains.
  constexpr float soldier_cooldown = 30;
  const bool soldier = perks.士兵营地 && 区分值 == 1 && unit.判断_身高 == soldier_height;
  if (soldier && 冷却_上限值 > soldier_cooldown && gather_lawn().find(friendly)) {
    // Both limits are set, or cool_down() would later bring the longer regular one back.
    // Afterwards the limit is no longer above 30, so this does not act again.
    冷却_默认上限值 = 冷却_上限值 = soldier_cooldown;
  }

  if (unit.标签 == "幽灵向日葵" && 区分值 == 2) 资源_价格 = level().保底机制1;
}

void Data_卡槽::cool_down() {
  if (!ready()) 冷却_当前值 += battle_dt();
  if (!ready()) return;
  // The first limit may differ from the regular one. With 60 first and 30 regular, the card
  // charges to 60, then both limit and value become 30 and the stored regular limit becomes 0,
  // which means that no change is pending.
  if (冷却_默认上限值 != 0) 冷却_上限值 = std::exchange(冷却_默认上限值, 0.0f);
  冷却_当前值 = 冷却_上限值;
}

float Data_卡槽::brightness() const {
  if (!模式_战斗框) return 选中 ? 0.3f : 1;
  // The price is tested before the selection, so a selected card that has become too dear is drawn
  // at 0.5, not 0.3.
  if (!affordable()) return 0.5f;
  if (选中) return 0.3f;
  return ready() ? 1 : 0.6f;
}

void Data_卡槽::draw() {
  const bool filled = 资源_单位 || 模式_信息框;
  const bool too_dear = 模式_战斗框 && !affordable();
  show(UI_图像, filled);
  show(UI_图像框, filled);
  show(UI_价格, filled);
  show(UI_选择显示, 选中 && (模式_信息框 || (模式_战斗框 && !too_dear)));

  if (UI_图像) UI_图像->sprite = filled ? 资源_图像 : Sprite();
  // A blue card keeps the frame that it was given.
  if (UI_图像框 && !蓝卡 && (绿卡 || 紫卡)) UI_图像框->sprite = 绿卡 ? level().卡槽图像_绿卡 : level().卡槽图像_紫卡;
  set_brightness(UI_图像, brightness());
  set_brightness(UI_图像框, brightness());
  // The mask shows the part still to charge: 10 of 40 leaves 0.75 covered. A limit of 0 would
  // divide by zero.
  if (UI_冷却遮罩) UI_冷却遮罩->fill = 模式_战斗框 && 冷却_上限值 != 0 ? 1 - 冷却_当前值 / 冷却_上限值 : 0;
  if (UI_价格) {
    UI_价格->text = std::to_string(资源_价格);
    UI_价格->color = too_dear ? Color{1, 0.25f, 0.25f, 1} : Color{};
  }
}

}  // namespace lawn
