// The rules of the projectile record itself, and the objects that only borrow it.

#include "core/keys.h"
#include "tests/projectiles/shot_test.h"

namespace lawn {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class ShotRecordTest : public ShotTest {
 protected:
  // The flag is set before the pea's first frame, since fire() runs its one frame before the
  // launch and none after it.
  Shot fire_dream_pea() {
    const Shot shot = fire("豌豆射手");
    shot->胆小菇之梦 = true;
    return shot;
  }

  /// How many peas fly to the left and to the right.
  static std::pair<int, int> peas() {
    std::pair<int, int> count;
    for (const Object* pea : instances("QZ_子弹_豌豆射手")) {
      // The dream pea is of this kind too and flies right, so an expected {0, 2} means itself and
      // one pea from the plant.
      ++(pea->get<Data_子弹主属性>()->移动_方向.x < 0 ? count.first : count.second);
    }
    return count;
  }
};

TEST_F(ShotRecordTest, TheRoguelikeAddsHitsToTheFirstCampsShots) {
  key::肉鸽_贯通数.set(2);
  const Shot elsewhere = fire("豌豆射手");
  // Gives this shot its first frame while the mode is still off. It flies on through later frames
  // with the mode on and still gains nothing.
  run_frames(1);
  level().无尽模式数 = 6;
  const Shot pea = fire("豌豆射手");
  const Shot thorn = fire("荆棘射手", {.hits = 4, .keep_max_hits = true});
  const Shot hostile = fire("豌豆射手");
  // The camp has to change before the shot's first frame, when the bonus is given.
  hostile->判断_阵营 = 2;
  run_frames(1);
  // 1 + 2 and, for the thorn, 4 + 2. The pea has had three frames by now, as each later fire() ran
  // one, so the bonus is added only once.
  EXPECT_EQ(pea->生命值_当前值, 3);
  EXPECT_EQ(thorn->生命值_当前值, 6);
  EXPECT_EQ(elsewhere->生命值_当前值 + hostile->生命值_当前值, 2);
}

TEST_F(ShotRecordTest, WhereShotsSinkALifetimeOfAnyLengthRunsOutTwiceAsFast) {
  level().level_title = "缩衣减食";
  for (const float frames : {10.5f, 11.5f}) {  // One ends at a frame's first subtraction, the other at its second.
    // The great height keeps the shot from sinking out of play before its lifetime ends. With two
    // subtractions a frame, five frames use up 10, leaving 0.5 or 1.5 for the sixth.
    const Shot high = fire("豌豆射手", {.height = 1000, .lifetime = frames * frame_time()});
    run_frames(6);
    EXPECT_FALSE(high) << frames;
  }
  const Shot low = fire("豌豆射手");
  run_seconds(0.3f);
  EXPECT_FALSE(low);

  level().沙盒模式 = true;
  const Shot in_the_sandbox = fire("豌豆射手");
  run_seconds(0.3f);
  EXPECT_EQ(in_the_sandbox->判断_高度, 1);
}

TEST_F(ShotRecordTest, ADreamPeaMakesPeaPlantsFireByTheirTag) {
  const std::pair<Name, std::pair<int, int>> cases[] = {
      {"豌豆射手", {0, 2}}, {"双重豌豆", {0, 3}}, {"裂荚豌豆", {1, 2}}, {"寒冰豌豆", {0, 1}}};
  for (const auto& [tag, expected] : cases) {
    use_lawn("lawn");
    pea_plant(tag, -4);
    fire_dream_pea();
    run_seconds(0.8f);
    EXPECT_EQ(peas(), expected) << tag;
  }
}

TEST_F(ShotRecordTest, ADreamPeaLeavesAlonePeaPlantsThatAreHostileVanishedLowOrStillFlashing) {
  struct Case {
    std::string_view plant;
    void (*spoil)(Unit&);
    std::pair<int, int> peas;  // A hostile plant stops the pea.
  };
  const Case cases[] = {
      {"hostile", [](Unit& plant) { plant.判断_阵营 = 2; }, {0, 0}},
      {"vanished", [](Unit& plant) { plant.状态_消失 = 5; }, {0, 1}},
      {"lying low", [](Unit& plant) { plant.判断_碰撞类型 = 伏地; }, {0, 1}},
      {"flashing", [](Unit& plant) { plant.状态_受伤 = 5; }, {0, 1}},
  };
  for (const auto& [plant, spoil, expected] : cases) {
    use_lawn("lawn");
    // An unspoilt plant with this tag would answer with two peas and make the count {0, 3}.
    spoil(*pea_plant("双重豌豆", -4));
    fire_dream_pea();
    run_seconds(0.8f);
    EXPECT_EQ(peas(), expected) << plant;
  }
}

TEST_F(ShotRecordTest, TheDreamBubbleSpendsAHitOnEachAllyAndStartsARelay) {
  ally(-6.5f);
  pea_plant("寒冰豌豆", -4);
  pea_plant("豌豆射手", 1);
  const Ref<Unit> victim = enemy(8);
  // The first ally takes one hit and the ice pea plant the other, so the bubble itself never gets
  // as far as the enemy.
  fire("胆小菇特殊", {.damage = 100, .speed = 12, .hits = 2});
  run_seconds(2);
  // 7 is the attack damage of the plants from pea_plant(), which shows that both blows come from
  // their peas and not from the bubble's 100.
  EXPECT_EQ(blows(victim), Blows(2, "7 钝伤 物理 直线弹药"));
}

TEST_F(ShotRecordTest, ADreamPeaTurnsUpAtACornPitcherAndCirclesAFrog) {
  const Ref<Unit> plant = ally(-4);
  plant->标签 = "玉米投手";
  const Shot turned = fire_dream_pea();
  run_seconds(0.5f);
  EXPECT_EQ(turned->移动_方向, Vec2(0, 1));

  plant->标签 = "蛙蛙";
  const Shot circling = fire_dream_pea();
  // The two seconds below count from the moment the circling starts; by then 原始位置 serves as its
  // centre.
  ASSERT_TRUE(run_until([&] { return circling->圆周运动; }, 1));
  run_seconds(2);
  EXPECT_NEAR(glm::distance(circling->object().position(), circling->原始位置), 3, 0.5f);
}

TEST_F(ShotRecordTest, ACardsMowerSwallowsAnEnemyForEachHitAndTurnsCoatInOneLevel) {
  const Ref<Unit> row[] = {enemy(0.5f), enemy(2), enemy(4)};
  // Being invincible does not save a unit from the mower.
  row[1]->特征_无敌 = true;
  const Shot mower = make("Qz_割草机", {0, row_y(3) - 0.65f}).get<Data_子弹主属性>();
  mower->生命值_当前值 = 2;
  EXPECT_TRUE(play_out(mower));
  EXPECT_FALSE(row[0] || row[1]);
  EXPECT_TRUE(row[2]);

  level().level_title = "兵不厌诈";
  // The plant stands to the left of the mower's start, so the mower has to run that way to reach
  // it.
  const Ref<Unit> plant = ally(-3);
  make("Qz_割草机", {0, row_y(3) - 0.65f});
  run_seconds(1.5f);
  EXPECT_FALSE(plant);
}

TEST_F(ShotRecordTest, ARootSendsOneAllyToItsOldPlace) {
  // All three share one spot. The first is passed over for its tag, and the last stays because the
  // root takes a single ally.
  const Ref<Unit> escaping = ally(-8), grabbed = ally(-8), left = ally(-8);
  escaping->标签 = "逃脱树根";
  const Shot root = fire("逃脱树根", {.lifetime = 5});
  root->原始位置 = {4, row_y(1) - 0.5f};
  EXPECT_TRUE(play_out(root));
  EXPECT_EQ(grabbed->position().x, 4);
  EXPECT_EQ(grabbed->判断_行, 1);
  EXPECT_GT(grabbed->状态_消失, 3);
  EXPECT_THAT(row_units(3), SizeIs(2));
  EXPECT_EQ(left->position(), escaping->position());
}

TEST_F(ShotRecordTest, TheShovelGoesWhenItHasDug) {
  make("Qz_铲子");
  // It goes within a second even though the test gives it nothing to dig up.
  run_seconds(1);
  EXPECT_THAT(instances("Qz_铲子"), IsEmpty());
}

}  // namespace
}  // namespace lawn
