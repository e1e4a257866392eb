/*
 * Lets a unit shoot the projectiles of other units. A table pairs a float field of the unit with a
 * lending template, and each pass fires a volley for every entry whose field is above zero. The
 * shot's look and kind come from the lender's ShotSource, while damage, speed, direction and
 * height come from the firing unit. All entries share one timer on the unit.
 */
#include "core/borrowed_shots.h"

#include <algorithm>
#include <cmath>

#include "core/projectile.h"
#include "core/roles.h"
#include "engine/content/content.h"
#include "engine/content/required_template.h"
#include "engine/scene/world.h"

namespace lawn {
namespace {

struct BorrowedShot {
  float Unit::*armed;
  RequiredTemplate lender;
  // Lower end of the random sideways shift. With a facing of 1, -0.8 spreads shots from 0.2 to 1.8
  // ahead, and 0.2 narrows that to 1.2 to 1.8.
  float least_jitter = -0.8f;
  Template (ShotSource::*shot)() const = &ShotSource::shot_template;
};

const BorrowedShot borrowed_shots[] = {
    {&Unit::射击_豌豆, RequiredTemplate("Obj_豌豆射手")},
    {&Unit::射击_西瓜, RequiredTemplate("Obj_西瓜投手")},
    {&Unit::射击_冰西瓜, RequiredTemplate("Obj_冰西瓜投手")},
    {&Unit::射击_恶魔西瓜, RequiredTemplate("Obj_恶魔西瓜投手")},
    {&Unit::射击_Z科技子弹, RequiredTemplate("Obj_Z科技压制者机器人")},
    {&Unit::射击_火箭, RequiredTemplate("Obj_根除者_僵尸机甲")},
    {&Unit::射击_海浪, RequiredTemplate("Obj_深海巨尸")},
    {&Unit::射击_冰豌豆, RequiredTemplate("Obj_寒冰豌豆")},
    {&Unit::射击_喷菇, RequiredTemplate("Obj_小喷菇"), 0.2f},
    {&Unit::射击_玉米粒, RequiredTemplate("Obj_玉米投手"), 0.2f},
    {&Unit::射击_黄油, RequiredTemplate("Obj_玉米投手"), 0.2f, &ShotSource::big_shot_template},
};

const ContentCheck lenders_have_shots([](Content& content) {
  for (const BorrowedShot& kind : borrowed_shots) {
    const Template unit = content.find_template(kind.lender.path);
    const auto* lender = unit.get<ShotSource>();
    if (unit && !(lender && (lender->*kind.shot)())) {
      content.fault(kind.lender.named_at, kind.lender.path.str() + " has no shot to lend");
    }
  }
});

constexpr float most_jitter = 0.8f;
/// The player types the count, and may type any number.
constexpr float largest_volley = 1000;

void fire_volley(Unit& unit, const BorrowedShot& kind) {
  const auto* lender = kind.lender.get<ShotSource>();
  if (!lender) return;
  // The cap comes before the cast, so a huge typed number still fits an int. Fractions round up:
  // 2.3 fires three shots.
  const auto count = static_cast<int>(std::ceil(std::min(unit.射击_子弹数量, largest_volley)));
  for (int i = 0; i < count; ++i) {
    launch(unit, (lender->*kind.shot)(),
           {.damage = unit.攻击_伤害值,
            .offset = Vec2{unit.判断_当前方向 + random_float(kind.least_jitter, most_jitter), 0},
            .direction = Vec2{unit.射击_子弹方向, unit.射击_子弹方向2},
            .speed = unit.射击_子弹速度,
            .height = unit.射击_子弹高度});
  }
  unit.射击判断间隔 = clock_time() + 1;
}

}  // namespace

void fire_borrowed_shots(Unit& unit) {
  // Tested once, before the loop: fire_volley moves the timer on, so a test for each kind would
  // let the first armed kind silence the rest.
  if (unit.射击_子弹数量 <= 0 || clock_time() < unit.射击判断间隔) return;
  for (const BorrowedShot& kind : borrowed_shots) {
    if (unit.*kind.armed > 0) fire_volley(unit, kind);
  }
}

}  // namespace lawn
