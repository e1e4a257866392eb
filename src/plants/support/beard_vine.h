#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "plants/plant.h"

namespace lawn {

/// Lashes the largest enemy in reach. In its stance, "spell", it instead takes all damage meant for its row's plants
/// on its shield, which is its armour and grows back when it is left in peace.
class AI_美须藤ai final : public Attacker, public DamageReceiver {
 public:
  Template FIELD(物体_BUFF);
  Ref<Image> FIELD(护盾值);
  Ref<Canvas> FIELD(护盾框);
  float 受伤 = 0;  ///< Seconds until the shield starts to grow back.

  void on_destroy(DestroyCause cause) override;
  void 事件响应_伤害(const Damage& hit) override;

  /// The player's tap: takes up the stance, or leaves it.
  void toggle_stance();
  /// Lets go of the plants that it guards, if the stance is the animation that it last started.
  void 取消护盾();

 private:
  void describe(Profile& profile) const override;
  void 行动_生命值检测() override;
  void 行动_状态机() override;
  void 行动_层更新() override;
  void 行动_目标集判断() override;
  bool 判断_目标判断(const Unit& data) const override;
  void 响应_事件响应(Name event) override;
  void attack() override;

  bool 判断_守护(const Unit& data) const;
  void tend_shield();
  void guard_row();
  void release_wards();
};

}  // namespace lawn
