// The zombies against the shipped plants and on the shipped maps: what rests on both sides' authored values.

#include "tests/zombies/zombie_test.h"
#include "zombies/zombie.h"

namespace lawn {
namespace {

using EncounterTest = ZombieTest;

/// Every shipped zombie that moves and is neither a giant nor a machine.
std::vector<Name> walking_kinds() {
  // Template names carry this prefix, and make() is given it, but place() and unit_template() take
  // the bare tag, so it is cut off here. The starts_with test below guards the cut.
  constexpr std::string_view prefix = "Obj_";
  std::vector<Name> kinds;
  for (const Name path : Content::shipped().names("template")) {
    if (!path.view().starts_with(prefix) || !find_template(path).get<Zombie>()) continue;
    const Unit& unit = *find_template(path).get<Unit>();
    // A body size of 2 still counts as a walker; 3 and up is left out, as is a speed of zero.
    if (unit.移动_移动速度 > 0 && unit.判断_体型 <= 2 && !unit.判断_机械)
      kinds.emplace_back(path.view().substr(prefix.size()));
  }
  return kinds;
}

TEST_F(EncounterTest, LeapersClearANutButNotATallNut) {
  for (const Name tag : {Name("撑杆僵尸"), Name("忍者僵尸")}) {
    for (const Name wall : {Name("坚果墙"), Name("恶魔坚果墙"), Name("宇宙坚果"), Name("高坚果")}) {
      SCOPED_TRACE(tag.str() + wall.str());
      use_lawn("lawn");
      const Ref<Unit> nut = place(wall, 3, 4);
      const Ref<Unit> leaper = place(tag, 3, 7);
      // The wait ends on whichever comes first: the leaper two cells' worth past the nut at 4, or
      // a first bite. The next line then tells which of the two it was.
      ASSERT_TRUE(run_until([&] { return leaper->position().x < 2 || lost_health(nut) > 0; }, 10));
      EXPECT_EQ(lost_health(nut) > 0, wall == "高坚果");
    }
  }
}

TEST_F(EncounterTest, TheHookHaulsInANutAndHaulsItsThrowerToATallNut) {
  for (const Name wall : {Name("坚果墙"), Name("高坚果")}) {
    use_lawn("lawn");
    const Ref<Unit> nut = place(wall, 3, 1.5f);
    const Ref<Unit> thrower = place("钩索僵尸", 3, 9);
    ASSERT_TRUE(gets_hurt(nut));
    EXPECT_EQ(lost_health(nut), 3 * thrower->攻击_伤害值);
    // Taken while the two are still apart. A tall nut holds its ground and the thrower must come
    // to it; a plain nut must come to the thrower. Both have to stand on this spot when the biting
    // starts.
    const Vec2 meeting = (wall == "高坚果" ? nut : thrower)->position();
    ASSERT_TRUE(reaches_state(thrower, "attack", 1));
    EXPECT_EQ(nut->position(), meeting);
    EXPECT_EQ(thrower->position(), meeting);
  }
}

TEST_F(EncounterTest, TheHookThrowerDoesNotBiteAcrossTheLawnWhenItsMealIsDugUp) {
  // The scan comes in one frame of six, and the fault needs it right after the meal is gone.
  for (int delay = 0; delay < 6; ++delay) {
    use_lawn("lawn");
    const Ref<Unit> meal = place("坚果墙", 3, 6.5f);
    // The far nut shares the row, so it is the next target in line once the meal is gone. A single
    // bite that carries over from the meal would show here.
    const Ref<Unit> far = place("坚果墙", 3, -11);
    ASSERT_TRUE(reaches_state(place("钩索僵尸", 3, 7.2f), "attack"));
    run_frames(delay);
    meal->object().destroy();
    run_seconds(1);
    EXPECT_EQ(lost_health(far), 0);
  }
}

TEST_F(EncounterTest, SpikesBurstACaravansTyres) {
  for (const Name spikes : {Name("荆棘地刺"), Name("荆棘钢地刺")}) {
    SCOPED_TRACE(spikes.view());
    use_lawn("lawn");
    place(spikes, 3, 4);
    const Ref<Unit> caravan = place("大篷车僵尸", 3, 8);
    ASSERT_TRUE(reaches_state(caravan, "stand_bt"));
    EXPECT_TRUE(vanishes(caravan, 20));
  }
}

TEST_F(EncounterTest, ThornsBringABalloonDown) {
  place("荆棘射手", 3, -6);
  const Ref<Unit> flyer = place("气球僵尸", 3, 9);
  ASSERT_TRUE(reaches_state(flyer, "walk_jp"));
  // An unharmed balloon flies over plants and lands near the base line, so landing to the right of
  // the shooter at -6 shows that the thorns did it.
  EXPECT_GT(flyer->position().x, -6);
}

TEST_F(EncounterTest, ADoorStopsPeasButNotWhatIsLobbedOverIt) {
  for (const auto& [plant, gets_past] : {std::pair{Name("豌豆射手"), false}, {Name("西瓜投手"), true}}) {
    use_lawn("lawn");
    place(plant, 3, -6);
    const Ref<Unit> zombie = place("铁栅门僵尸", 3, 6);
    run_seconds(5);
    EXPECT_EQ(lost_health(zombie) > 0, gets_past);
    // Checked for both plants: the door must have taken damage, so the peashooter's case cannot
    // pass just because no pea arrived.
    EXPECT_LT(zombie->防具_当前值, zombie->防具_上限值);
  }
}

TEST_F(EncounterTest, TheEelShocksAPlantOnALily) {
  use_lawn("pool_lawn");
  place("睡莲", 4, 6.5f);
  place("睡莲", 3, 4);
  run_frames(2);
  // The nut goes on the lily in row 4 while the eel swims in row 3, so the shock has to reach
  // across a row and hit what is carried.
  const Ref<Unit> carried = place("坚果墙", 4, 6.5f);
  place("电鱼僵尸", 3, 7);
  EXPECT_TRUE(gets_hurt(carried));
}

TEST_F(EncounterTest, MinersAndBombersTurnBeforeTheMowersAndLeaveTheMap) {
  for (const Name map : {Name("场景_关卡_前院白天"), Name("场景_关卡_郊外白天")}) {
    for (const Name kind : {Name("Obj_矿工僵尸"), Name("Obj_爆破气球僵尸")}) {
      SCOPED_TRACE(map.str() + kind.str());
      ASSERT_TRUE(world().load_scene_now(map));
      run_frames(1);
      set_speed(1);
      // Unlike place(), make() wants the full template name and a world position.
      const Ref<Unit> zombie = make(kind, {5, 3.2f}).get<Unit>();
      // The zombie sets out leftwards from 5, so it can pass 15 only after turning round. The
      // reference is tested first because a mower or the map's edge may remove the zombie during
      // the wait.
      ASSERT_TRUE(run_until([&] { return zombie && zombie->alive() && zombie->position().x > 15; }, 90));
      EXPECT_TRUE(vanishes(zombie, 30));
    }
  }
}

TEST_F(EncounterTest, NoKindStaysStuckAfterAFightAndAnyHindrance) {
  for (const Name tag : walking_kinds()) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    const Ref<Unit> nut = place("高坚果", 3, 6.5f);
    const Ref<Unit> zombie = place(tag, 3, 10);
    // Each hindrance lasts a second and comes 2.3 seconds after the last, so the five are spread
    // over 11.5 seconds of walking up and fighting.
    for (const Name status : {Name("沙子"), Name("冻结"), Name("Z射线"), Name("眩晕"), Name("一次性击退")}) {
      run_seconds(2.3f);
      if (zombie) afflict(zombie, status, 1);
    }
    if (!zombie) continue;  // It blew itself up.
    if (nut) nut->object().destroy();
    // Distance is measured either way, since some kinds turn round and walk to the right.
    const float from = zombie->position().x;
    EXPECT_TRUE(run_until([&] { return std::abs(zombie->position().x - from) > 3; }, 20)) << zombie->状态机_状态;
  }
}

// Reads the templates, so no lawn is needed. By the formula below, a height of 2 would still give
// a push of 7 - 5 = 2, and the push would reach zero at 2.8.
TEST_F(EncounterTest, NoKindIsAimedAtAboveItsHead) {
  // The height is that of the body's middle: butter sits at twice it, and an egg pushes by 7 - 2.5 times it.
  for (const Name tag : walking_kinds()) EXPECT_LT(unit_template(tag).get<Unit>()->判断_身高, 2) << tag;
}

}  // namespace
}  // namespace lawn
