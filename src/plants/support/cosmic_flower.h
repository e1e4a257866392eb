#pragma once

#include "plants/plant.h"

namespace lawn {

/// Gives a charge of cosmic energy to an ally ahead whenever its interval is full, and passes on at once any that it
/// is given. In experimental mode the player aims it.
class AI_宇宙花ai final : public Attacker {
 public:
  // The values of `方向` and of `前后左右`, which run saves hold.
  static constexpr int forward = 1, backward = 2, up = 3, down = 4;
  static constexpr int along_row = 1, along_column = 2;

  Template FIELD(物体_特效);
  Template FIELD(物体_指示器);
  int 前后左右 = along_row;
  int 方向 = forward;
  float 初始方向 = 1;  ///< Only run saves read it.

  void start() override;
  void on_destroy(DestroyCause cause) override;

  /// The player's tap: it aims the next way round.
  void turn();

 private:
  void describe(Profile& profile) const override;
  void 行动_生命值检测() override;
  void 行动_动画更新() override;
  void 行动_目标集判断() override;
  bool 判断_目标判断(const Unit& data) const override;
  void 状态改变_攻击() override;
  void attack() override;

  bool 判断_目标判断_前后(const Unit& data) const;
  bool 判断_目标判断_左右(const Unit& data) const;
  bool can_give() const { return ready() || unit().宇宙能量_当前值 > 0; }
  void age_charges();
  void place_indicator(Unit& indicator) const;

  bool 能量状态 = false;  ///< The gift under way is one of its own charges.
  Ref<Unit> 指示器;
  float 跟随间隔 = 0;      ///< When the indicator next follows it, on the engine's clock.
  float 能量生命周期 = 0;  ///< For how long it has held charges since they last expired.
};

}  // namespace lawn
