// Finds the levels that the menus lead to, and holds each against the scene that it is played in.

#include <algorithm>

#include "core/battle.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "frontend/launchers.h"
#include "level/level_manager.h"

namespace lawn {
namespace {

/// A call of some button, and the scene that holds the button.
struct Offer {
  const Call* call;
  Name menu;
};

void collect_offers(const Object& object, Name menu, std::vector<Offer>& offers) {
  if (const Button* button = object.get<Button>()) {
    for (const Call& call : button->on_click) offers.push_back({&call, menu});
  }
  for (const Object* child : object.children()) collect_offers(*child, menu, offers);
}

std::vector<Offer> all_offers(Content& content) {
  std::vector<Offer> offers;
  for (const Name menu : content.names("scene")) {
    if (const Object* root = content.find_scene(menu).root()) collect_offers(*root, menu, offers);
  }
  return offers;
}

/// Nothing for a call that starts no level. A plain change of scene is checked where it is written.
std::optional<Name> destination(const Call& call) {
  if (const std::optional<Launch> launch = launch_of(call)) return launch->scene;
  return std::nullopt;
}

void report(Content& content, Name kind, Name name, std::string_view what) {
  if (const Node* entry = content.entry(kind, name)) content.fault(entry->source, what);
}

/// Whether a water lane at or under `object` lies at that height.
bool has_water_at(const Object& object, float y) {
  if (const BoxCollider* box = object.tag == tag::water ? object.get<BoxCollider>() : nullptr) {
    if (box->bounds().min.y <= y && y <= box->bounds().max.y) return true;
  }
  return std::ranges::any_of(object.children(), [y](const Object* child) { return has_water_at(*child, y); });
}

void check_group(Content& content, const Launch& launch, const WaveTable& table, const Data_刷怪器::Points& points) {
  const Object& scene = *content.find_scene(launch.scene).root();
  const bool wet = std::ranges::any_of(
      points, [&](const Object* point) { return point && has_water_at(scene, point->position().y); });
  const auto fault = [&](const WaveTrack& track, std::string_view what) {
    report(content, "template", Name("刷怪器_") + launch.level,
           fmt::format("{} {} in {}", track.敌人.path(), what, launch.scene));
  };
  for (const WaveTrack& track : table.tracks) {
    if (!track.敌人) continue;
    const Unit* zombie = track.敌人.get<Unit>();
    if (points.empty()) fault(track, "has no spawn point");
    if (wet && zombie && zombie->sinks()) fault(track, "would drown");
  }
}

/// A boss level, or the journey, whose king comes with the last wave.
bool sends_a_boss(const Object& scene, const Data_刷怪器& spawner) {
  const Mannger_UI管理器* manager = scene.get_below<Mannger_UI管理器>();
  return spawner.Boss关 || (manager && manager->挑战关卡标签 == "西天取经");
}

void check_level(Content& content, const Launch& launch, int fewest_waves) {
  const Object* scene = content.find_scene(launch.scene).root();
  if (!scene) return;
  const auto lacks = [&](Name missing) {
    report(content, "scene", launch.scene, fmt::format("the level {} has no {}", launch.level, missing));
  };

  const Name preview = Name("僵尸预览_") + (borrows_preview(Name(launch.level)) ? "最终之战" : launch.level);
  if (!content.has("template", preview)) lacks(preview);

  const Name wave_data = Name("刷怪器_") + launch.level;
  const Data_刷怪器* waves = content.find_template(wave_data).get<Data_刷怪器>();
  const Data_刷怪器* spawner = scene->get_below<Data_刷怪器>();
  if (!waves) return lacks(wave_data);
  if (waves->最大波数 < fewest_waves) {
    report(content, "template", wave_data,
           fmt::format("{} waves are too few for {}, which needs {}", waves->最大波数, launch.scene, fewest_waves));
  }
  if (!spawner || spawner->出怪点配置.empty()) return lacks("main spawn point");
  if (sends_a_boss(*scene, *spawner) && !(spawner->Boss && spawner->Boss位置)) lacks("boss, or no place for it");
  check_group(content, launch, waves->敌人, spawner->出怪点配置);
  check_group(content, launch, waves->二路敌人, spawner->二路出怪点配置);
  check_group(content, launch, waves->三路敌人, spawner->三路出怪点配置);
}

const ContentCheck buttons_lead_somewhere([](Content& content) {
  for (const auto& [call, menu] : all_offers(content)) {
    const std::optional<Name> scene = destination(*call);
    if (!scene || content.has("scene", *scene)) continue;
    report(content, "scene", menu, fmt::format("a button leads to the unknown scene {}", *scene));
  }
});

const ContentCheck levels_are_playable([](Content& content) {
  for (const Launch& launch : launchable_levels(content)) check_level(content, launch, 1);
  // An endless scene is won where its last wave would start, so a stage of one wave would send nothing.
  for (const Launch& stage : endless_stages()) check_level(content, stage, 2);
});

}  // namespace

std::vector<Launch> launchable_levels(Content& content) {
  std::vector<Launch> launches;
  for (const Offer& offer : all_offers(content)) {
    const std::optional<Launch> launch = launch_of(*offer.call);
    if (launch && !std::ranges::count(launches, *launch)) launches.push_back(*launch);
  }
  return launches;
}

}  // namespace lawn
