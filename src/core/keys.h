#pragma once

// Every key of the player's store. The keys of one endless mode come from endless_modes.h, and those of a saved
// unit from the run save.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/world.h"
#include "engine/store/store.h"

namespace lawn {

/// A key that holds a number. It remembers its value until the store next changes, so it can be read in every frame.
template <class T>
class NumberKey {
 public:
  constexpr explicit NumberKey(Name name, T absent = 0) : name_(name), absent_(absent) {}

  constexpr Name name() const { return name_; }

  T get() const {
    if (revision_ != store().revision()) {
      revision_ = store().revision();
      value_ = get_or(absent_);
    }
    return value_;
  }

  /// For the few readers that have another idea of an absent key.
  T get_or(T absent) const {
    if constexpr (std::is_same_v<T, int>) {
      return store().get_int(name_, absent);
    } else {
      return store().get_float(name_, absent);
    }
  }

  void set(T value) const {
    if constexpr (std::is_same_v<T, int>) {
      store().set_int(name_, value);
    } else {
      store().set_float(name_, value);
    }
  }

  void add(T amount) const { set(get() + amount); }
  /// A switch, an unlock or an achievement counts only when it is exactly 1.
  bool on() const { return get() == 1; }

 private:
  Name name_;
  T absent_;
  mutable T value_ = 0;
  mutable std::uint64_t revision_ = UINT64_MAX;
};

using IntKey = NumberKey<int>;
using FloatKey = NumberKey<float>;

class TextKey {
 public:
  constexpr explicit TextKey(Name name) : name_(name) {}

  constexpr Name name() const { return name_; }
  std::string get() const { return store().get_string(name_); }
  void set(std::string_view value) const { store().set_string(name_, value); }
  void erase() const { store().erase(name_); }

