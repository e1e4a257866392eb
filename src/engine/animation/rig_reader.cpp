/*
 * Turns an authored entry and the drawing it names into a rig of bones, slots and animations.
 * read_rig finds the drawing, then SkeletonBuilder adds the bones, merging what the drawing and
 * the entry say of each. Slots and animations follow in that order, because both refer to bones by
 * name and a slot may still append a bone. Authoring mistakes go to the loader as faults, and
 * reading goes on with a fallback where there is one.
 */
#include "engine/animation/rig_reader.h"

#include "engine/content/field.h"
#include "engine/render/atlas.h"

namespace lawn {

ENUM_NAMES(Bone::Joint, "fixed", "loose", "planted");

namespace {

/// Where a part turns if its drawing does not say: a place in its box, the origin, or the ground beneath it.
enum class PivotGuess { centre, origin, top, bottom, left, right, ground };
ENUM_NAMES(PivotGuess, "centre", "origin", "top", "bottom", "left", "right", "ground");

struct BoneEntry {
  std::optional<Name> FIELD(on);
  PivotGuess FIELD(pivot);
  Bone::Joint FIELD(joint);
  std::optional<bool> FIELD(hidden);
};

Vec2 guess_pivot(PivotGuess guess, const Rect& box) {
  constexpr float inset = 0.12f;  // a joint lies inside the outline
  const Vec2 middle = box.centre();
  // Half the box less the inset: a box 1 wide and 0.5 high reaches 0.38 sideways and 0.13 up, so
  // its top pivot lies 0.13 above the centre. A box thinner than 0.24 has no reach in that
  // direction, and both its sides fall on the middle.
  const Vec2 reach = glm::max(box.size() * 0.5f - inset, Vec2{0, 0});
  // Indexed by the guess, so the places must stay in the order of the enumerators.
  const Vec2 places[] = {middle,
                         {0, 0},
                         middle + Vec2{0, reach.y},
                         middle - Vec2{0, reach.y},
                         middle - Vec2{reach.x, 0},
                         middle + Vec2{reach.x, 0},
                         {middle.x, 0}};
  return places[static_cast<int>(guess)];
}

/// "body.2" is the third display of the bone "body".
Name bone_name(std::string_view part) { return Name(part.substr(0, part.find('.'))); }

std::size_t display_index(std::string_view part) {
  constexpr float most = 99;
  const std::size_t dot = part.find('.');
  if (dot == std::string_view::npos) return 0;
  // The clamp bounds how far the displays can grow: "body.500" gives 99, while "body.-1" or a
  // suffix that is no number gives 0.
  return static_cast<std::size_t>(std::clamp(parse_number(part.substr(dot + 1)).value_or(0), 0.0f, most));
}

/// Joins what the drawing says of its parts with what the entry says of its bones.
class SkeletonBuilder {
 public:
  SkeletonBuilder(Rig& rig, const Node& entry, const std::vector<ArtPart>& parts, Loader& loader)
      : rig_(rig), entry_(entry), parts_(parts), loader_(loader) {
    if (const Node* bones = entry.find("bones")) read_field(*bones, entries_, loader);
  }

  void build() {
    // The figure goes first, as bones fall back on it when their parent cannot be used.
    add("figure");
    for (const auto& [name, authored] : entries_) add(name);
    for (const ArtPart& part : parts_) {
      const int bone = add(bone_name(part.id));
      // A bone enters at its first part, so its later displays do not change its place in the
      // order.
      if (std::ranges::count(rig_.drawing_order, bone) == 0) rig_.drawing_order.push_back(bone);
    }
  }

 private:
  /// Adds a bone after its ancestors, unless it is there already.
  int add(Name name) {
    if (const int known = find_bone(rig_.bones, name); known >= 0) return known;
    // open_ holds the bones still being made. If a rides on b and b on a, adding a opens a, then
    // b, then meets a again; b is put on the figure, and a still rides on b.
    if (std::ranges::count(open_, name) > 0) {
      loader_.fault(entry_, "the part \"" + name.str() + "\" rides on itself");
      return Rig::figure;
    }
    open_.push_back(name);
    Bone bone = make(name);
    open_.pop_back();
    // make() may have added ancestors, so this bone's index is known only once it is appended. A
    // parent's index is therefore lower than its child's.
    rig_.bones.push_back(std::move(bone));
    return static_cast<int>(rig_.bones.size()) - 1;
  }

