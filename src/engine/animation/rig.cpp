/*
 * Caches rigs by name and answers questions about their animations and slots. `find_rig` goes
 * through one cache per content, which reads a rig when it is first asked for, and `read_field`
 * uses it to resolve names in authored data.
 */
#include "engine/animation/rig.h"

#include <unordered_map>

#include "engine/animation/rig_reader.h"
#include "engine/content/content.h"

namespace lawn {
namespace {

class RigCache {
 public:
  explicit RigCache(Content& content) : content_(content) {}

  const Rig* find(Name name) {
    // The entry is made before reading, so a name with no rig is remembered as empty and not read
    // again. Map entries stay put as the map grows, which keeps the pointers given out valid.
    const auto [entry, is_new] = rigs_.try_emplace(name);
    if (const Node* node = is_new ? content_.entry("rig", name) : nullptr) {
      Loader loader(content_);
      entry->second = read_rig(name, *node, loader);
    }
    return entry->second ? &*entry->second : nullptr;
  }

 private:
  Content& content_;
  std::unordered_map<Name, std::optional<Rig>> rigs_;
};

const ContentCheck rig_check([](Content& content) {
  // The result is dropped: asking for each rig is what gets it read.
  for (const Name name : content.names("rig")) find_rig(content, name);
});

}  // namespace

float Animation::curve_phase(float phase) const {
  const float cycles = phase * static_cast<float>(repeat);
  // The end of a play counts as 1, not as a wrap to 0, so a finished animation holds its last
  // keys. With 3 repeats, phase 0.5 is 1.5 cycles and reads at 0.5.
  const float within = phase >= 1 ? 1 : cycles - std::floor(cycles);
  return reverse ? 1 - within : within;
}

bool Animation::has_event(Name event) const { return std::ranges::find(events, event, &Event::name) != events.end(); }

const Animation* Rig::find_animation(Name animation) const {
  const auto found = std::ranges::find(animations, animation, &Animation::name);
  return found == animations.end() ? nullptr : &*found;
}

bool Rig::has_event(Name event) const {
  return std::ranges::any_of(animations, [event](const Animation& animation) { return animation.has_event(event); });
}

std::span<const int> Rig::slot_bones(Name slot) const {
  for (const auto& [slot_name, members] : slots) {
    // A view into the rig, valid as long as its slots are unchanged.
    if (slot_name == slot) return members;
  }
  return {};
}

bool Rig::has_display(Name slot, int index) const {
  int count = 0;
  // The bone with the most pictures decides. With 1 and 3 pictures, index 2 passes, and
  // `Armature::draw` shows the first bone's last picture.
  for (const int bone : slot_bones(slot)) count = std::max(count, static_cast<int>(bones[bone].displays.size()));
  return has_slot(slot) && (count == 0 || index < count);
}

const Rig* find_rig(Content& content, Name name) { return content.cache<RigCache>().find(name); }

void read_field(const Node& node, const Rig*& value, Loader& loader) {
  if (!loader.expect(node, Node::Kind::scalar)) return;
  const Name name(node.text);
  value = find_rig(loader.content(), name);
  // An empty name is a valid way to have no rig, so it leaves null without a fault.
  if (value || name.empty()) return;
  const bool authored = loader.content().has("rig", name);
  loader.fault(node, (authored ? "no drawing for the rig \"" : "no rig \"") + node.text + "\"");
}

}  // namespace lawn
