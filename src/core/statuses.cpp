#include "core/statuses.h"

#include <algorithm>
#include <unordered_map>

#include "core/unit.h"

namespace lawn {
namespace {

// `Field` varies because timers point into StatusValues, while switches and immunities point to
// floats of Unit.
template <class Field>
struct Entry {
  Name name;
  Field field;
};

/// Each runs for the longer of its time left and the new time.
constexpr Entry<StatusField> timers[] = {
    {"受伤", &Unit::状态_受伤},
    {"Z射线", &Unit::状态_Z射线},
    {"Z护盾", &Unit::状态_Z护盾},
    {"Z科技兴奋剂", &Unit::状态_Z科技兴奋剂},
    {"一次性击退", &Unit::状态_一次性击退},
    {"伤残", &Unit::状态_伤残},
    {"全息花圈", &Unit::状态_全息花圈},
    {"公主向日葵状态", &Unit::状态_公主向日葵状态时间},
    {"冰冻", &Unit::状态_冰冻},
    {"冰封", &Unit::状态_冰封},
    {"冻结", &Unit::状态_冻结},
    {"双子向日葵BUFF", &Unit::状态_双子向日葵BUFF},
    {"反伤", &Unit::状态_反伤},
    {"史莱姆点燃", &Unit::状态_史莱姆点燃},
    {"吃了宅宅萝卜", &Unit::状态_吃了宅宅萝卜},
    {"吃饱", &Unit::状态_吃饱},
    {"嘈杂石榴BUFF", &Unit::状态_嘈杂石榴BUFF},
    {"国王菇BUFF", &Unit::状态_国王菇BUFF},
    {"天使棉BUFF", &Unit::状态_天使棉BUFF},
    {"小弟芽BUFF", &Unit::状态_小弟芽BUFF},
    {"幽灵辣椒攻击", &Unit::状态_幽灵辣椒攻击},
    {"弱风", &Unit::状态_弱风},
    {"恶魔坚果墙诅咒", &Unit::状态_恶魔坚果墙诅咒},
    {"星星标记", &Unit::状态_星星标记},
    {"榴莲毒素", &Unit::状态_榴莲毒素},
    {"毒樟木毒素", &Unit::状态_毒樟木毒素},
    {"毒爆菇BUFF", &Unit::状态_毒爆菇BUFF},
    {"毒蝎草毒素", &Unit::状态_毒蝎草毒素},
    {"沉重", &Unit::状态_沉重},
    {"沙子", &Unit::状态_沙子},
    {"油糊地衣油糊", &Unit::状态_油糊地衣油糊},
    {"法老王BUFF", &Unit::状态_法老王BUFF},
    {"流血", &Unit::状态_流血},
    {"灵魂充盈", &Unit::状态_灵魂充盈},
    {"照射", &Unit::状态_照射},
    {"狙击豌豆瞄准标志", &Unit::状态_狙击豌豆瞄准标志},
    {"电磁", &Unit::状态_电磁},
    {"眩晕", &Unit::状态_眩晕},
    {"美人樱BUFF", &Unit::状态_美人樱BUFF},
    {"荆棘剑龙BUFF", &Unit::状态_荆棘剑龙BUFF},
    {"荆棘魔地刺休眠", &Unit::状态_荆棘魔地刺休眠},
    {"蒲公英花粉", &Unit::状态_蒲公英花粉},
    {"蝴蝶兰加速", &Unit::状态_蝴蝶兰加速},
    {"诅咒", &Unit::状态_诅咒},
    {"豌豆教父BUFF", &Unit::状态_豌豆教父BUFF},
    {"豌豆田BUFF", &Unit::状态_豌豆田BUFF},
    {"超新星晕眩", &Unit::状态_超新星晕眩},
    {"钢地刺BUFF", &Unit::状态_钢地刺BUFF},
    {"闹鬼幽灵", &Unit::状态_闹鬼幽灵},
    {"骑士狂暴", &Unit::状态_骑士狂暴},
    {"魅惑", &Unit::状态_魅惑},
    {"魔法书叶状态", &Unit::状态_魔法书叶状态时间},
    {"魔法柠檬BUFF", &Unit::状态_魔法柠檬BUFF},
    {"鲜血花圈", &Unit::状态_鲜血花圈},
    {"黏糊", &Unit::状态_黏糊},
    {"黑暗骑士守护", &Unit::状态_黑暗骑士守护},
};

/// Each arms one kind of borrowed shot for good.
constexpr Entry<float Unit::*> shot_switches[] = {
    {"Z科技子弹", &Unit::射击_Z科技子弹}, {"冰西瓜", &Unit::射击_冰西瓜},     {"冰豌豆", &Unit::射击_冰豌豆},
    {"喷菇", &Unit::射击_喷菇},           {"恶魔西瓜", &Unit::射击_恶魔西瓜}, {"海浪", &Unit::射击_海浪},
    {"火箭", &Unit::射击_火箭},           {"玉米粒", &Unit::射击_玉米粒},     {"西瓜", &Unit::射击_西瓜},
    {"豌豆", &Unit::射击_豌豆},           {"黄油", &Unit::射击_黄油},
};

/// Each makes the body immune for good.
constexpr Entry<float Unit::*> immunities[] = {
    {"元素满", &Unit::属性修正_元素抗性}, {"切割满", &Unit::属性修正_切割抗性}, {"暗影满", &Unit::属性修正_暗影抗性},
    {"物理满", &Unit::属性修正_物理抗性}, {"穿刺满", &Unit::属性修正_穿刺抗性},
};

// A linear search that returns a null member pointer when the name is absent, so the caller can
// test the result directly.
template <class Field, std::size_t count>
Field look_up(const Entry<Field> (&table)[count], Name name) {
  const auto* entry = std::ranges::find(table, name, &Entry<Field>::name);
  return entry == std::end(table) ? nullptr : entry->field;
}

}  // namespace

StatusField status_timer(Name name) {
  // The index is built on the first call and kept. If a name were listed twice, emplace would keep
  // the first entry.
  static const auto by_name = [] {
    std::unordered_map<Name, StatusField> fields;
    for (const auto& [status, field] : timers) fields.emplace(status, field);
    return fields;
  }();
  const auto found = by_name.find(name);
  return found == by_name.end() ? nullptr : found->second;
}

void Unit::事件响应_状态(const Status& status) {
  const auto [name, seconds] = status;
  // Done before the test below, so that a unit without substance still passes on messages it
  // ignores itself.
  if (替受伤害_判定点) 输出::输出_状态(替受伤害_判定点->object(), name, seconds);
  if (特性_非实体单位 && name != "受伤") return;

  if (const auto timer = status_timer(name)) {
    // A message can extend a timer but never shorten it: with 3 seconds left, 2 changes nothing
    // and 5 gives 5.
    this->*timer = std::max(this->*timer, seconds);
  } else if (const auto shot = look_up(shot_switches, name)) {
    this->*shot = std::max(this->*shot, seconds);
  } else if (const auto resistance = look_up(immunities, name)) {
    // The seconds are ignored: the factor goes to 0 and nothing here restores it.
    this->*resistance = 0;
  }
}

}  // namespace lawn
