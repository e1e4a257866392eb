#include "core/actor.h"
#include "core/battle_state.h"

namespace lawn {
namespace {

/// The sandbox's censer, which gives its neighbours in the row the status chosen in the panel, for good.
class AI_沙盒道具ai final : public Actor {
 public:
  Clips FIELD(音效_攻击);

 private:
  static constexpr float for_good = 999999;

  void describe(Profile& profile) const override {
    profile.sorting_offset = 10;
    profile.state("stand", std::nullopt).looping().sends("ATTACK");
  }

  void 行动_状态机() override { face_forward(); }

  // It works in a pause too, so that a scene can be set up before it runs.
  void 行动_动画更新() override {
    Actor::行动_动画更新();
    if (state() == "stand") armature().set_time_scale(unit().属性修正_全局速度 * random_float(8, 12));
  }

  bool 判断_目标判断(const Unit& data) const override {
    return passes(unit(), data,
                  {.camp = Camp::own,
                   .heights = heights::any,
                   .side = Side::any,
                   .measure = Measure::to_edge,
                   .hidden_too = true});
  }

  void 响应_事件响应(Name event) override {
    if (event != "ATTACK") return Actor::响应_事件响应(event);
    play_random(音效_攻击);
    for (Unit& other : gather_row(row())) {
      if (判断_目标判断(other)) 输出::输出_状态(other.object(), battle_state().沙盒给予buff, for_good);
    }
  }
};
REGISTER(AI_沙盒道具ai);

}  // namespace
}  // namespace lawn
