#pragma once

#include "plants/melee/brawler.h"

namespace lawn {

/// Claws three rows at once, and shows off when more females than males are watching. In the experimental mode it
/// turns only when it is tapped, cows the allies in its own row and spurs on those beside it.
class AI_野虎草ai final : public Brawler {
  TargetTest area() const override;
  void 行动_状态机() override;
  void 行动_目标集判断() override;
  void attack() override;

  bool 判断_实验模式_目标判断1(const Unit& data) const;
  bool 判断_目标判断_范围(const Unit& data) const;
  /// The allies round it, of either sex.
  bool 判断_目标判断_雄性(const Unit& data) const;
  bool 判断_目标判断_BUFF(const Unit& data) const { return data.判断_行 == row() && 判断_目标判断_雄性(data); }
  bool 判断_目标判断_BUFF2(const Unit& data) const { return 判断_目标判断_雄性(data); }

  void impress_allies() const;
  bool admired() const;
};

}  // namespace lawn
