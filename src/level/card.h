#pragma once

#include "core/card_data.h"
#include "engine/ui/widgets.h"

namespace lawn {

/// A seed card: one of the picker, a slot of the bar before the battle, a card of the battle bar or an info card.
class Data_卡槽 final : public Component, public CardContents {
 public:
  // Its role.
  bool FIELD(模式_选卡框);
  bool FIELD(模式_被选卡框);
  bool FIELD(模式_战斗框);
  bool FIELD(模式_信息框);

  bool FIELD(蓝卡);          ///< A tool: the shovel or the mower.
  bool FIELD(道具);          ///< An item of the roguelike's shop.
  bool FIELD(实验模式植物);  ///< Locked outside the experimental mode.
  int FIELD(资源_初始价格);  ///< In battle, what each frame's price starts from.
  int FIELD(区分值);         ///< The camp whose versus perks apply to it.

  bool 选中 = false;        ///< Picked, or in battle selected for planting.
  Ref<Data_卡槽> 选卡关联;  ///< A picked card and its slot point at each other.
  bool ban位 = false;
  bool 减法 = false;  ///< Has had the discount of endless mode 4.

  // The roguelike's shop offers a card on the highest roll.
  int 商店数 = 0;
  int 道具概率 = 0;
  bool 锁定 = false;  ///< Lets the rolls act.

  Ref<Text> FIELD(UI_价格);
  Ref<Image> FIELD(UI_图像);
  Ref<Image> FIELD(UI_图像框);
  Ref<Image> FIELD(UI_冷却遮罩);
  Ref<Object> FIELD(UI_选择显示);

  /// Picks or unpicks it; in battle, selects it or uses its item.
  void 点击();
  void 选中铲子();
  /// Bans a card of the picker.
  void ban机制();

  /// Turns a slot into a battle card, at the price that it shows.
  void enter_battle();
  bool ready() const { return 冷却_当前值 >= 冷却_上限值; }
  bool affordable() const;
  /// Pays its price from its own camp's currency and starts its cooldown.
  void pay();

  void wake() override;
  void start() override;
  void step() override;
  void list_operations(Operations& operations) override;
  void check(Checker& checker) const override;

 private:
  /// Fits price, cooldown and availability to the level's mode. Only the first call acts.
  void patch_for_mode();

  void reprice();
  void apply_versus_perks(const Unit& unit);
  void cool_down();
  float brightness() const;
  void draw();

  void describe() const;
  void pick();
  void return_to_picker();
  void use_item();
  bool at_unit_limit() const;
  void toggle_selection();

  bool patched_ = false;
};

}  // namespace lawn
