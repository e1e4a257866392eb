/*
 * Checks how named statuses are received, run down and turned into speeds, damage factors, tints,
 * auras and shots. A test builds dummy units, sends them a status with afflict, lets battle time
 * pass with run_frames or run_seconds, and then compares fields of the unit. A timer can be read
 * straight after the message, but the effects are read after at least one frame. The scene's
 * switches count too: 无尽模式 decides which camp heeds a status, so the tests set it before the
 * frames that depend on it.
 */
#include "core/statuses.h"

#include "core/projectile.h"
#include "tests/support/battle_test.h"

namespace lawn {
namespace {

using StatusTest = BattleTest;

TEST_F(StatusTest, AMessageOnlyEverLengthensATimer) {
  Ref<Unit> zombie = dummy_zombie(3, 0);
  // The 5 goes first so that the shorter 2 and the negative -1 would cut the timer if the longest
  // time did not win.
  for (const float seconds : {5, 2, -1}) afflict(zombie, "冰冻", seconds);
  afflict(zombie, "公主向日葵状态", 2);
  afflict(zombie, "穿刺满", 0);
  afflict(zombie, "no such status", 9);
  EXPECT_EQ(zombie->状态_冰冻, 5);
  // The message fills the 时间 field; the stack count beside it, which the aura test sets by hand,
  // stays 0.
  EXPECT_EQ(zombie->状态_公主向日葵状态时间, 2);
  EXPECT_EQ(zombie->状态_公主向日葵状态, 0);
  EXPECT_EQ(zombie->属性修正_穿刺抗性, 0);

  Ref<Unit> fog = dummy_zombie(3, 0);
  fog->特性_非实体单位 = true;
  // A 非实体单位 refuses 冰冻 yet still accepts 受伤, so the refusal depends on the status and not only on
  // the unit.
  afflict(fog, "冰冻", 1);
  afflict(fog, "受伤", 1);
  EXPECT_EQ(fog->状态_冰冻, 0);
  EXPECT_EQ(fog->状态_受伤, 1);
}

TEST_F(StatusTest, StatusesMultiplyRunInBattleTimeAndLeaveNothingBehind) {
  Ref<Unit> zombie = dummy_zombie(3, 0);
  zombie->状态_移动动画 = 2;
  for (const Name status : {Name("冰冻"), Name("嘈杂石榴BUFF"), Name("沙子"), Name("榴莲毒素"), Name("Z射线")}) {
    afflict(zombie, status, 2);
  }
  // Half a second at speed 2 uses up 1 of the 2 seconds, and five seconds at speed 0 use none. The
  // 1.1 seconds below then finish the timers; if the first stretch had counted as only 0.5, the
  // total would be 1.6 and the statuses would still be running.
  set_speed(2);
  run_seconds(0.5f);
  set_speed(0);
  run_seconds(5);
  EXPECT_EQ(zombie->属性修正_全局速度, 0.5f);
  EXPECT_EQ(zombie->属性修正_移动速度, 2 * 2.5f * 0.5f);
  EXPECT_EQ(zombie->状态_伤害抗性, 1.25f);
  EXPECT_TRUE(zombie->特征_无法攻击 && zombie->特性_无法被子弹检测 && zombie->状态_中毒);

  set_speed(1);
  run_seconds(1.1f);
  // The loss is 35 a second over the full 2 seconds; the tolerance absorbs the rounding of the run
  // to whole frames.
  EXPECT_NEAR(lost_health(zombie), 2 * 35, 1.5f);
  EXPECT_EQ(zombie->属性修正_全局速度, 1);
  EXPECT_EQ(zombie->属性修正_移动速度, 2);
  EXPECT_EQ(zombie->颜色_当前颜色, Color{});
  EXPECT_FALSE(zombie->特征_无法攻击 || zombie->特性_无法被子弹检测 || zombie->状态_中毒);
}

TEST_F(StatusTest, EachStatusScalesSpeedsAndDamageAsPromised) {
  // A status that leaves a factor alone has 1 in that column. The last column multiplies the
  // damage taken, so 0 blocks it and 1.25 increases it.
  const struct {
    Name status;
    float global, walk, attack, dealt, taken;
  } cases[] = {
      {"Z护盾", 1, 1, 1, 1, 0},
      {"Z科技兴奋剂", 1.5f, 1, 1, 1, 1},
      {"双子向日葵BUFF", 1.35f, 1, 1, 1, 1},
      {"吃了宅宅萝卜", 2, 1, 1, 2, 0.5f},
      {"嘈杂石榴BUFF", 1, 2.5f, 1.5f, 1, 1.25f},
      {"小弟芽BUFF", 1.25f, 1, 1, 1.25f, 1},
      {"幽灵辣椒攻击", 0.8f, 1, 1, 1, 1},
      {"毒樟木毒素", 1, 0.75f, 1, 0.75f, 1},
      {"沉重", 1, 0.8f, 1, 0.8f, 1},
      {"油糊地衣油糊", 1, 0.7f, 1, 1, 1},
      {"法老王BUFF", 1.5f, 1, 1, 1, 1},
      {"美人樱BUFF", 1, 1, 1, 1, 0.75f},
      {"蝴蝶兰加速", 1.4f, 1, 1, 1, 1},
      {"豌豆田BUFF", 1, 1, 1.25f, 1, 1},
      {"闹鬼幽灵", 0.5f, 1, 1, 1, 1},
      {"骑士狂暴", 3, 1, 1, 1, 1},
      {"魅惑", 1, 0.75f, 1, 1.25f, 1},
      {"鲜血花圈", 4, 1, 1, 1, 1},
      {"眩晕", 0, 1, 1, 1, 1},
  };
  for (const auto& c : cases) {
    Ref<Unit> u = dummy_zombie(3, 0);
    afflict(u, c.status, 1);
    run_frames(1);
    // Tying the five factors together also catches a status that changes one it should not. The
    // order must match on both sides. Exact equality works because each unit bears one status, so
    // no product of several factors is rounded.
    EXPECT_EQ(std::tie(u->属性修正_全局速度, u->属性修正_移动速度, u->属性修正_攻击速度, u->属性修正_伤害值,
                       u->状态_伤害抗性),
              std::tie(c.global, c.walk, c.attack, c.dealt, c.taken))
        << c.status;
  }
}

TEST_F(StatusTest, TheSatedPushGoesByTheSlowedWalk) {
  Ref<Unit> zombie = dummy_zombie(3, 0);
  afflict(zombie, "吃饱", 1);
  // This lasts longer than the push of 吃饱, so the whole push is slowed and ends half a unit to the
  // left of the start.
  afflict(zombie, "沙子", 2);
  run_seconds(2);
  EXPECT_NEAR(zombie->position().x, -0.5f, 0.02f);
}

TEST_F(StatusTest, LaterTintsDominate) {
  Ref<Unit> zombie = dummy_zombie(3, 0);
  afflict(zombie, "受伤", 1);
  afflict(zombie, "毒爆菇BUFF", 1);
  run_frames(1);
  EXPECT_EQ(zombie->颜色_当前颜色, (Color{2.9375f, 3.25f, 2.9375f}));
}

TEST_F(StatusTest, AFreezeLastsAsLongAsItsIceAndHoldsTheChill) {
  Ref<Unit> encased = dummy_zombie(3, 0);
  Ref<Unit> bare = dummy_zombie(3, 0);
  run_frames(1);
  afflict(encased, "冰冻", 3);
  // The freeze is given 1 second but the ice 4, and the ice decides. The other unit gets a freeze
  // of 4 with no ice, is held for one frame and is free on the next.
  afflict(encased, "冻结", 1);
  afflict(encased, "冰封", 4);
  afflict(bare, "冻结", 4);
  run_frames(1);
  EXPECT_EQ(bare->属性修正_全局速度, 0);
  run_frames(1);
  EXPECT_EQ(bare->属性修正_全局速度, 1);

  // With the two frames above, this stops just short of the 4 seconds of ice. 冰冻 still reads 3
  // because it does not count down under the freeze; 0.3 seconds later the ice is gone and its
  // factor of 0.5 takes over.
  run_seconds(3.8f);
  EXPECT_EQ(encased->属性修正_全局速度, 0);
  EXPECT_EQ(encased->状态_钝击抗性, 2);
  EXPECT_EQ(encased->状态_冰冻, 3);
  run_seconds(0.3f);
  EXPECT_EQ(encased->属性修正_全局速度, 0.5f);
}

TEST_F(StatusTest, AurasStackOnTheInitialDamageUntilTheirClockRunsOut) {
  Ref<Unit> knight = dummy_plant(3, 0);
  knight->攻击_伤害值 = 100;
  knight->种族_骑士 = true;
  knight->状态_公主向日葵状态 = 5;
  knight->状态_迅猛萝幼苗BUFF = 1.5f;
  afflict(knight, "公主向日葵状态", 1);
  run_seconds(0.5f);
  // The 5 stacks count as three: 3 * 35 damage, and a factor of 0.75 cubed, which is 0.421875.
  // Many frames have passed, so adding to the current damage instead of the initial 100 would have
  // gone far beyond 255.
  EXPECT_FLOAT_EQ(knight->攻击_伤害值, 100 + 3 * 35 + 2 * 25);
  EXPECT_EQ(knight->状态_伤害抗性, 0.421875f);
  run_seconds(0.6f);
  // The clock of 1 second has run out and taken its 105 with it, while the 50 from 迅猛萝幼苗BUFF
  // remains.
  EXPECT_EQ(knight->攻击_伤害值, 150);
}

TEST_F(StatusTest, InEndlessScenesEachCampKnowsOnlyItsOwnStatuses) {
  level().无尽模式 = true;
  const struct {
    Name status;
    float plant_speed, zombie_speed;
  } cases[] = {{"电磁", 1, 1}, {"冰冻", 1, 0.5f}, {"小弟芽BUFF", 1.25f, 1}, {"超新星晕眩", 0, 0}, {"照射", 0.9f, 0.9f}};
  for (const auto& c : cases) {
    const std::pair<Ref<Unit>, float> bearers[] = {{dummy_plant(3, 0), c.plant_speed},
                                                   {dummy_zombie(3, 0), c.zombie_speed}};
    for (const auto& [unit, speed] : bearers) {
      afflict(unit, c.status, 1);
      run_frames(2);
      EXPECT_EQ(unit->属性修正_全局速度, speed) << c.status;
      // A speed other than 1 doubles as the sign that this camp heeds the status, and only then
      // may the timer have moved. A status that is ignored keeps its full 1 second. A case added
      // here therefore needs a status that changes the global speed, or is heeded by neither camp.
      EXPECT_EQ((*unit).*status_timer(c.status) < 1, speed != 1) << c.status;
    }
  }
}

TEST_F(StatusTest, EachOrderRunsDownExactlyItsOwnTimers) {
  struct Runs {
    bool ordinary, endless_plant, endless_zombie;
  };
  // Statuses are grouped by where their timers run down: for both camps in an ordinary scene, for
  // endless plants, and for endless zombies.
  const std::pair<Runs, std::vector<Name>> groups[] = {
      {{true, true, true}, {"受伤", "照射", "超新星晕眩", "法老王BUFF"}},
      {{true, false, false}, {"电磁", "闹鬼幽灵"}},
      {{true, true, false},
       {"全息花圈", "公主向日葵状态", "双子向日葵BUFF", "反伤", "国王菇BUFF", "天使棉BUFF", "小弟芽BUFF", "沉重",
        "灵魂充盈", "美人樱BUFF", "荆棘魔地刺休眠", "蝴蝶兰加速", "豌豆田BUFF", "魔法书叶状态", "鲜血花圈"}},
      {{true, false, true},
       {"Z射线",          "Z护盾",        "Z科技兴奋剂", "一次性击退",       "伤残",         "冰冻",
        "冻结",           "史莱姆点燃",   "吃饱",        "嘈杂石榴BUFF",     "幽灵辣椒攻击", "弱风",
        "恶魔坚果墙诅咒", "星星标记",     "榴莲毒素",    "毒樟木毒素",       "毒爆菇BUFF",   "毒蝎草毒素",
        "沙子",           "油糊地衣油糊", "流血",        "狙击豌豆瞄准标志", "眩晕",         "荆棘剑龙BUFF",
        "蒲公英花粉",     "诅咒",         "钢地刺BUFF",  "骑士狂暴",         "魔法柠檬BUFF", "黏糊",
        "黑暗骑士守护"}},
      // The ice counts down only under a freeze; the others last until whoever set them clears them.
      {{false, false, false}, {"冰封", "吃了宅宅萝卜", "豌豆教父BUFF", "魅惑"}},
  };
  std::size_t timers = 0;
  for (const auto& [runs, statuses] : groups) timers += statuses.size();
  // The groups hold 4 + 2 + 15 + 31 + 4 names. A status added to or dropped from a group must
  // change this number as well.
  EXPECT_EQ(timers, 56u);

  for (const bool endless : {false, true}) {
    level().无尽模式 = endless;
    for (const auto& [runs, statuses] : groups) {
      for (const Name status : statuses) {
        const StatusField timer = status_timer(status);
        ASSERT_TRUE(timer) << status;
        // Each status gets a fresh pair, destroyed before the next one, so a timer cannot be
        // affected by a status left over from an earlier round.
        Ref<Unit> plant = dummy_plant(3, -6);
        Ref<Unit> zombie = dummy_zombie(3, 6);
        afflict(plant, status, 1);
        afflict(zombie, status, 1);
        run_frames(2);
        EXPECT_EQ((*plant).*timer < 1, endless ? runs.endless_plant : runs.ordinary) << status << endless;
        EXPECT_EQ((*zombie).*timer < 1, endless ? runs.endless_zombie : runs.ordinary) << status << endless;
        plant->object().destroy();
        zombie->object().destroy();
      }
    }
  }
}

TEST_F(StatusTest, ThePharaohsBlessingRunsOutForEndlessZombiesToo) {
  level().无尽模式 = true;
  Ref<Unit> zombie = dummy_zombie(3, 0);
  zombie->生命值_临界值 = 70;
  afflict(zombie, "法老王BUFF", 1);
  hurt(zombie, 2 * dummy_health);
  EXPECT_EQ(zombie->生命值_当前值, 1);

  // Death is forced by hand, health and state together, to show that one frame under the blessing
  // brings the unit back to standing.
  zombie->生命值_当前值 = 0;
  zombie->状态机_状态 = "death";
  run_frames(1);
  EXPECT_EQ(zombie->状态机_状态, Name("stand"));
  EXPECT_EQ(zombie->属性修正_全局速度, 1);

  // Once the second is over, 20 damage is enough to kill, so neither the protection nor more than
  // 20 health is left.
  run_seconds(1);
  hurt(zombie, 20);
  EXPECT_FALSE(zombie->alive());
}

TEST_F(StatusTest, SteelSpikesCancelPierceResistanceButNotImmunity) {
  const struct {
    bool endless;
    // The result is the inverse of the resistance, so that the two multiply to 1: 1 / 0.25 = 4 for
    // the armour. An armour factor of 0 has no inverse, so the unit's own 0.5 gives 2 instead. The
    // extra 1.5 applies outside endless scenes only.
    float armour_factor, expected;
  } cases[] = {{false, 0.25f, 4 * 1.5f}, {true, 0.25f, 4}, {false, 0, 2 * 1.5f}};
  for (const auto& c : cases) {
    level().无尽模式 = c.endless;
    Ref<Unit> zombie = dummy_zombie(3, 0);
    zombie->属性修正_穿刺抗性 = 0.5f;
    zombie->防具_当前值 = 100;
    zombie->防具_修正_穿刺抗性 = c.armour_factor;
    afflict(zombie, "钢地刺BUFF", 1);
    afflict(zombie, "荆棘剑龙BUFF", 1);
    run_frames(1);
    EXPECT_EQ(zombie->状态_穿刺抗性, c.expected);
  }
}

TEST_F(StatusTest, TheExperimentSwitchIsOffAtTwoYetSomeRulesMultiplyByIt) {
  Ref<Unit> zombie = dummy_zombie(3, 0);
  afflict(zombie, "伤残", 9);
  afflict(zombie, "国王菇BUFF", 9);
  // At 2 the damage factor falls back to the 1.3 it has at 0, while the walk goes on rising with
  // the number: 0.75, 0.85, 0.95.
  for (const int value : {0, 1, 2}) {
    key::开关实验模式.set(value);
    run_frames(1);
    EXPECT_FLOAT_EQ(zombie->属性修正_移动速度, 0.75f + 0.1f * static_cast<float>(value));
    EXPECT_EQ(zombie->属性修正_伤害值, value == 1 ? 1.5f : 1.3f);
  }
}

TEST_F(StatusTest, TheBoxKeepsItsWorldHeightAtAnySizeButZero) {
  Ref<Unit> zombie = dummy_zombie(3, 0);
  const BoxCollider& box = *zombie->object().get<BoxCollider>();
  // The order matters. At size 2 the box shrinks to 0.5, which is 1 in the world. Size 0 allows no
  // such division, so the box must keep the values that size 2 left behind.
  for (const float size : {2, 0}) {
    zombie->属性修正_尺寸 = size;
    run_frames(1);
    EXPECT_EQ(box.size.y, 0.5f);
    EXPECT_EQ(box.offset.y, 0.25f);
  }
}

TEST_F(StatusTest, EveryBorrowedShotHurtsAZombieInTheSandboxOnceItIsUnlocked) {
  const Name kinds[] = {"豌豆",   "冰豌豆", "西瓜", "冰西瓜", "恶魔西瓜", "喷菇",
                        "玉米粒", "黄油",   "海浪", "火箭",   "Z科技子弹"};
  for (const Name kind : kinds) {
    SCOPED_TRACE(kind.view());
    use_lawn("pool_lawn");  // A wave dies on land.
    // The key is still 1 from the previous kind, so it is locked again before the second in which
    // no shot may hurt.
    key::解锁沙盒.set(0);
    level().沙盒模式 = true;
    level().shot_texts.子弹数量 = "1";
    Ref<Unit> gunner = dummy_plant(3, -6);
    Ref<Unit> target = dummy_zombie(3, -2.5f);
    // Row 3 of this lawn is water, and units that cannot enter it would drown before the shot
    // arrives.
    gunner->特性_可下水 = target->特性_可下水 = true;
    gunner->攻击_伤害值 = 20;
    afflict(gunner, kind, 1);
    run_seconds(1);
    EXPECT_EQ(lost_health(target), 0);
    key::解锁沙盒.set(1);
    EXPECT_TRUE(run_until([&] { return lost_health(target) > 0; }, 3));
  }
}

TEST_F(StatusTest, BorrowedShotsComeOnceASecondAndMakeNoUnit) {
  // 大锅 pays camp 2 when a plant dies, so a resource still at 0 below shows that no helper plant
  // was made and thrown away to get the shots.
  level().模式_PVP = level().阵营2.大锅 = true;
  Ref<Unit> hedgehog = dummy_plant(3, 0);
  hedgehog->标签 = "刺猬";
  hedgehog->攻击_伤害值 = 30;
  // A count of 1.5 comes out as 2 shots of each kind. Speed 0 keeps them where they appear, so
  // they can be counted and located.
  hedgehog->射击_子弹数量 = 1.5f;
  hedgehog->射击_子弹速度 = 0;
  afflict(hedgehog, "玉米粒", 1);
  afflict(hedgehog, "黄油", 1);
  run_frames(1);
  EXPECT_EQ(instances("QZ_子弹_玉米投手").size(), 2u);
  ASSERT_EQ(instances("QZ_子弹_黄油").size(), 2u);
  EXPECT_EQ(level().资源_阳光2, 0);

  const auto& shot = *instances("QZ_子弹_黄油").back()->get<Data_子弹主属性>();
  EXPECT_EQ(shot.攻击_伤害值, 30);
  EXPECT_NEAR(shot.object().position().x, 1.5f, 0.3f);

  // No integer holds this count, so it must be capped: the 2 shots already there plus at most 1000
  // make 1002.
  hedgehog->射击_子弹数量 = 1e30f;
  const auto butter = [] { return instances("QZ_子弹_黄油").size(); };
  EXPECT_FALSE(run_until([&] { return butter() > 2; }, 0.9f));
  EXPECT_TRUE(run_until([&] { return butter() > 2; }, 0.2f));
  EXPECT_LE(butter(), 1002u);
}

TEST_F(StatusTest, ASlimesColourIsPaintedOnItAndTheBlueOneShrugsOffElementsForGood) {
  Ref<Unit> slime = place("史莱姆僵尸", 3, 5);
  run_frames(1);
  slime->火色 = slime->白色 = 0;
  slime->蓝色 = 1;
  run_frames(1);
  // The paint goes on changing while the battle stands still, so the colour is checked after a
  // second at speed 0.
  set_speed(0);
  run_seconds(1);
  EXPECT_NEAR(slime->Data_Arm->color.r, 0.5f, 0.01f);
  EXPECT_NEAR(slime->Data_Arm->color.b, 3, 0.01f);

  slime->蓝色 = 0;
  set_speed(1);
  run_frames(1);
  // The hit pierces armour, so armour cannot be what keeps the health whole. The blue is already
  // back at 0, which shows that the resistance outlasts the colour.
  hurt(slime, 50, {元素, 火焰, 范围伤害}, /*pierces_armour=*/true);
  EXPECT_EQ(lost_health(slime), 0);
}

TEST_F(StatusTest, ADodgerLeavesItsPlaceOnlyWhileItFlashes) {
  level().走位 = true;
  Ref<Unit> plant = dummy_plant(3, -1);
  plant->移动_移动速度 = 0.5f;
  run_frames(5);
  const float y = plant->position().y;
  EXPECT_EQ(y, row_y(3) - 0.5f);
  // Five frames with 走位 on left the plant in its place; this brief 受伤 is what sets off the jump of
  // one unit and its single effect.
  afflict(plant, "受伤", 0.01f);
  run_frames(1);
  EXPECT_NEAR(plant->position().y, y + 1, 0.1f);
  EXPECT_EQ(instances("Tx_特效_大蒜换行").size(), 1u);
}

}  // namespace
}  // namespace lawn
