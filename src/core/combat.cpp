/*
 * Turns hits and statuses into messages for the receiver interfaces on the target object, and
 * plays one-shot sounds through short-lived carrier objects. A world system remembers the playing
 * sources by clip, which is how the number of copies is limited.
 */
#include "core/combat.h"

#include <algorithm>

#include "core/keys.h"
#include "engine/content/required_template.h"
#include "engine/scene/world.h"

namespace lawn {
namespace {

const RequiredTemplate sound_carrier("音效");

constexpr std::size_t most_copies_of_a_clip = 8;

/// The one-shot sounds that are playing, so that counting them needs no search of the scene.
struct OneShots final : System {
  using Sources = std::vector<Ref<AudioSource>>;
  std::vector<std::pair<Clip, Sources>> by_clip;

  // The reference points into by_clip, so a later call that adds a new clip can invalidate it. Use
  // it before asking for another.
  Sources& playing(Clip clip) {
    const auto known = std::ranges::find(by_clip, clip, &std::pair<Clip, Sources>::first);
    Sources& sources = known != by_clip.end() ? known->second : by_clip.emplace_back(clip, Sources{}).second;
    // Sources whose objects are gone read as null; dropping them here keeps the size equal to the
    // copies still alive.
    std::erase(sources, nullptr);
    return sources;
  }
};

}  // namespace

void 输出::输出_伤害(Object& 攻击者, Object& 被攻击者, float 伤害值, DamageKind kind, bool 穿透防具) {
  被攻击者.send(&DamageReceiver::事件响应_伤害, Damage{伤害值, kind, 穿透防具, 攻击者});
}

void 输出::输出_防具伤害(Object& 攻击者, Object& 被攻击者, float 伤害值, DamageKind kind) {
  被攻击者.send(&ArmourDamageReceiver::事件响应_防具伤害, ArmourDamage{伤害值, kind, 攻击者});
}

void 输出::输出_状态(Object& 目标, Name 状态, float 时间) {
  目标.send(&StatusReceiver::事件响应_状态, Status{状态, 时间});
}

void 输出::输出_音效(Clip 声音) {
  if (!声音 || effects_off()) return;
  OneShots::Sources& playing = world().system<OneShots>().playing(声音);
  if (playing.size() >= most_copies_of_a_clip) return;
  auto* source = instantiate<AudioSource>(sound_carrier, {0, 0});
  if (!source) return;
  source->clip = 声音;
  source->volume = key::音效量.get();
  source->play();
  // Destroying the carrier when the clip ends also frees its place in the count.
  source->object().destroy_after(声音.length());
  playing.emplace_back(source);
}

void play_random(const Clips& clips) {
  if (const Clip* clip = random_item(clips)) 输出::输出_音效(*clip);
}

}  // namespace lawn
