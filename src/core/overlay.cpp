/*
 * Keeps a picture on a unit while one of the unit's status timers is above zero. Each class below
 * only names its timer; the shared step follows the unit and destroys the overlay when the timer
 * or the unit is gone. Because the running timer also tells that an overlay exists, callers show
 * the overlay first and send the status next, before the overlay's first step, or it would find no
 * status and vanish.
 */
#include "core/overlay.h"

#include "engine/scene/world.h"

namespace lawn {
namespace {

// A pointer to a member has the type of the class that declares the member, so the parameter
// points into `StatusValues`. The base constructor takes it as a pointer into `Unit`.
template <float StatusValues::*timer>
class Showing : public StatusOverlay {
 public:
  Showing() : StatusOverlay(timer) {}
};

class TX_Z护盾Buff final : public Showing<&Unit::状态_Z护盾> {};
REGISTER(TX_Z护盾Buff);
class TX_伤残Buff final : public Showing<&Unit::状态_伤残> {};
REGISTER(TX_伤残Buff);
class TX_公主向日葵Buff final : public Showing<&Unit::状态_公主向日葵状态时间> {};
REGISTER(TX_公主向日葵Buff);
class TX_反伤Buff final : public Showing<&Unit::状态_反伤> {};
REGISTER(TX_反伤Buff);
class TX_国王菇Buff final : public Showing<&Unit::状态_国王菇BUFF> {};
REGISTER(TX_国王菇Buff);
class TX_天使棉Buff final : public Showing<&Unit::状态_天使棉BUFF> {};
REGISTER(TX_天使棉Buff);
// This shares its timer with `TX_Z护盾Buff`, so while either status shows, `show_overlay` makes
// neither overlay anew.
class TX_天使棉护卫Buff final : public Showing<&Unit::状态_Z护盾> {};
REGISTER(TX_天使棉护卫Buff);
class TX_寒冰菇Buff final : public Showing<&Unit::状态_冻结> {};
REGISTER(TX_寒冰菇Buff);
class TX_小弟芽Buff final : public Showing<&Unit::状态_小弟芽BUFF> {};
REGISTER(TX_小弟芽Buff);
class TX_幽灵辣椒攻击Buff final : public Showing<&Unit::状态_幽灵辣椒攻击> {};
REGISTER(TX_幽灵辣椒攻击Buff);
class TX_恶魔坚果墙诅咒Buff final : public Showing<&Unit::状态_恶魔坚果墙诅咒> {};
REGISTER(TX_恶魔坚果墙诅咒Buff);
class TX_毒樟木Buff final : public Showing<&Unit::状态_毒樟木毒素> {};
REGISTER(TX_毒樟木Buff);
class TX_毒爆菇Buff final : public Showing<&Unit::状态_毒爆菇BUFF> {};
REGISTER(TX_毒爆菇Buff);
class TX_毒蝎草Buff final : public Showing<&Unit::状态_毒蝎草毒素> {};
REGISTER(TX_毒蝎草Buff);
class TX_油糊地衣油糊Buff final : public Showing<&Unit::状态_油糊地衣油糊> {};
REGISTER(TX_油糊地衣油糊Buff);
class TX_法老王Buff final : public Showing<&Unit::状态_法老王BUFF> {};
REGISTER(TX_法老王Buff);
class TX_狙击豌豆瞄准标志 final : public Showing<&Unit::状态_狙击豌豆瞄准标志> {};
REGISTER(TX_狙击豌豆瞄准标志);
class TX_美人樱Buff final : public Showing<&Unit::状态_美人樱BUFF> {};
REGISTER(TX_美人樱Buff);
class TX_美须藤Buff final : public Showing<&Unit::状态_美须藤守护> {};
REGISTER(TX_美须藤Buff);
class TX_荆棘剑龙Buff final : public Showing<&Unit::状态_荆棘剑龙BUFF> {};
REGISTER(TX_荆棘剑龙Buff);
class TX_蝴蝶兰Buff final : public Showing<&Unit::状态_蝴蝶兰加速> {};
REGISTER(TX_蝴蝶兰Buff);
class TX_诅咒Buff final : public Showing<&Unit::状态_诅咒> {};
REGISTER(TX_诅咒Buff);
class TX_钢地刺Buff final : public Showing<&Unit::状态_钢地刺BUFF> {};
REGISTER(TX_钢地刺Buff);
class TX_魔法柠檬Buff final : public Showing<&Unit::状态_魔法柠檬BUFF> {};
REGISTER(TX_魔法柠檬Buff);
class TX_黑暗骑士守护Buff final : public Showing<&Unit::状态_黑暗骑士守护> {};
REGISTER(TX_黑暗骑士守护Buff);

/// The ice round a frozen unit's feet, which whoever stands in front of the unit covers.
class TX_冻结Buff final : public StatusOverlay {
 public:
  TX_冻结Buff() : StatusOverlay(&Unit::状态_冻结, 10) {}
};
REGISTER(TX_冻结Buff);

/// The butter on a stunned unit's head.
class TX_玉米投手黄油眩晕Buff final : public Showing<&Unit::状态_眩晕> {
  void step() override {
    StatusOverlay::step();
    // The cap comes after the base has placed the overlay, so a height of 6 holds for one step and
    // 5 from then on.
    高度 = std::min(高度, 5.0f);
  }
};
REGISTER(TX_玉米投手黄油眩晕Buff);

}  // namespace

void StatusOverlay::step() {
  AnimatedEffect::step();
  apply_sandbox_size(object());
  const Unit* unit = Data_主属性;
  if (!unit || !runs_on(*unit)) return object().destroy();
  // The unit's own elevation is added, so the overlay rises with it: elevation 1 and height 2 put
  // it 3 above the position.
  object().set_position(unit->object().position() + Vec2{0, unit->判断_高度 + 高度});
}

StatusOverlay* attach_overlay(Template overlay, Unit& unit, std::optional<float> height) {
  auto* shown = instantiate<StatusOverlay>(overlay, unit.object().position());
  if (!shown) return nullptr;
  shown->Data_主属性 = unit;
  shown->高度 = height.value_or(shown->高度);
  return shown;
}

StatusOverlay* show_overlay(Template overlay, Unit& unit, std::optional<float> height) {
  // The timer is read through the template's own component, so nothing is made just to ask. A
  // template without a `StatusOverlay` gives null.
  const auto* authored = overlay.get<StatusOverlay>();
  return authored && !authored->runs_on(unit) ? attach_overlay(overlay, unit, height) : nullptr;
}

}  // namespace lawn
