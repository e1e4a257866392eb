/*
 * Builds one animation from a node of authored content, layer upon layer. A layer first reads the
 * models it is `like`, recursing through `read_model`, and then its own settings and bone tracks,
 * so whatever is read later replaces what came before. All layers write into the same `animation`,
 * and the `shared` flag travels down with them to tell motions written for any rig from animations
 * of this one. Faults go to the loader and reading carries on where it can.
 */
#include "engine/animation/pose.h"
#include "engine/animation/rig_reader.h"
#include "engine/content/content.h"

namespace lawn {
namespace {

// In the order of `Channel`, since `read_track` turns a position in this list straight into the
// enum value.
constexpr std::array<std::string_view, static_cast<int>(Channel::count)> channel_names = {
    "x", "y", "turn", "lean", "sx", "sy", "scale", "squash", "alpha"};

/// Reads an animation as layers: first what it is `like`, then its own members over that.
class AnimationReader {
 public:
  // Keeps references, so the siblings, the rig and the loader must outlive the reader.
  AnimationReader(const Node& siblings, const Rig& rig, Loader& loader)
      : siblings_(siblings), rig_(rig), loader_(loader) {}

  /// A shared motion is written for any rig, so the parts that it names need not exist.
  void read(const Node& layer, bool shared) {
    if (layer.is_scalar()) return read_model(layer, shared);
    if (!loader_.expect(layer, Node::Kind::map)) return;
    if (const Node* like = layer.find("like"); like && !like->is_null()) {
      // Models are read in the order listed, so the last one wins: if the first sets a time of 2
      // and the second 3, the result is 3 until the layer sets its own.
      for (const Node& model : like->is_list() ? std::span(like->items) : std::span(like, 1)) read_model(model, shared);
    }
    // A null member is passed over, which leaves the inherited value standing.
    for (const Node& member : layer.items) {
      if (member.is_map()) {
        read_bone(member, shared);
      } else if (member.key != "like" && !member.is_null()) {
        read_setting(member);
      }
    }
  }

  Animation animation;

 private:
  void read_model(const Node& like, bool shared) {
    // A sibling hides a shared motion of the same name. Inside a shared motion siblings are not
    // searched, so it can build only on other motions.
    const Node* sibling = shared ? nullptr : siblings_.find(like.text);
    const Node* model = sibling ? sibling : loader_.content().entry("motion", Name(like.text));
    if (!model) return loader_.fault(like, "no animation or motion \"" + like.text + "\"");
    // `open_` holds the models now being read, from the outermost in. Meeting one again means a
    // circle, which would otherwise recurse without end; using the same model twice side by side
    // is allowed, as it has been popped by then.
    if (std::ranges::count(open_, model) > 0) return loader_.fault(like, "\"" + like.text + "\" is like itself");
    open_.push_back(model);
    read(*model, !sibling);
    open_.pop_back();
  }

  void read_setting(const Node& setting) {
    if (setting.key == "events") return read_events(setting);
    if (setting.key == "time") return read_positive(setting, animation.duration);
    if (setting.key == "repeat") return read_positive(setting, animation.repeat);
    if (setting.key == "fade") return read_field(setting, animation.fade_time, loader_);
    if (setting.key == "loop") return read_field(setting, animation.loops, loader_);
    if (setting.key == "pace") return read_field(setting, animation.pace, loader_);
    if (setting.key == "amount") return read_field(setting, animation.amount, loader_);
    if (setting.key == "reverse") return read_field(setting, animation.reverse, loader_);
    loader_.fault(setting, "an animation has no \"" + setting.key + "\"");
  }

  template <class T>
  void read_positive(const Node& setting, T& value) {
    // Reads into a copy, so that a refused value leaves the earlier one in place.
    // `Armature::phase_rate` divides by the duration, which must therefore never be 0.
    T authored = value;
    read_field(setting, authored, loader_);
    if (authored <= 0) return loader_.fault(setting, setting.key + " must be above 0");
    value = authored;
  }

  void read_events(const Node& events) {
    if (!loader_.expect(events, Node::Kind::scalar)) return;
    // A layer's events replace the inherited ones as a whole instead of adding to them.
    animation.events.clear();
    for (const std::string_view word : split_words(events.text)) {
      const std::size_t at = word.find('@');
      // A missing mark and an unreadable number both become -1, which the range check below
      // refuses.
      const float phase = at == std::string_view::npos ? -1 : parse_number(word.substr(at + 1)).value_or(-1);
      if (phase < 0 || phase > 1) return loader_.fault(events, "an event is NAME@PHASE, with a phase from 0 to 1");
      // Keeps the events sorted by phase, which `Armature::deliver_due_events` relies on as it
      // stops at the first one not yet due. Equal phases stay in written order: "b@.5 a@.2 c@.5"
      // gives a, b, c.
      const auto place = std::ranges::upper_bound(animation.events, phase, {}, &Animation::Event::phase);
      animation.events.insert(place, {Name(word.substr(0, at)), phase});
    }
  }

  void read_bone(const Node& tracks, bool shared) {
    const int bone = find_bone(rig_.bones, Name(tracks.key));
    if (bone < 0 && !shared) loader_.fault(tracks, "no part \"" + tracks.key + "\" in the rig " + rig_.name.str());
    if (bone < 0) return;
    for (const Node& track : tracks.items) {
      if (!track.is_null()) read_track(track, bone);
    }
  }

  void read_track(const Node& track, int bone) {
    const auto named = std::ranges::find(channel_names, track.key);
    // For "show" this is one past the last real channel, and it is not used on that path.
    const auto channel = static_cast<Channel>(named - channel_names.begin());
    const bool is_display = track.key == "show";
    if (named == channel_names.end() && !is_display) return loader_.fault(track, "no channel \"" + track.key + "\"");
    std::optional<Curve> curve = Curve::parse(track.text, is_display ? 0 : rest_value(channel));
    if (!curve || !track.is_scalar()) {
      return loader_.fault(track, "keys are VALUE[@PHASE][/EASE] with rising phases, or wave SIZE[@LAG] [xCYCLES]");
    }
    if (is_display) {
      // One curve per bone: the later layer's replaces the earlier.
      std::erase_if(animation.displays, [&](const auto& old) { return old.bone == bone; });
      animation.displays.push_back({bone, std::move(*curve)});
    } else {
      // `Pose::sample` adds up the tracks, so a second one for the same bone and channel would
      // stack on the first.
      std::erase_if(animation.tracks, [&](const auto& old) { return old.bone == bone && old.channel == channel; });
      animation.tracks.push_back({bone, channel, std::move(*curve)});
    }
  }

  const Node& siblings_;
  const Rig& rig_;
  Loader& loader_;
  std::vector<const Node*> open_;
};

}  // namespace

Animation read_animation(const Node& authored, const Node& siblings, const Rig& rig, Loader& loader) {
  AnimationReader reader(siblings, rig, loader);
  reader.read(authored, false);
  reader.animation.name = Name(authored.key);
  return std::move(reader.animation);
}

}  // namespace lawn
