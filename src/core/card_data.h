#pragma once

#include <string>
#include <vector>

#include "core/unit.h"
#include "engine/render/sprite.h"

namespace lawn {

/// All that a pick hands from a card of the picker to a slot of the bar. The defaults are an empty slot.
struct CardContents {
  Template FIELD(资源_单位);
  int FIELD(资源_价格);
  int FIELD(阵营, 1);
  Sprite FIELD(资源_图像);   ///< By default the drawing of its unit.
  Sprite FIELD(资源_图像2);  ///< The locked look; on the tyrant banana's card, the unlocked one.
  std::string FIELD(资源_信息文字);

  float FIELD(冷却_上限值);      ///< The length of the running cooldown.
  float FIELD(冷却_当前值);      ///< Counts up to it.
  float FIELD(冷却_默认上限值);  ///< Unless 0, the length of every cooldown after the first.

  bool FIELD(绿卡, true);    ///< An ordinary unit.
  bool FIELD(紫卡);          ///< An upgrade, planted onto a matching unit.
  bool FIELD(固定);          ///< Picks itself, for good.
  bool FIELD(点击立即触发);  ///< Acts when clicked, and plants nothing.
  bool FIELD(无法使用);

  // The kinds of cell that it may go on.
  bool FIELD(种植_地面单位);
  bool FIELD(种植_水中单位);
  bool FIELD(种植_空中单位);
  bool FIELD(种植_所有);

  // Its place within a cell, which holds one unit of each class.
  bool FIELD(种植_普通);
  bool FIELD(种植_外壳);
  bool FIELD(种植_底座);
  bool FIELD(种植_咖啡豆);
  bool FIELD(种植_宇宙豆);

  bool FIELD(种植_灵魂豆);      ///< Goes on a ghost.
  bool FIELD(种植_墓碑吞噬者);  ///< Goes on an enemy's gravestone.
  bool FIELD(种植_墓碑放置);    ///< Needs a gravestone or a cell of the bottom line.

  /// The authored record of its unit; null for an empty slot or a tool.
  const Unit* record() const { return 资源_单位.get<Unit>(); }
  /// The tag of its unit, which names the card everywhere; empty if it has none.
  Name unit_tag() const { return record() ? record()->标签 : Name(); }
};

/// The cards among an object's children, in order, shown or not. None if there is no object.
template <class Card = const CardContents>
std::vector<Card*> cards_under(const Object* container) {
  std::vector<Card*> cards;
  if (!container) return cards;
  for (const Object* child : container->children()) {
    if (Card* card = child->get<Card>()) cards.push_back(card);
  }
  return cards;
}

}  // namespace lawn