 private:
  Name name_;
};

namespace key {

// Settings. The menu's buttons cycle a switch through 1 (on) and 2 (off).
inline constinit const IntKey 开关特效{"开关特效"};  ///< On means that effects are off.
inline constinit const IntKey 开关实验模式{"开关实验模式"};
inline constinit const IntKey 特殊效果开关{"特殊效果开关"};  ///< Achievements give their bonuses.
inline constinit const IntKey 开关困难模式{"开关困难模式"};
inline constinit const IntKey 开关存档{"开关存档"};          ///< The scene save is offered.
inline constinit const IntKey 开关暂停优化{"开关暂停优化"};  ///< A small pause button replaces the pause menu.
inline constinit const IntKey 开关无尽调整{"开关无尽调整"};  ///< Caps the number of zombies after wave 1000.
inline constinit const IntKey 开关奇特服饰{"开关奇特服饰"};
inline constinit const IntKey 开关调试{"开关调试"};  ///< Shows the frame rate.
inline constinit const IntKey 开关BUFF保存{"开关BUFF保存"};
inline constinit const IntKey 难度值{"难度值"};  ///< 1 to 5; 0 counts as 1.
inline constinit const FloatKey 音效量{"音效量", 1};
inline constinit const FloatKey 音乐量{"音乐量", 0.5f};  ///< A level reads it as 1 when absent.

// Cheats, which act in endless battles.
inline constinit const IntKey 开关作弊_无价格{"开关作弊_无价格"};
inline constinit const IntKey 开关作弊_蘑菇秒醒{"开关作弊_蘑菇秒醒"};
inline constinit const IntKey 开关作弊_无冷却{"开关作弊_无冷却"};
inline constinit const IntKey 开关作弊_紫卡可种{"开关作弊_紫卡可种"};
inline constinit const IntKey 倍速{"倍速"};

// Unlocks.
inline constinit const IntKey 解锁沙盒{"解锁沙盒"};
inline constinit const IntKey 解锁种子模式{"解锁种子模式"};
inline constinit const IntKey 解锁我是僵尸{"解锁我是僵尸"};
inline constinit const IntKey 存档功能开启{"存档功能开启"};

// The competition and the player's id.
inline constinit const IntKey S2存档{"S2存档"};  ///< Above 0 once this season's attempts were handed out.
inline constinit const IntKey 挑战次数{"挑战次数"};
inline constinit const IntKey 礼包次数检测{"礼包次数检测"};  ///< The code for more attempts has been used.
inline constexpr TextKey UID1{"UID1"};
inline constinit const IntKey UID2{"UID2"};

inline constexpr TextKey 关卡{"关卡"};  ///< The level or endless stage to play.

// The scene save.
inline constexpr TextKey 存档场景{"存档场景"};
inline constexpr TextKey 存档关卡{"存档关卡"};
inline constinit const IntKey 存档{"存档"};
inline constinit const IntKey 存档_阳光{"存档_阳光"};
inline constinit const IntKey 存档_单位数{"存档_单位数"};
inline constinit const IntKey 读档执行{"读档执行"};
inline constinit const IntKey 读档执行1{"读档执行1"};
inline constinit const IntKey 读档执行2{"读档执行2"};  ///< Above 0, the spawner restores its progress.
inline constinit const IntKey 读档执行3{"读档执行3"};
inline constinit const IntKey 读档执行4{"读档执行4"};
inline constinit const IntKey 读档执行5{"读档执行5"};
inline constinit const IntKey 存档执行5{"存档执行5"};
inline constinit const IntKey 存档当前波数{"存档当前波数"};
inline constinit const IntKey 存档最大波数{"存档最大波数"};
inline constinit const IntKey 存档出兵状态{"存档出兵状态"};
inline constinit const FloatKey 存档初始出兵时间{"存档初始出兵时间"};
inline constinit const FloatKey 存档时间{"存档时间"};

// Card picks: positions in the picker, or -1. Slots count from 1.
inline constinit const IntKey 卡槽存档{"卡槽存档"};
inline IntKey 模式_卡槽(int slot) { return IntKey(Name("模式_卡槽") + std::to_string(slot), -1); }
inline IntKey 无尽模式_卡槽(int slot) { return IntKey(Name("无尽模式_卡槽") + std::to_string(slot), -1); }
inline IntKey 卡槽锁定(int slot) { return IntKey(Name("卡槽锁定") + std::to_string(slot), -1); }

// Endless runs.
inline constinit const IntKey 无尽_跳波数{"无尽_跳波数"};

// The roguelike: its points, and how many of each item the run holds.
inline constinit const IntKey 无尽_积分{"无尽_积分"};
inline constinit const IntKey 商店刷新次数{"商店刷新次数"};
inline constinit const IntKey 肉鸽_贯通数{"肉鸽_贯通数"};
inline constinit const IntKey 肉鸽_冷却{"肉鸽_冷却"};
inline constinit const IntKey 肉鸽_紫卡种植{"肉鸽_紫卡种植"};
inline constinit const IntKey 肉鸽_铁砧{"肉鸽_铁砧"};
inline constinit const IntKey 肉鸽_礼物{"肉鸽_礼物"};
inline constinit const IntKey 肉鸽_拷问{"肉鸽_拷问"};
inline constinit const IntKey 肉鸽_优惠{"肉鸽_优惠"};
inline constinit const IntKey 肉鸽_龙之号角{"肉鸽_龙之号角"};
inline constinit const IntKey 肉鸽_风之号令{"肉鸽_风之号令"};
inline constinit const IntKey 肉鸽_社区支持{"肉鸽_社区支持"};
inline constinit const IntKey 肉鸽_彼岸不死{"肉鸽_彼岸不死"};

// Achievements.
inline constinit const IntKey 成就_内测人员{"成就_内测人员"};
inline constinit const IntKey 成就_一周目{"成就_一周目"};
inline constinit const IntKey 成就_二周目{"成就_二周目"};
inline constinit const IntKey 成就_Ranwen三人组成员{"成就_Ranwen三人组成员"};
inline constinit const IntKey 成就_环太平洋{"成就_环太平洋"};
inline constinit const IntKey 成就_西游记{"成就_西游记"};
inline constinit const IntKey Pelmo助手{"Pelmo助手"};
inline constinit const IntKey 成就_无尽千波{"成就_无尽千波"};
inline constinit const IntKey 成就_终产者{"成就_终产者"};
inline constinit const IntKey 成就_伟大的主{"成就_伟大的主"};
inline constinit const IntKey 新年快乐{"新年快乐"};
inline constinit const IntKey 成就_灵魂之王{"成就_灵魂之王"};
inline constinit const IntKey 成就_百变刺猬{"成就_百变刺猬"};
inline constinit const IntKey 成就_我是僵王{"成就_我是僵王"};
inline constinit const IntKey 成就_Torvane{"成就_Torvane"};
inline constinit const IntKey 成就_气绝古今{"成就_气绝古今"};
inline constinit const IntKey 成就_坚果医生{"成就_坚果医生"};
inline constinit const IntKey 成就_初到小镇{"成就_初到小镇"};
inline constinit const IntKey 成就_刺猬2{"成就_刺猬2"};
inline constinit const IntKey 成就_钢刺医生{"成就_钢刺医生"};
inline constinit const IntKey 成就_新年快乐2026{"成就_新年快乐2026"};
inline constinit const IntKey 成就_赛季2通关{"成就_赛季2通关"};
inline constinit const IntKey 成就_西天取经{"成就_西天取经"};

// Progress toward achievements, 0 to 100.
inline constinit const IntKey 成就_伟大的主_判定{"成就_伟大的主_判定"};
inline constinit const IntKey 成就_灵魂之王_判定{"成就_灵魂之王_判定"};
inline constinit const IntKey 成就_钢刺医生_判定{"成就_钢刺医生_判定"};

/// The seed mode's digits, at the odd places from 1 to 17.
inline IntKey Seed(int place) { return IntKey(Name("Seed") + std::to_string(place)); }

}  // namespace key

/// Counts one deed toward an achievement, which the hundredth wins.
inline void count_toward(const IntKey& achievement, const IntKey& progress) {
  constexpr int deeds_needed = 100;
  progress.add(1);
  if (progress.get() >= deeds_needed) achievement.set(1);
}

inline bool effects_off() { return key::开关特效.on(); }
inline bool experimental() { return key::开关实验模式.on(); }
/// The switch as stored. Some adjustments multiply by it, and so apply twice while it stands at 2, its off position.
inline int experimental_value() { return key::开关实验模式.get(); }

}  // namespace lawn
