/*
 * Checks plants that fight at close range, first for what they share and then for their own
 * tricks. The tests place a plant and dummies at chosen distances, let frames run until a state or
 * a first wound appears, and compare the loss with a multiple of the plant's 攻击_伤害值. Several
 * plants change rows, turn round or count their fellows, so row membership, facing and status
 * counters are checked along with the damage.
 */
#include <set>
#include <utility>

#include "core/keys.h"
#include "core/planting_hooks.h"
#include "plants/melee/pack_fighters.h"
#include "tests/plants/shooter_test.h"

namespace lawn {
namespace {

class BrawlerTest : public ShooterTest {
 protected:
  /// What the first frame in which a unit is hurt costs it.
  float first_blow(const Ref<Unit>& victim) { return gets_hurt(victim, 5) ? lost_health(victim) : 0; }

  // Compares addresses, so it finds this very unit and not one like it. After a clean change of
  // rows the new row gives 1 and the old one 0; a stale or doubled entry shows up as another
  // count.
  static int entries_in_row(int row, const Unit* unit) {
    return gather_row(row).count([unit](const Unit& other) { return &other == unit; });
  }
};

TEST_F(BrawlerTest, EachHitsTheNearestEnemyAndKeepsFighting) {
  struct Case {
    Name tag;
    float factor;
  };
  // The factors multiply the plant's own damage value, so the table still holds when that value is
  // retuned.
  const Case factors[] = {{"急救萝卜", 1},   {"蛇草", 2},       {"玉米狗", 1},      {"迅猛萝幼苗", 1},
                          {"迅猛萝猎手", 1}, {"骑士向日葵", 1}, {"骑士豌豆", 1.5f}, {"胡萝卜角龙", 1},
                          {"无赖花", 1},     {"山竹花", 5}};
  for (const auto& [tag, factor] : factors) {
    SCOPED_TRACE(tag.view());
    use_lawn("lawn");
    const Ref<Unit> plant = place(tag, 3, -1);
    const Ref<Unit> near = dummy_zombie(3, 0.5f);
    const Ref<Unit> far = dummy_zombie(3, 1.7f);
    const float blow = first_blow(near);
    EXPECT_FLOAT_EQ(blow, factor * plant->攻击_伤害值);
    run_seconds(3.5f);
    // Nearly two blows' worth means that at least a second one has landed, while the zombie
    // further back stays unhurt.
    EXPECT_GT(lost_health(near), 1.9f * blow);
    EXPECT_EQ(lost_health(far), 0);
    near->object().destroy();
    far->object().destroy();
    // With both zombies gone the plant has to drop out of its attack by itself.
    EXPECT_TRUE(reaches_state(plant, "stand", 3));
  }
}

TEST_F(BrawlerTest, AnAttackEndLeavesOtherStatesOnlyForThoseThatAllowIt) {
  // Rigs that send an early end of attack in a state that is not the attack.
  author(R"(
rig hasty_radish: {extends: first_aid_radish, art: first_aid_radish, animations: {redy0: {time: 3, events: REDY@.1 ATTACK_END@.2 REDY_END@1}}}
rig hasty_mouth: {extends: big_mouth_flower, art: big_mouth_flower, animations: {jj0: {time: .9, loop: true, events: ATTACK_END@.2}}}
Obj_hasty_radish: {extends: Obj_急救萝卜, with: {rig: hasty_radish}}
Obj_hasty_mouth: {extends: Obj_大嘴花, with: {rig: hasty_mouth}}
)");
  const Ref<Unit> radish = place("hasty_radish", 3, 0);
  EXPECT_TRUE(reaches_state(radish, "stand", 1.5f));
  const Ref<Unit> mouth = place("hasty_mouth", 2, 0);
  const Ref<Unit> meal = dummy_zombie(2, 2);
  ASSERT_TRUE(run_until([&] { return !meal; }, 2));
  EXPECT_TRUE(reaches_state(mouth, "jj", 1));
  // The looping animation lasts 0.9 seconds, so the early attack end arrives more than once in
  // this time and must be ignored on each pass.
  run_seconds(2);
  EXPECT_EQ(mouth->状态机_状态, "jj");
}

TEST_F(BrawlerTest, BigMouthSwallowsChewsAndOnlyBitesWhatDoesNotFit) {
  const Ref<Unit> flower = place("大嘴花", 3, 0);
  flower->攻击_间隔上限 *= 1.5f;  // As one level does; it must still start hungry.
  const Ref<Unit> meal = dummy_zombie(3, 2);
  const Ref<Unit> giant = dummy_zombie(3, 3);
  giant->判断_体型 = 3;
  ASSERT_TRUE(run_until([&] { return !meal; }, 2));
  run_seconds(12);
  // A body of size 3 cannot be swallowed. The giant therefore stays unharmed during the long
  // chewing and is bitten afterwards for the plain attack damage.
  EXPECT_EQ(flower->状态机_状态, "jj");
  EXPECT_EQ(lost_health(giant), 0);
  EXPECT_EQ(first_blow(giant), flower->攻击_伤害值);
}

TEST_F(BrawlerTest, BigMouthChewsOutASwallowThatWasInterrupted) {
  const Ref<Unit> flower = place("大嘴花", 3, 0);
  const Ref<Unit> meal = dummy_zombie(3, 2);
  meal->判断_体型 = 0;
  ASSERT_TRUE(run_until([&] { return !meal; }, 2));
  // The sand hits just after the meal has vanished. The flower must still go on to chew, and be
  // hungry again in time to swallow the second zombie.
  afflict(flower, "沙子", 0.5f);
  const Ref<Unit> second = dummy_zombie(3, 2);
  EXPECT_TRUE(reaches_state(flower, "jj", 0.1f));
  EXPECT_TRUE(run_until([&] { return !second; }, 9));
}

TEST_F(BrawlerTest, DevourerIsNotPutOffByTheDeadAndLeavesWhenThereIsNoGrave) {
  const Ref<Unit> fallen = dummy_zombie(3, 7);
  const auto grave = [this](int row, float x) {
    const Ref<Unit> stone = place("墓碑", row, x);
    stone->判断_行 = row;
    return stone;
  };
  const Ref<Unit> graves[] = {grave(3, 4), grave(3, 9), grave(2, 4)};
  run_frames(3);
  fallen->object().destroy();
  // No frame runs between the zombie's death and this placement, so the eater begins its search
  // with a death in its row still fresh.
  const Ref<Unit> eater = place("墓碑吞噬者", 3, 4);
  const Ref<Unit> idler = place("墓碑吞噬者", 4, 4);
  run_seconds(1);
  EXPECT_FALSE(idler);
  EXPECT_TRUE(run_until([&] { return !eater; }, 4));
  run_frames(2);
  // Both graves of row 3 go, although the eater stands on one of them. The grave in row 2 stays,
  // even though it shares the eater's x.
  EXPECT_FALSE(graves[0] || graves[1]);
  EXPECT_TRUE(graves[2]->alive());
}

TEST_F(BrawlerTest, SnakeGrassEscapesThenLosesHeadsThenDies) {
  // This plant holds the cell at -6, which leaves the cell at -3.5 as the refuge between it and
  // the snake.
  dummy_plant(3, -6);
  const Ref<Unit> snake = place("蛇草", 3, -1);
  run_frames(2);
  EXPECT_EQ(snake->Data_Arm->display("头部1"), -1);
  snake->状态_蛇草头 = 2;
  // Writing the field tells nobody, so the message about the changed heads is sent by hand.
  snake->object().send(&ManyHeaded::头改变);

  // Three equal blows end in three ways: the first drives the snake to -3.5, the second leaves it
  // one head and full health, and the third kills it.
  hurt(snake, 1000);
  EXPECT_EQ(snake->position().x, -3.5f);
  EXPECT_EQ(snake->Data_Arm->display("头部1"), 0);
  EXPECT_TRUE(reaches_state(snake, "stand", 1));
  hurt(snake, 1000);
  EXPECT_EQ(snake->状态_蛇草头, 1);
  EXPECT_EQ(lost_health(snake), 0);
  hurt(snake, 1000);
  run_frames(1);
  EXPECT_FALSE(snake);
}

TEST_F(BrawlerTest, SnakeGrassStandsOnTheLilyThatItEscapesTo) {
  use_lawn("pool_lawn");
  const Ref<Unit> refuge = place("睡莲", 3, -3.5f);
  place("睡莲", 3, -1);
  run_frames(2);
  const Ref<Unit> snake = place("蛇草", 3, -1);
  run_frames(2);
  hurt(snake, 1000);
  run_seconds(1);
  ASSERT_TRUE(snake);
  EXPECT_EQ(snake->position().x, -3.5f);
  // Moving sideways is not enough: the snake has to take its height from the lily it lands on.
  EXPECT_EQ(snake->判断_高度, refuge->判断_身高);
}

TEST_F(BrawlerTest, CornDogHopsOutAndHomeAndEndsWithItsKennel) {
  const Ref<Unit> dog = place("玉米狗", 3, -1);
  const Vec2 home = dog->position();
  const Ref<Unit> out_of_range = dummy_zombie(5, 1);
  for (const int row : {2, 4}) {
    const Ref<Unit> intruder = dummy_zombie(row, 1);
    EXPECT_TRUE(gets_hurt(intruder, 4));
    EXPECT_EQ(dog->判断_行, row);
    intruder->object().destroy();
  }
  run_seconds(3);
  EXPECT_EQ(dog->position(), home);
  // Two trips to neighbouring rows must leave exactly one entry at home, or row searches would
  // miss the dog or meet it twice.
  EXPECT_EQ(entries_in_row(3, dog), 1);
  EXPECT_EQ(lost_health(out_of_range), 0);

  // The kennel is a unit of its own, and its death takes the dog along.
  hurt(units("玉米狗窝").at(0), 5000);
  run_frames(2);
  EXPECT_FALSE(dog);
}

TEST_F(BrawlerTest, CornDogComesDownFromAHopOnTheSpot) {
  const Ref<Unit> dog = place("玉米狗", 3, -1);
  // Within reach along the row, but just beyond it in a straight line.
  const Ref<Unit> teaser = dummy_zombie(2, -1 + dog->攻击_范围 + 0.495f);
  run_seconds(4);
  EXPECT_EQ(lost_health(teaser), 0);
  teaser->object().destroy();
  run_seconds(3);
  // The hop began towards row 2, so both the row field and the two row lists must be back as they
  // were.
  EXPECT_EQ(dog->判断_行, 3);
  EXPECT_EQ(entries_in_row(3, dog), 1);
  EXPECT_EQ(entries_in_row(2, dog), 0);
}

TEST_F(BrawlerTest, PackFightersCountTheirOwnFellows) {
  const Ref<Unit> seedling = place("迅猛萝幼苗", 1, -1);
  place("迅猛萝幼苗", 2, 1.5f);
  place("迅猛萝幼苗", 3, -1);
  const Ref<Unit> hunter = place("迅猛萝猎手", 1, 9);
  const Ref<Unit> knight = place("骑士向日葵", 4, -6);
  for (const float x : {-8.5f, -6.0f, -3.5f}) place("向日葵", 5, x);
  const Ref<Unit> triceratops = place("胡萝卜角龙", 1, 4);
  place("胡萝卜角龙", 5, 4);
  place("胡萝卜角龙", 2, 6.5f);
  const Ref<Unit> behind = dummy_zombie(1, -3);
  run_seconds(2);
  // The seedling counts 1 with one fellow in the next row and another two rows off, while the
  // hunter counts all three seedlings from far across the lawn. The knight shows 2 with three
  // sunflowers beside it, and the triceratops 1 of its two fellows.
  EXPECT_EQ(seedling->状态_迅猛萝幼苗BUFF, 1);
  EXPECT_EQ(hunter->状态_迅猛萝猎手BUFF, 3);
  EXPECT_EQ(hunter->object().get_below<Text>()->text, "3");
  EXPECT_EQ(knight->状态_骑士向日葵BUFF, 2);
  EXPECT_EQ(triceratops->状态_胡萝卜角龙BUFF, 1);
  // The zombie stands to the left, so the seedling has to turn round before it can hurt it.
  EXPECT_EQ(seedling->判断_当前方向, -1);
  EXPECT_GT(lost_health(behind), 0);
}

TEST_F(BrawlerTest, TriceratopsCripplesOnlyOutOfItsDefenceStance) {
  const Ref<Unit> plant = ready_plant("胡萝卜角龙");
  const Ref<Unit> zombie = dummy_zombie(3, 2);
  ASSERT_TRUE(reaches_state(plant, "attack", 2));
  auto& triceratops = *plant->object().get<AI_胡萝卜角龙ai>();
  // The stance is taken in mid-attack, and even the blow already under way must not land.
  triceratops.toggle_defence();
  EXPECT_FALSE(gets_hurt(zombie, 3));
  hurt(plant, 100);
  // The stance takes a quarter off: 100 becomes 75.
  EXPECT_EQ(lost_health(plant), 75);
  triceratops.toggle_defence();
  run_seconds(4);
  EXPECT_GT(zombie->状态_伤残, 0);
  // However many blows land in these four seconds, they have to share a single effect.
  EXPECT_EQ(instances("Tx_特效_伤残Buff").size(), 1u);
}

TEST_F(BrawlerTest, KnightPeaShootsFromAfarAndBashesUpClose) {
  const Ref<Unit> knight = ready_plant("骑士豌豆");
  dummy_zombie(3, 9);
  EXPECT_EQ(catch_shots(1).at(0).record.移动_移动速度, 16);
  const Ref<Unit> light = loose_zombie(3, 2);
  const Ref<Unit> heavy = loose_zombie(3, 3);
  heavy->判断_体型 = 3;
  ASSERT_TRUE(reaches_state(knight, "dj", 10));
  // The bash hurts the heavy zombie too, but its size of 3 spares it the stun and the push that
  // the light one gets.
  ASSERT_TRUE(gets_hurt(heavy, 1));
  EXPECT_GT(light->状态_眩晕, 0);
  EXPECT_EQ(light->击退_击退距离, 5);
  EXPECT_EQ(heavy->状态_眩晕 + heavy->击退_击退距离, 0);
}

TEST_F(BrawlerTest, RogueFlowerPlaysAllThreeTricks) {
  const Ref<Unit> rogue = ready_plant("无赖花");
  // Without a wait between skills, the three tricks can turn up within the minute allowed below.
  rogue->object().get<SkilledBrawler>()->技能_间隔上限 = 0;
  const Ref<Unit> zombie = loose_zombie(3, 2);
  const Vec2 spot = zombie->position();
  std::set<float> pushes;
  bool blinded = false;
  EXPECT_TRUE(run_until(
      [&] {
        // Reading the push also clears it, so that the next one is recorded anew. The extra zeros
        // in the set do no harm, since only 3 and 5 are looked up.
        pushes.insert(std::exchange(zombie->击退_击退距离, 0));
        // Putting the zombie back keeps the pushes from carrying it out of reach.
        zombie->object().set_position(spot);
        blinded = blinded || zombie->状态_沙子 > 0;
        return blinded && pushes.contains(3) && pushes.contains(5);
      },
      60));
}

TEST_F(BrawlerTest, CabbageMasterSpeedsUpAndSweepsAllRound) {
  const Ref<Unit> master = ready_plant("菜问");
  dummy_zombie(3, 2);
  const Ref<Unit> second_rank = dummy_zombie(3, 4);
  const Ref<Unit> flanker = dummy_zombie(2, -2);
  EXPECT_EQ(first_blow(second_rank), master->攻击_伤害值);
  // The flanker stands behind the master in the next row, so its first wound comes from the sweep,
  // which deals 1.5 times the plain damage.
  ASSERT_TRUE(gets_hurt(flanker, 11));
  EXPECT_EQ(lost_health(flanker), 1.5f * master->攻击_伤害值);
  EXPECT_GT(master->Data_Arm->time_scale, 2);
  EXPECT_TRUE(reaches_state(master, "attack", 3));
}

TEST_F(BrawlerTest, MangosteenWeakensWithDistanceAndSplashesTwo) {
  const Ref<Unit> plant = ready_plant("山竹花");
  const Ref<Unit> target = dummy_zombie(3, 3);  // Exactly a quarter of its range away.
  const Ref<Unit> crowd[] = {dummy_zombie(3, 3.2f), dummy_zombie(3, 3.4f), dummy_zombie(3, 3.6f)};
  // The table above has this plant at factor 5 close up; here a quarter of the range has brought
  // it down to 2.5. The splash is half of that, 1.25, and the third bystander gets none.
  EXPECT_EQ(first_blow(target), 2.5f * plant->攻击_伤害值);
  EXPECT_EQ(lost_health(crowd[1]), 1.25f * plant->攻击_伤害值);
  EXPECT_EQ(lost_health(crowd[2]), 0);
}

TEST_F(BrawlerTest, TigerTurnsToClawThreeRowsAndShowsOff) {
  const Ref<Unit> tiger = ready_plant("野虎草");
  const Ref<Unit> small = dummy_zombie(3, -2);
  const Ref<Unit> large = dummy_zombie(2, -2);
  large->判断_体型 = 2;
  const Ref<Unit> at_its_back = dummy_zombie(4, 2);
  place("山竹花", 2, 2.5f);
  // Small zombies take half as much again, while the one of size 2 takes the plain damage. The
  // zombie at the tiger's back is spared although it is just as close.
  EXPECT_EQ(first_blow(small), 1.5f * tiger->攻击_伤害值);
  EXPECT_EQ(lost_health(large), tiger->攻击_伤害值);
  EXPECT_EQ(lost_health(at_its_back), 0);
  EXPECT_EQ(tiger->状态_野虎草BUFF, 1);
  // One more plant, ahead in the tiger's own row, is enough to bring the status back to 0.
  dummy_plant(3, 2.5f);
  run_seconds(0.5f);
  EXPECT_EQ(tiger->状态_野虎草BUFF, 0);
}

TEST_F(BrawlerTest, ExperimentalTigerKeepsItsFacingAndMovesItsAllies) {
  key::开关实验模式.set(1);
  ready_plant("野虎草");
  const Ref<Unit> behind = dummy_zombie(3, -2);
  const Ref<Unit> cowed = dummy_plant(3, 2.5f);
  const Ref<Unit> spurred = dummy_plant(2, 0);
  EXPECT_FALSE(gets_hurt(behind, 3));
  // The two allies differ in where they stand: the one ahead in the same row is cowed, the one in
  // the next row spurred on.
  EXPECT_GT(cowed->状态_胆怯, 0);
  EXPECT_GT(spurred->状态_精力充沛, 0);
}

}  // namespace
}  // namespace lawn
