// A versus match from the picks to its start.

#include <algorithm>

#include "core/battle.h"
#include "level/level_manager.h"
#include "level/optional_widgets.h"

namespace lawn {
namespace {

// This text is also state: the operations below compare labels with it, so a label in the scene
// must match it exactly, space included.
constexpr const char* ready_label = "准 备";
constexpr const char* cancel_label = "取 消 准 备";

struct PerkCard {
  Name tag;
  // Points to a member, so that one table serves the perks of both camps.
  bool Perks::*perk;
};

constexpr PerkCard perk_cards[] = {
    {"Z科技保险公司", &Perks::Z科技保险公司}, {"准备充分", &Perks::准备充分}, {"大锅", &Perks::大锅},
    {"负重训练", &Perks::负重训练},           {"燃烧荆棘", &Perks::燃烧荆棘}, {"士兵营地", &Perks::士兵营地},
    {"魔法折跃", &Perks::魔法折跃},           {"心之柔", &Perks::心之柔},     {"豌豆土", &Perks::豌豆土},
    {"幽灵向日葵", &Perks::幽灵向日葵},
};

void send_into_battle(const Object* bar, Perks& perks) {
  for (Data_卡槽* card : cards_under<Data_卡槽>(bar)) {
    card->模式_被选卡框 = false;
    card->enter_battle();
    const PerkCard* found = std::ranges::find(perk_cards, card->unit_tag(), &PerkCard::tag);
    // Perks are only switched on here. A card whose tag is not in the table just enters the
    // battle.
    if (found != std::end(perk_cards)) perks.*found->perk = true;
  }
}

// Works from each object's present state, so panels toggled together stay in step only if they
// began alike.
void toggle(Object* object) { show(object, !is_shown(object)); }

/// Lets the players ban a picker's cards. Each card has the children "ban", which takes the tap while a ban is being
/// chosen, and "banned", its mark afterwards.
class CardBans final : public Component {
  void list_operations(Operations& operations) override {
    operations.add("toggle_banning", [this] { toggle_banning(); });
  }

  void toggle_banning() {
    banning_ = !banning_;
    for (const Data_卡槽* card : cards_under<Data_卡槽>(cards)) {
      // Picked and already banned cards are not offered. Both marks are refreshed on each call, so
      // the call that ends the choosing also shows the new bans.
      show(card->object().child("ban"), banning_ && !card->选中 && !card->ban位);
      show(card->object().child("banned"), card->ban位);
    }
  }

  Ref<Object> FIELD(cards);
  bool banning_ = false;
};
REGISTER(CardBans);

}  // namespace

void Mannger_UI管理器::list_versus_operations(Operations& operations) {
  // A ready button passes the name of the object that has its label.
  const auto add_for_label = [&](Name name, auto operation) {
    // The operation is copied into the lambda, which outlives this function. The label is looked
    // up at the time of the tap, and a name without an object or text does nothing.
    operations.add_text(name, [operation](const std::string& label) {
      const Object* holder = world().find(Name(label));
      if (Text* text = holder ? holder->get<Text>() : nullptr) operation(*text);
    });
  };
  // Only reads the label. A button that also calls PVP准备 must call this first, as that one changes
  // the text.
  add_for_label("阵营1开始准备", [this](const Text& label) { 阵营1已准备 = label.text == ready_label; });
  add_for_label("阵营2开始准备", [this](const Text& label) { 阵营2已准备 = label.text == ready_label; });
  add_for_label("PVP准备", [this](Text& label) { PVP准备(label); });
  operations.add("隐藏阵营1", [this] { std::ranges::for_each(std::array{UI_卡牌框, UI_总选卡框}, toggle); });
  operations.add("隐藏阵营2", [this] { std::ranges::for_each(std::array{UI_卡牌框2, UI_总选卡框2}, toggle); });
}

// Both players share the flag 已准备. The first tap on a ready label sets it and turns that label
// into a cancel label; a tap on the other, still ready, label then starts the match. A tap on the
// cancel label takes the flag back.
void Mannger_UI管理器::PVP准备(Text& label) {
  const bool declares = label.text == ready_label;
  if (declares && 已准备) return PVP开始();
  已准备 = declares;
  label.text = declares ? cancel_label : ready_label;
}

void Mannger_UI管理器::PVP开始() {
  阵营1已准备 = 阵营2已准备 = false;
  for (Object* part : {UI_总选卡框, UI_总选卡框2, 按钮_隐藏阵营1, 按钮_隐藏阵营2}) show(part, false);
  for (Object* part : {分数框, 阵营2分数框, UI_卡牌框, UI_卡牌框2}) show(part);
  show(UI_PVP卡槽选择框1);
  show(UI_PVP卡槽选择框2);
  battle().游戏属性_游戏速度 = 1;
  开始战斗 = true;
  // Each bar fills the perks of its own camp, so these pairs must stay together.
  send_into_battle(UI_卡牌框, 阵营1);
  send_into_battle(UI_卡牌框2, 阵营2);
}

}  // namespace lawn
