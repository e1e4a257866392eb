#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "plants/melee/brawler.h"

namespace lawn {

/// A brawler that is the stronger the more of its fellows stand near it, and wears their number on a badge.
class PackFighter : public Brawler {
 protected:
  struct Badge {
    Text* number;
    Canvas* canvas;
  };

  virtual Badge badge() const = 0;
  /// The status that holds the count. The record turns it into the bonus.
  virtual StatusField pack_status() const = 0;
  virtual int count_pack() const = 0;

  void check(Checker& checker) const override;
  void 行动_目标集判断() override;
  void 行动_层更新() override;

  /// Whether a unit is another of its own camp, at most `reach` away along the rows and `rows` across them.
  bool is_fellow(const Unit& data, float reach, int rows) const;
};

/// A pack fighter whose badge is a shield.
class ShieldFighter : public PackFighter {
 public:
  Ref<Text> FIELD(盾牌数字);
  Ref<Canvas> FIELD(盾牌标识);

 protected:
  Badge badge() const override { return {盾牌数字.get(), 盾牌标识.get()}; }
  bool ends_only_attacks() const override { return true; }
};

/// Gores and cripples, and is hardened by the others of its kind in its column. A tap makes it dig in.
class AI_胡萝卜角龙ai final : public ShieldFighter {
 public:
  Template FIELD(物体_BUFF);
  Template FIELD(物体_状态切换);
  Clips FIELD(音效_状态切换);

  /// Takes or leaves the defence stance, in which it does not attack, takes less damage and cannot be crushed.
  void toggle_defence();

 private:
  void describe(Profile& profile) const override;
  void 行动_生命值检测() override;
  void attack() override;
  StatusField pack_status() const override { return &Unit::状态_胡萝卜角龙BUFF; }
  int count_pack() const override;
  bool 判断_目标判断_同类(const Unit& data) const;
};

}  // namespace lawn
