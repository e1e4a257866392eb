// Reads the indexes that tools/bake writes; their format is described there.

#include "engine/render/atlas.h"

#include <deque>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/content/asset_folders.h"
#include "engine/render/texture.h"

namespace lawn {
namespace {

constexpr std::string_view centre_suffix = "@centre";

/// One baked drawing. Frames and textures are handed out by address, so nothing in it ever moves.
class Art {
 public:
  // A file that cannot be opened yields no lines and thus an empty drawing. Parts get their
  // sprites only after the last line, since a part's sprite may be listed after the part itself.
  explicit Art(std::string_view stem) : stem_(stem) {
    std::ifstream index(folder() + stem_ + ".sprites");
    for (std::string line; std::getline(index, line);) read_line(std::istringstream(line));
    for (ArtPart& part : parts_) {
      // The "!" form shows the part without those nested in it. A part that lacks one uses its
      // ordinary sprite.
      const Sprite bare = find(stem_ + "#" + part.id + "!");
      part.sprite = bare ? bare : find(stem_ + "#" + part.id);
    }
  }

  const std::vector<ArtPart>* parts() const { return frames_.empty() ? nullptr : &parts_; }

  // Centred sprites are made on first request. For "tree#leaf@centre" the map has no entry at
  // first, so "tree#leaf" is looked up, copied with its bounds moved around the origin, and stored
  // under the longer id. An unknown id gives an unset sprite.
  Sprite find(std::string_view id) {
    if (const auto found = frames_.find(id); found != frames_.end()) return Sprite(&found->second);
    if (!id.ends_with(centre_suffix)) return {};
    const Sprite plain = find(id.substr(0, id.size() - centre_suffix.size()));
    if (!plain) return {};
    SpriteFrame& centred = frames_[std::string(id)] = *plain.frame();
    centred.id = id;
    centred.bounds = Rect::around({0, 0}, plain.bounds().size());
    return Sprite(&centred);
  }

 private:
  static std::string folder() { return asset_folders().baked_art + "/"; }

  // Lines of another kind are ignored. A sprite line belongs to the latest sheet line, so one that
  // comes before any sheet is dropped.
  void read_line(std::istringstream words) {
    std::string kind, name;
    words >> kind >> name;
    if (kind == "part") read_part(name, words);
    if (kind == "slice") read_slice(name, words);
    if (kind == "sheet") read_sheet(name, words);
    if (kind == "sprite" && !sheets_.empty()) read_sprite(name, words);
  }

  // The name "-" means the whole drawing. Slice and sprite lines of one name fill the same frame,
  // whichever comes first.
  SpriteFrame& frame(const std::string& name) {
    const std::string id = name == "-" ? stem_ : stem_ + "#" + name;
    return frames_.try_emplace(id, SpriteFrame{.id = id}).first->second;
  }

  void read_part(const std::string& name, std::istream& words) {
    ArtPart& part = parts_.emplace_back(ArtPart{.id = name});
    words >> part.carrier >> part.hidden;
    if (part.carrier == "-") part.carrier.clear();
    // The pivot is optional: if the line ends early the reads fail and it stays unset.
    if (Vec2 pivot; words >> pivot.x >> pivot.y) part.pivot = from_art_units(pivot);
  }

  void read_slice(const std::string& name, std::istream& words) {
    Insets& slice = frame(name).slice;
    for (float* edge : {&slice.left, &slice.top, &slice.right, &slice.bottom}) {
      words >> *edge;
      *edge /= Sprite::art_units_per_world_unit;
    }
  }

  void read_sheet(const std::string& name, std::istream& words) {
    // A deque keeps its elements in place as it grows at the end, so frames can point at earlier
    // sheets.
    Texture& sheet = sheets_.emplace_back(Texture{.file = folder() + name});
    words >> sheet.width >> sheet.height;
  }

  void read_sprite(const std::string& name, std::istream& words) {
    Vec2 pixel, pixels, corner, size;
    for (Vec2* pair : {&pixel, &pixels, &corner, &size}) words >> pair->x >> pair->y;
    // The corner is the top left with y down, so a corner of (10, 20) and a size of (30, 40) put
    // the bottom left at (10, 60) before conversion. Subtracting the anchor makes the pivot the
    // sprite's origin. The anchor is sought among the parts read so far, so a part line must
    // precede its sprite.
    const Vec2 bottom_left = from_art_units({corner.x, corner.y + size.y}) - anchor(name);
    SpriteFrame& sprite = frame(name);
    sprite.texture = &sheets_.back();
    sprite.bounds = {bottom_left, bottom_left + size / Sprite::art_units_per_world_unit};
    const Vec2 sheet_size{sheets_.back().width, sheets_.back().height};
    sprite.uv = {pixel / sheet_size, (pixel + pixels) / sheet_size};
  }

  Vec2 anchor(std::string_view name) const {
    if (name.ends_with('!')) name.remove_suffix(1);
    const auto part = std::ranges::find(parts_, name, &ArtPart::id);
    return part == parts_.end() ? Vec2{} : part->pivot.value_or(Vec2{});
  }

  std::string stem_;
  std::vector<ArtPart> parts_;
  std::deque<Texture> sheets_;
  std::map<std::string, SpriteFrame, std::less<>> frames_;
};

// Each stem's index is read once and kept, even if it turned out empty. Map entries stay put, so
// the returned reference and the frames in it remain valid.
Art& art(std::string_view stem) {
  static std::map<std::string, Art, std::less<>> drawings;
  const auto found = drawings.find(stem);
  return (found != drawings.end() ? found : drawings.try_emplace(std::string(stem), stem).first)->second;
}

}  // namespace

const std::vector<ArtPart>* find_art(std::string_view stem) { return art(stem).parts(); }

Sprite Sprite::find(std::string_view id) { return art(id.substr(0, id.find_first_of("#@"))).find(id); }

}  // namespace lawn
