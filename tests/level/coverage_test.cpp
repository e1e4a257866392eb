// The almanac lists every unit, so the levels of the menus are held against it.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/content/content.h"
#include "frontend/launchers.h"
#include "level/card.h"
#include "level/spawner.h"

namespace lawn {
namespace {

using Kinds = std::set<std::string_view>;
using testing::UnorderedElementsAre;

/// The units of one half of the almanac whose templates are not among those met.
std::vector<std::string> unmet(std::string_view half, const Kinds& met) {
  std::vector<std::string> names;
  for (const Name entry : Content::shipped().names("template")) {
    if (!entry.view().starts_with(half)) continue;
    const std::string name(entry.view().substr(half.size()));
    if (!met.contains("Obj_" + name)) names.push_back(name);
  }
  return names;
}

void add_cards(const Object& object, Kinds& kinds) {
  if (const Data_卡槽* card = object.get<Data_卡槽>()) kinds.insert(card->资源_单位.path().view());
  for (const Object* child : object.children()) add_cards(*child, kinds);
}

/// The kinds of which a level's waves send at least one.
Kinds kinds_sent(Content& content, std::string_view level) {
  Kinds sent;
  const WavePlan* plan = content.find_template(Name("刷怪器_") + level).get<WavePlan>();
  for (const WaveTable* table : {&plan->敌人, &plan->二路敌人, &plan->三路敌人}) {
    for (const WaveTrack& track : table->tracks) {
      if (std::ranges::any_of(track.数量, [](int count) { return count > 0; })) sent.insert(track.敌人.path().view());
    }
  }
  return sent;
}

TEST(Coverage, EveryZombieThatCanWalkInAWaveDoesSoInSomeLevel) {
  Content& content = Content::shipped();
  Kinds sent;
  for (const Launch& launch : launchable_levels(content)) sent.merge(kinds_sent(content, launch.level));
  // What another unit makes, what never walks, and the bosses.
  EXPECT_THAT(unmet("图鉴_僵尸_", sent),
              UnorderedElementsAre("舞者僵尸", "闹鬼幽灵", "独特路障僵尸", "害羞鬼", "墓碑", "Z科技旗帜", "脑子商贩",
                                   "高手僵尸", "“无畏者”僵尸机甲", "“根除者”僵尸机甲"));
}

TEST(Coverage, EachMapHasFourLevelsOrMoreAndEachBringsInNewZombies) {
  Content& content = Content::shipped();
  for (const std::string_view map :
       {"前院白天", "前院黑夜", "后院白天", "后院黑夜", "郊外白天", "郊外黑夜", "桥下白天"}) {
    const Name scene = Name("场景_关卡_") + map;
    Kinds met;
    int levels = 0;
    for (const Launch& launch : launchable_levels(content)) {
      if (launch.scene != scene) continue;
      const Kinds sent = kinds_sent(content, launch.level);
      EXPECT_TRUE(std::ranges::any_of(sent, [&](std::string_view kind) { return !met.contains(kind); }))
          << launch.level;
      met.insert(sent.begin(), sent.end());
      ++levels;
    }
    EXPECT_GE(levels, 4) << map;
  }
}

TEST(Coverage, EveryPlantHasACardInSomeLevel) {
  Content& content = Content::shipped();
  Kinds offered;
  for (const Launch& launch : launchable_levels(content)) add_cards(*content.find_scene(launch.scene).root(), offered);
  // Two stand on a challenge's lawn from the start, and the third is made of nine tributes.
  EXPECT_THAT(unmet("图鉴_植物_", offered), UnorderedElementsAre("罐子", "脑子", "贪食茄巨兽"));
}

}  // namespace
}  // namespace lawn
