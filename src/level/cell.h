#pragma once

#include <optional>
#include <vector>

#include "core/cell_data.h"
#include "core/unit.h"

namespace lawn {

class Data_卡槽;

/// A cell of the lawn. A click plays the card that its camp has selected.
class Data_地图格子 final : public Component, public CellData {
 public:
  // What the last rule test found.
  bool 不种植实体 = false;  ///< The card acted on a unit that stands here, so nothing new is made.
  Name 种植类型 = "地面";   ///< Or "水中"; chooses the sound.
  bool Buff_贪食茄贡品 = false;

  // The pitcher that a watermelon mortar is replacing.
  Name 标签;
  float 攻击力 = 0;

  void 点击();
  /// Whether the card may be played here. It also carries out the acts of a card on a unit that is already there.
  bool 条件判断(const Data_卡槽& card);

  /// Where a plant has its feet.
  Vec2 planting_point() const { return planting_spot(object()); }
  /// The units at that point, those that only pass by included.
  std::vector<Unit*> occupants() const { return units_at(planting_point()); }

  void wake() override;
  void list_operations(Operations& operations) override;

 private:
  /// What an upgrade takes over from the unit that it replaces.
  struct Inheritance {
    std::optional<float> 升级等级;
    bool awake = false;
  };

  void put_away(Data_卡槽& tool) const;
  void dig() const;
  bool try_upgrade(const Data_卡槽& card, Inheritance& inheritance);
  void plant(Data_卡槽& card, const Inheritance& inheritance);
  void settle_in(Unit& unit, const Inheritance& inheritance);
  void give_bonuses(Unit& unit) const;

  bool suits_ground(const Data_卡槽& card);
  bool has_needed_neighbours(Name tag) const;
  bool act_on(Unit& occupant, const Data_卡槽& card);
  bool floats_on(const Unit& occupant, const Data_卡槽& card) const;
};

}  // namespace lawn
