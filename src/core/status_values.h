#pragma once

#include "engine/content/field.h"

namespace lawn {

/// Every status that a unit can be under. A status runs while its value is above 0; status_effects.cpp says what each
/// one does. Only floats belong here: one sweep over the block tells whether anything runs at all.
struct StatusValues {
  // Seconds of battle time left, started by a status message (see statuses.h).
  float FIELD(状态_受伤, 0);
  float FIELD(状态_冰冻, 0);
  float FIELD(状态_冻结, 0);
  float FIELD(状态_冰封, 0);
  float FIELD(状态_史莱姆点燃, 0);
  float FIELD(状态_小弟芽BUFF, 0);
  float FIELD(状态_蝴蝶兰加速, 0);
  float FIELD(状态_Z科技兴奋剂, 0);
  float FIELD(状态_恶魔坚果墙诅咒, 0);
  float FIELD(状态_狙击豌豆瞄准标志, 0);
  float FIELD(状态_黑暗骑士守护, 0);
  float FIELD(状态_Z射线, 0);
  float FIELD(状态_闹鬼幽灵, 0);
  float FIELD(状态_全息花圈, 0);
  float FIELD(状态_鲜血花圈, 0);
  float FIELD(状态_魅惑, 0);
  float FIELD(状态_幽灵辣椒攻击, 0);
  float FIELD(状态_毒蝎草毒素, 0);
  float FIELD(状态_榴莲毒素, 0);
  float FIELD(状态_毒樟木毒素, 0);
  float FIELD(状态_毒爆菇BUFF, 0);
  float FIELD(状态_电磁, 0);
  float FIELD(状态_伤残, 0);
  float FIELD(状态_Z护盾, 0);
  float FIELD(状态_美人樱BUFF, 0);
  float FIELD(状态_豌豆教父BUFF, 0);
  float FIELD(状态_天使棉BUFF, 0);
  float FIELD(状态_豌豆田BUFF, 0);
  float FIELD(状态_荆棘魔地刺休眠, 0);
  float FIELD(状态_荆棘剑龙BUFF, 0);
  float FIELD(状态_超新星晕眩, 0);
  float FIELD(状态_油糊地衣油糊, 0);
  float FIELD(状态_黏糊, 0);
  float FIELD(状态_法老王BUFF, 0);
  float FIELD(状态_国王菇BUFF, 0);
  float FIELD(状态_魔法柠檬BUFF, 0);
  float FIELD(状态_双子向日葵BUFF, 0);
  float FIELD(状态_嘈杂石榴BUFF, 0);
  float FIELD(状态_钢地刺BUFF, 0);
  float FIELD(状态_吃了宅宅萝卜, 0);
  float FIELD(状态_蒲公英花粉, 0);
  float FIELD(状态_眩晕, 0);
  float FIELD(状态_沙子, 0);
  float FIELD(状态_公主向日葵状态时间, 0);
  float FIELD(状态_魔法书叶状态时间, 0);
  float FIELD(状态_骑士狂暴, 0);
  float FIELD(状态_流血, 0);
  float FIELD(状态_沉重, 0);
  float FIELD(状态_一次性击退, 0);
  float FIELD(状态_诅咒, 0);
  float FIELD(状态_灵魂充盈, 0);
  float FIELD(状态_反伤, 0);
  float FIELD(状态_吃饱, 0);
  float FIELD(状态_星星标记, 0);
  float FIELD(状态_照射, 0);
  float FIELD(状态_弱风, 0);

  // How many auras reach the unit.
  float FIELD(状态_公主向日葵状态, 0);
  float FIELD(状态_魔法书叶状态, 0);
  float FIELD(状态_骑士向日葵BUFF, 0);
  float FIELD(状态_迅猛萝幼苗BUFF, 0);
  float FIELD(状态_迅猛萝猎手BUFF, 0);
  float FIELD(状态_胡萝卜角龙BUFF, 0);

  // Written directly by behaviours.
  float FIELD(状态_大蒜, 0);        ///< The stage of a lane change or of the dodge.
  float FIELD(状态_大蒜晕眩, 0);    ///< Stands still before a lane change.
  float FIELD(状态_贪食茄贡品, 0);  ///< Marked as a tribute.
  float FIELD(状态_周刊僵尸狂暴, 0);
  float FIELD(状态_橄榄球巨尸狂暴, 0);
  float FIELD(状态_被吞噬, 0);  ///< Swallowed: gone at the end of the frame.
  float FIELD(状态_潜行, 0);
  float FIELD(状态_美须藤守护, 0);
  float FIELD(状态_胡萝卜角龙防御, 0);
  float FIELD(状态_野虎草BUFF, 0);
  float FIELD(状态_沉默苹果沉默, 0);
  float FIELD(状态_精力充沛, 0);
  float FIELD(状态_胆怯, 0);
  float FIELD(状态_转换, 0);
  float FIELD(状态_隐匿, 0);  ///< Unseen until the unit attacks or casts.
  float FIELD(状态_消失, 0);
  float FIELD(状态_忍者隐身, 0);
  float FIELD(状态_宇宙坚果BUFF, 0);  ///< The cosmic nut's guard, raised by a heavy hit.
};

/// A handle to one status value, for tables and overlays: `unit.*field`.
using StatusField = float StatusValues::*;

}  // namespace lawn
