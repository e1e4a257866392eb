/*
 * Decides what a click does from the card's role. In the picker it copies the card's contents into
 * a free slot and links the two, or undoes this through the link; a slot gives its contents back;
 * in battle the card is selected or its item is used at once. The level holds the selected card of
 * each camp, and toggle_selection() keeps it in step with the cards' own marks.
 */
#include <algorithm>

#include "core/battle.h"
#include "core/rows.h"
#include "level/card.h"
#include "level/level_manager.h"
#include "level/optional_widgets.h"

namespace lawn {
namespace {

/// An item of the roguelike's shop, and the key that counts how many of it the run holds.
struct ShopItem {
  Name tag;
  const IntKey* held;
  bool hastened = true;  ///< Hourglasses shorten its cooldown.
};

constexpr ShopItem shop_items[] = {
    {"幽灵子弹", &key::肉鸽_贯通数},
    {"沙漏", &key::肉鸽_冷却},
    {"通行证", &key::肉鸽_紫卡种植, false},
    {"铁砧", &key::肉鸽_铁砧},
    {"突变体的礼物", &key::肉鸽_礼物, false},
    {"拷问", &key::肉鸽_拷问, false},
    {"优惠", &key::肉鸽_优惠},
    {"龙之号角", &key::肉鸽_龙之号角},
    {"风之号令", &key::肉鸽_风之号令},
    {"社区支持", &key::肉鸽_社区支持},
    {"彼岸不死", &key::肉鸽_彼岸不死},
};

void give_stimulant(int camp) {
  for (const Unit& unit : gather_lawn()) {
    if (unit.判断_阵营 == camp && unit.判断_体型 <= 1 && unit.判断_生物)
      输出::输出_状态(unit.object(), "Z科技兴奋剂", 8);
  }
}

/// Shows a card in a camp's info panel, or with none clears the panel.
void fill_info_panel(int camp, const CardContents* card) {
  if (Image* picture = camp == 1 ? level().UI_选卡信息图像 : level().UI_选卡信息图像2) {
    picture->sprite = card ? card->资源_图像 : Sprite();
    // With no card the picture becomes transparent, since an image without a sprite could still
    // show as a plain area.
    picture->color = {1, 1, 1, card ? 1.0f : 0.0f};
  }
  set_text(camp == 1 ? level().UI_选卡信息文字 : level().UI_选卡信息文字2, card ? card->资源_信息文字 : "");
}

}  // namespace

void Data_卡槽::点击() {
  const bool declared_ready = (阵营 == 1 && level().阵营1已准备) || (阵营 == 2 && level().阵营2已准备);
  // Once a camp has declared itself ready in a versus battle, its cards no longer react.
  if (level().模式_PVP && declared_ready) return;

  if (模式_选卡框) {
    if (!选中) {
      pick();
    } else if (选卡关联 && !固定) {
      // The slot does the undoing: it holds the copied contents, and its link leads back to clear
      // the mark on this card.
      选卡关联->return_to_picker();
    }
    // The panel is filled even if the card found no free slot or was just unpicked.
    describe();
  }
  if (模式_信息框) {
    选中 = !选中;
    fill_info_panel(阵营, nullptr);
  }
  if (模式_被选卡框 && 资源_单位 && !固定) return_to_picker();
  if (模式_战斗框 && 点击立即触发) {
    use_item();
  } else if (模式_战斗框) {
    toggle_selection();
  }
}

void Data_卡槽::选中铲子() { play_random(level().音效_选取铲子); }

void Data_卡槽::ban机制() {
  if (模式_选卡框 && record()) ban位 = 无法使用 = true;
}

void Data_卡槽::describe() const {
  fill_info_panel(阵营, this);
  // In this mode the panel of camp 1 also shows the cards of camp 2.
  if (阵营 == 2 && level().无尽模式3) fill_info_panel(1, this);
}

void Data_卡槽::pick() {
  const CardSlots& slots = 阵营 == 2 ? level().UI_卡牌框集2 : level().UI_卡牌框集;
  // A slot counts as free while it holds no unit. Missing slots are skipped.
  const auto free = std::ranges::find_if(slots, [](const Data_卡槽* slot) { return slot && !slot->资源_单位; });
  if (free == slots.end()) return;

  // Either card may be yet to start, so the values are patched here and the slot takes them as final.
  选中 = true;
  // This must follow the mark above: the shop's roll spares a picked card, and could otherwise
  // hide this one during its own click.
  patch_for_mode();
  Data_卡槽& slot = **free;
  // Only the contents are copied. The slot keeps its own role, widgets and link.
  static_cast<CardContents&>(slot) = *this;
  // Without this the slot's start would apply the changes again, and an added cooldown of 20 would
  // count as 40.
  slot.patched_ = true;
  slot.区分值 = 阵营;
  slot.选卡关联 = this;
  选卡关联 = slot;
  play_random(level().音效_选取卡槽);
}

void Data_卡槽::return_to_picker() {
  // Both ends of the link are cut before the contents go, so neither card points at a partner that
  // no longer matches. A slot without a link is simply emptied.
  if (Data_卡槽* source = std::exchange(选卡关联, nullptr)) {
    source->选中 = false;
    source->选卡关联 = nullptr;
  }
  static_cast<CardContents&>(*this) = {};
  play_random(level().音效_选取卡槽);
}

void Data_卡槽::use_item() {
  if (!ready()) return;
  if (unit_tag() == "Z科技兴奋剂" && affordable()) {
    give_stimulant(阵营);
    // The limit changes only on use, so the first charge follows the authored one.
    冷却_上限值 = 8.5f;
    pay();
  }
  const auto* item = std::ranges::find(shop_items, unit_tag(), &ShopItem::tag);
  if (item != std::end(shop_items) && level().资源_阳光 >= 资源_价格) {
    item->held->add(1);
    // The item was counted just before, so a first 沙漏 already shortens its own cooldown, to 999 -
    // 15 = 984. Items that are not hastened get the full 999.
    冷却_上限值 = 999 - (item->hastened ? 15 * static_cast<float>(key::肉鸽_冷却.get()) : 0);
    pay();
  }
}

bool Data_卡槽::at_unit_limit() const {
  const Name kind = unit_tag();
  if (level().沙盒模式 || (kind != "霸王蕉" && kind != "逃脱树根")) return false;
  const auto standing = std::ranges::count_if(world().find_tagged(tag::unit), [&](const Object* object) {
    const Unit* unit = object->get<Unit>();
    return unit && unit->标签 == kind && unit->判断_阵营 == 阵营;
  });
  // Each horn makes room for one more: with one horn, two standing plants count as 2 - 1 = 1 and a
  // third is allowed. The other kind stays at two per camp.
  const int horns = kind == "霸王蕉" && level().roguelike() ? key::肉鸽_龙之号角.get() : 0;
  return standing - horns >= 2;
}

void Data_卡槽::toggle_selection() {
  // A locked card or a reached limit is refused in silence; a card that is charging or too dear
  // plays the error sound.
  if (无法使用 || at_unit_limit()) return;
  if (!ready() || !affordable()) return play_random(level().音效_错误);

  // One card per bar stays selected, so the others are cleared before this one is switched.
  for (Data_卡槽* card : cards_under<Data_卡槽>(object().parent())) {
    if (card != this) card->选中 = false;
  }
  // The sandbox's cards lie in several drawers.
  if (Data_卡槽* held = level().selected_card(阵营); held && held != this) held->选中 = false;
  选中 = !选中;
  level().selected_card(阵营) = 选中 ? this : nullptr;
  // The camp's cursor moves along only when a card is selected, not when it is released.
  if (Data_PVP卡槽选择框* cursor = level().card_cursor(阵营); cursor && 选中) cursor->位置 = object().sibling_index();

  if (!level().沙盒模式) return;
  if (!选中) {
    level().sandbox.clear_stats();
  } else if (record()) {
    level().sandbox.show_stats(*record());
  }
}

}  // namespace lawn