  Bone make(Name name) {
    const BoneEntry authored = entry_of(name).value_or(BoneEntry{});
    const ArtPart* part = first_part(name);
    Bone bone{.name = name, .joint = authored.joint};
    // The figure has no parent, and neither has the shadow unless its entry names one. Otherwise a
    // carrier in the drawing wins over the entry, and the figure is the last resort.
    if (name != "figure" && (name != "shadow" || authored.on)) {
      const bool carried = part && !part->carrier.empty();
      bone.parent = add_parent(carried ? bone_name(part->carrier) : authored.on.value_or(Name("figure")));
    }
    if (part) {
      bone.pivot = part->pivot.value_or(guess_pivot(authored.pivot, part->sprite.bounds()));
    } else if (bone.parent >= 0) {
      // With no part there is no box to guess from; the parent is already in the list, so its
      // pivot serves.
      bone.pivot = rig_.bones[bone.parent].pivot;
    }
    // An authored false differs from silence here: it shows a part that is drawn hidden.
    bone.hidden = authored.hidden.value_or(part && part->hidden);
    for (const ArtPart& picture : parts_) {
      if (bone_name(picture.id) != name) continue;
      const std::size_t index = display_index(picture.id);
      // A display that the drawing skips repeats the one before it.
      const Bone::Display last = bone.displays.empty() ? Bone::Display{} : bone.displays.back();
      // With displays 0 and 3 drawn, reading 3 grows the list from one to four and fills 1 to 3
      // with display 0; 3 is then replaced.
      if (index >= bone.displays.size()) bone.displays.resize(index + 1, last);
      bone.displays[index] = {picture.sprite, picture.pivot.value_or(Vec2{})};
    }
    return bone;
  }

  int add_parent(Name name) {
    if (name == "figure" || first_part(name) || entry_of(name)) return add(name);
    loader_.fault(entry_, "no part \"" + name.str() + "\" to ride on");
    return Rig::figure;
  }

  std::optional<BoneEntry> entry_of(Name name) const {
    const auto found = std::ranges::find(entries_, name, &std::pair<Name, BoneEntry>::first);
    return found == entries_.end() ? std::nullopt : std::optional(found->second);
  }

  const ArtPart* first_part(Name name) const {
    const auto found = std::ranges::find(parts_, name, [](const ArtPart& part) { return bone_name(part.id); });
    return found == parts_.end() ? nullptr : &*found;
  }

  Rig& rig_;
  const Node& entry_;
  const std::vector<ArtPart>& parts_;
  Loader& loader_;
  NamedList<BoneEntry> entries_;
  std::vector<Name> open_;
};

/// A slot with no parts gets a bone of its own, so that it still remembers what it is told.
void read_slot(const Node& slot, Rig& rig, Loader& loader) {
  std::vector<Name> parts;
  read_field(slot, parts, loader);
  std::vector<int> members;
  for (const Name part : parts) {
    if (const int bone = find_bone(rig.bones, part); bone >= 0) {
      members.push_back(bone);
    } else {
      loader.fault(slot, "no part \"" + part.str() + "\" in the rig " + rig.name.str());
    }
  }
  if (members.empty()) {
    // This is the index the new bone is about to get, so it must be taken before the append.
    members.push_back(static_cast<int>(rig.bones.size()));
    rig.bones.push_back({.name = Name(slot.key)});
  }
  rig.slots.emplace_back(Name(slot.key), std::move(members));
}

std::span<const Node> members_of(const Node* map, Loader& loader) {
  return map && loader.expect(*map, Node::Kind::map) ? std::span(map->items) : std::span<const Node>();
}

}  // namespace

int find_bone(const std::vector<Bone>& bones, Name name) {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

std::optional<Rig> read_rig(Name name, const Node& entry, Loader& loader) {
  constexpr std::string_view known[] = {"extends", "with", "art", "scale", "bones", "slots", "animations"};
  for (const Node& member : members_of(&entry, loader)) {
    if (std::ranges::count(known, member.key) == 0) loader.fault(member, "a rig has no \"" + member.key + "\"");
  }
  const Node* art = entry.find("art");
  const std::string_view stem = art ? art->text : name.view();
  const std::vector<ArtPart>* parts = find_art(stem);
  // A missing drawing is a fault only if the entry names one; otherwise the rig is dropped
  // silently.
  if (!parts && art) loader.fault(*art, "no drawing \"" + art->text + "\"");
  if (!parts) return std::nullopt;

  Rig rig{.name = name, .portrait = Sprite::find(stem)};
  if (const Node* scale = entry.find("scale")) read_field(*scale, rig.scale, loader);
  SkeletonBuilder(rig, entry, *parts, loader).build();
  for (const Node& slot : members_of(entry.find("slots"), loader)) {
    if (!slot.is_null()) read_slot(slot, rig, loader);
  }
  for (const int bone : rig.drawing_order) rig.slots.emplace_back(rig.bones[bone].name, std::vector{bone});
  const Node* animations = entry.find("animations");
  for (const Node& animation : members_of(animations, loader)) {
    // A null animations pointer is never dereferenced, as members_of gives an empty span for it.
    if (!animation.is_null()) rig.animations.push_back(read_animation(animation, *animations, rig, loader));
  }
  return rig;
}

}  // namespace lawn
