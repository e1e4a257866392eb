// The flowers and tiles that speed up or strengthen the plants around them.

#include "core/hit.h"
#include "plants/support/allies.h"

namespace lawn {
namespace {

/// Renews a status on the ordinary plants around it, when one in its own or a neighbouring row is about to lose it.
class Perfumer : public Giver {
 protected:
  struct Scent {
    Name status;
    StatusField timer;
    float seconds;
    int rows;  ///< How far up and down it carries.
  };

  explicit Perfumer(const Scent& scent) : scent_(scent) {}

  virtual bool suits(const Unit& /*ally*/) const { return true; }

 private:
  bool reaches(const Unit& data) const {
    return data.种植判断_普通 && suits(data) && is_ally(unit(), data, {.rows = scent_.rows});
  }
  bool 判断_目标判断(const Unit& data) const override { return data.*scent_.timer <= 1 && reaches(data); }
  bool 判断_目标判断_范围(const Unit& data) const override { return !data.特性_非实体单位 && reaches(data); }

  void 行动_目标集判断() override {
    if (ready()) scan_for_target(gather_three_rows(row()), Pick::first);
  }
  Gathering audience() const override { return gather_rows(row(), {0, 1, -1, 2, -2}); }

  void give(Unit& ally) override {
    give_status(ally, {.status = scent_.status, .seconds = scent_.seconds, .overlay = 物体_BUFF});
  }

  Scent scent_;
};

/// Hardens the males, emboldens the females and quickens the flowers of five rows.
class AI_美人樱ai final : public Perfumer {
 public:
  AI_美人樱ai() : Perfumer({.status = "美人樱BUFF", .timer = &Unit::状态_美人樱BUFF, .seconds = 6, .rows = 2}) {}

 private:
  bool suits(const Unit& ally) const override { return ally.标签 != "美人樱" && (ally.判断_雄性 || ally.判断_雌性); }
};
REGISTER(AI_美人樱ai);

/// Quickens the plants of three rows.
class AI_蝴蝶兰ai final : public Perfumer {
 public:
  AI_蝴蝶兰ai() : Perfumer({.status = "蝴蝶兰加速", .timer = &Unit::状态_蝴蝶兰加速, .seconds = 5, .rows = 1}) {}
};
REGISTER(AI_蝴蝶兰ai);

/// Lies on the ground and pulses on each "ATTACK" event of its idle animation.
class Tile : public Plant {
 protected:
  virtual bool suits(const Unit& ally) const = 0;
  virtual void pulse() = 0;

  /// Sends a status to the allies within reach in its row. Returns whether there were any.
  bool serve(Name status, float seconds) const {
    bool served = false;
    for (Unit& other : gather_row(row())) {
      if (!判断_目标判断_范围(other)) continue;
      输出::输出_状态(other.object(), status, seconds);
      served = true;
    }
    return served;
  }

 private:
  void describe(Profile& profile) const override {
    profile.state("stand", pace::idle).looping().sends("ATTACK");
    profile.scanning = Scanning::staggered_only;
    profile.sorting_offset = over_cellmates;
  }

  bool 判断_目标判断_范围(const Unit& data) const {
    return suits(data) && !data.特性_非实体单位 && is_ally(unit(), data);
  }

  void 响应_事件响应(Name event) override {
    if (event == "ATTACK") pulse();
  }
};

/// Peas shoot faster on it. It draws in while one stands there, so that biters come to the pea first.
class AI_豌豆田ai final : public Tile {
  bool suits(const Unit& ally) const override { return ally.种族_豌豆; }
  void pulse() override { unit().判断_厚度 = serve("豌豆田BUFF", 3) ? 0 : 0.25f; }
};
REGISTER(AI_豌豆田ai);

/// Drives plants to four times their speed, and drains their life for it.
class AI_鲜血花圈ai final : public Tile {
  bool suits(const Unit& ally) const override { return ally.种植判断_普通 && ally.标签 != "宅宅萝卜"; }
  void pulse() override { serve("鲜血花圈", 2.5f); }
};
REGISTER(AI_鲜血花圈ai);

}  // namespace
}  // namespace lawn
