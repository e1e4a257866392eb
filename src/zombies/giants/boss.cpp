#include "zombies/giants/boss.h"

#include "core/battle_state.h"
#include "core/projectile.h"

namespace lawn {

/// Keeps a hit proxy level with its boss, and ends it with the boss or when its turn comes.
class AI_替受伤害跟随ai final : public Component {
 public:
  Ref<Object> 目标;
  bool 刷新 = false;  ///< Of all such proxies, one expires every few seconds, even in a pause.

  void step() override {
    constexpr float seconds_between_expiries = 4;
    if (目标) {
      object().set_position({目标->position().x, object().position().y});
    } else {
      object().destroy();
    }
    float& next_expiry = battle_state().刷新判断间隔;
    if (!刷新 || clock_time() < next_expiry) return;
    next_expiry = clock_time() + seconds_between_expiries;
    object().destroy();
  }
};
REGISTER(AI_替受伤害跟随ai);

bool Boss::判断_目标判断(const Unit& data) const {
  return passes(unit(), data, {.heights = heights::above_ground, .reach = any_distance, .rows = any_row});
}

void Boss::place_proxies(Proxies kind) {
  const Vec2 feet = unit().position();
  for (const auto* trigger : world().find_all<Data_行单位集主属性>()) {
    const float row_y = trigger->object().position().y;
    if (row_y - feet.y <= 1 || row_y - feet.y >= 6) continue;
    auto* follower = instantiate<AI_替受伤害跟随ai>(物体_伤害判断, {feet.x, kind == Proxies::lasting ? row_y : feet.y});
    if (!follower) return;
    follower->目标 = object();
    follower->刷新 = kind == Proxies::fleeting;
    Unit& proxy = *follower->object().get<Unit>();
    proxy.替受伤害_判定点 = unit();
    proxy.判断_阵营 = unit().判断_阵营;
    proxy.判断_Boss = true;
  }
}

void Boss::launch_aimed(Template kind, Vec2 muzzle, const Aim& aim, const AimedShot& flight) {
  constexpr float least_distance = 0.00001f;
  // The boss's own y counts twice, so its shots start higher on the upper rows and lower on the lower ones.
  const Vec2 start = unit().position() * Vec2{1, 2} + muzzle;
  const Vec2 way = aim.ground - start;
  auto* shot = launch(unit(), kind,
                      {.damage = flight.damage_factor * modified_damage(),
                       .position = start,
                       .direction = normalized(way),
                       .speed = flight.speed,
                       .height = flight.height,
                       .lifetime = flight.lifetime,
                       .scale = Vec2(size())});
  if (!shot) return;
  const float rise = aim.height - flight.height;
  shot->移动_高度速度 = rise / (std::max(glm::length(way), least_distance) / flight.speed);
  shot->point_picture(way + Vec2{0, rise});
}

void Boss::summon(int count, Vec2 offset) {
  constexpr float reach = 5;
  const float x = unit().position().x;
  std::vector<Object*> cells = world().find_tagged(tag::cell);
  std::erase_if(cells, [x](const Object* cell) { return std::abs(cell->position().x - x) > reach; });
  if (cells.empty() || 召唤僵尸.empty()) return;

  play_random(音效_召唤);
  for (int i = 0; i < count; ++i) {
    const Template kind = *random_item(召唤僵尸);
    const Vec2 place = (*random_item(cells))->position() + offset;
    unit().spawn_ally(kind, place);
    instantiate(特效_召唤, place);
  }
}

}  // namespace lawn
