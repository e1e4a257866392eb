/*
 * Plays one battle with a cast of its own for 25 seconds and compares a hash of the final state
 * with a pinned value. The cast is authored as text, then three rows are filled with plants and
 * zombies, and a status is added on the way. Before the hash is compared, two checks make sure
 * that units fell on both sides.
 */
#include "tests/support/battle_test.h"
#include "tools/harness/outcome.h"

namespace lawn {
namespace {

/// Its own stats and timings, so that tuning the shipped units leaves this battle alone.
constexpr const char* cast = R"(
rig pinned_plant:
  extends: pea_shooter
  art: pea_shooter
  animations: {attack0: {time: .6, events: ATTACK@.5 ATTACK_END@1}}
rig pinned_zombie:
  extends: ordinary_zombie
  art: ordinary_zombie
  animations:
    walk0: {time: 1.5, pace: 0, events: WALK1@.1 WALK2@.6}
    attack0: {time: .8, events: ATTACK@.5 ATTACK_END@1}
    death0: {time: 1, events: DEATH@1}

base pinned_shot: {extends: projectile, with: {rig: melon_shot, width: 0.5}}
pinned_pea: {extends: pinned_shot, BAI_豌豆射手子弹ai: {}}
pinned_melon: {extends: pinned_shot, BAI_西瓜投手子弹ai: {}}
pinned_tadpole: {extends: pinned_shot, BAI_蛙蛙子弹ai: {speed: 11}}

base pinned_plant:
  extends: plant
  with: {rig: pinned_plant, health: 600, width: 1}
  Data_单位主属性: {攻击_伤害值: 30, 攻击_间隔上限: 1.2, 攻击_范围: 26}
Obj_pea: {extends: pinned_plant, AI_豌豆射手ai: {物体_子弹: pinned_pea}}
Obj_melon: {extends: pinned_plant, AI_西瓜投手ai: {物体_子弹: pinned_melon}}
Obj_tadpole: {extends: pinned_plant, AI_豌豆射手ai: {物体_子弹: pinned_tadpole}}

base pinned_zombie:
  extends: zombie
  with: {rig: pinned_zombie, health: 400, width: 1}
  Data_单位主属性: {攻击_伤害值: 100, 攻击_范围: 1, 移动_移动速度: 1}
Obj_walker: {extends: pinned_zombie, AI_普通僵尸ai: {}}
Obj_armoured:
  extends: pinned_zombie
  with: {armour: 500}
  Data_单位主属性: {标签: armoured, 防具_名称: 铁桶, 防具_修正_钝击抗性: 0.8}
  AI_普通僵尸ai: {}
)";

using PinnedBattleTest = BattleTest;

// Work on speed or on structure must not move this hash. A change of rule may, and then says so in its commit.
TEST_F(PinnedBattleTest, EndsInTheSameStateAsEver) {
  author(cast);
  for (int row = 2; row <= 4; ++row) {
    place("melon", row, -11);
    place("tadpole", row, -8.5f);
    place("pea", row, -1);
    // Three of each kind per row, nine of each in all. The places are drawn at random, so the
    // number and the order of the draws are part of the pinned result.
    for (int i = 0; i < 6; ++i) place(i % 2 == 0 ? Name("walker") : Name("armoured"), row, random_float(3, 10));
  }
  run_seconds(5);
  // Brings a timed status into the battle while the fight is on, so that the hash covers its
  // effects too.
  for (Unit* zombie : units("armoured")) afflict(zombie, "冰冻", 4);
  run_seconds(20);

  // Three of these plants and nine walkers were placed, so a lower count means that at least one
  // has gone.
  EXPECT_LT(std::ssize(instances("Obj_pea")), 3) << "no plant fell, so the battle shows too little";
  EXPECT_LT(std::ssize(instances("Obj_walker")), 9) << "no zombie fell, so the battle shows too little";
  // On a mismatch the message gives the new value in hexadecimal, ready to be pinned after an
  // intended change of rule.
  EXPECT_EQ(battle_hash(), 0xc8383d7410911d37u) << "it is now 0x" << std::hex << battle_hash();
}

}  // namespace
}  // namespace lawn
