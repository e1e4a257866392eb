/*
 * Assigns small sheets to places on shared pages and translates their texture coordinates to
 * match. No pixels are touched here: a page only lists its sheets, and the renderer pastes them
 * when it binds the page. A lookup reuses the previous sheet's place or goes through the map,
 * which adds unknown sheets to the first page with room. Each lookup that reaches the map also
 * stamps the frame, from which trimming judges how much is still shown.
 */
#include "engine/render/picture_pages.h"

#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/render/texture.h"

namespace lawn {
namespace {

constexpr int page_side = 2048;
constexpr int largest_sheet = 1024;
constexpr std::size_t page_budget = 5;  // 22 MB each, with their mip levels

class Page {
 public:
  /// Takes the shelf that wastes least, or opens one rather than waste much.
  std::optional<Vec2> add(const Texture& sheet) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
      const bool fits = shelf.height >= sheet.height && shelf.filled + sheet.width <= page_side;
      if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    // A shelf more than one and a half times as tall as the sheet counts as waste. For a sheet 100
    // high, a shelf of 150 is taken, but one of 160 gives way to a new shelf if the page has room
    // below.
    if ((!best || 2 * best->height > 3 * sheet.height) && top + sheet.height <= page_side) {
      best = &shelves_.emplace_back(Shelf{.top = top, .height = sheet.height});
    }
    if (!best) return std::nullopt;
    // The revision stays as it is: the renderer counts the sheets it has pasted and adds just the
    // new ones.
    texture.sheets.push_back({&sheet, best->filled, best->top});
    const Vec2 corner{best->filled, best->top};
    best->filled += sheet.width;
    return corner;
  }

  void clear() {
    shelves_.clear();
    texture.sheets.clear();
    // Makes the renderer drop its copy, which still shows the old sheets.
    ++texture.revision;
  }

  Texture texture{.side = page_side};

 private:
  struct Shelf {
    int top;
    int height;
    int filled = 0;
  };
  std::vector<Shelf> shelves_;
};

class PicturePages {
 public:
  TextureArea find(const Texture& sheet, const Rect& uv) {
    if (std::exchange(last_sheet_, &sheet) != &sheet) last_place_ = use(sheet);
    const Place& place = last_place_;
    const Vec2 size{sheet.width, sheet.height};
    // For a sheet 256 wide placed at x = 512, a u of 0.5 becomes (512 + 128) / 2048 = 0.3125.
    const auto on_page = [&](Vec2 point) { return (place.corner + point * size) / static_cast<float>(page_side); };
    return {place.page, {on_page(uv.min), on_page(uv.max)}};
  }

  void trim() {
    if (pages_in_use_ > page_budget && share_shown() < 0.5f) {
      for (Page& page : pages_) page.clear();
      places_.clear();
      pages_in_use_ = 0;
    }
    // Forces the next lookup through `use`, so that the sheet is stamped with the new frame and
    // never keeps a place that was just cleared.
    last_sheet_ = nullptr;
    ++frame_;
  }

 private:
  struct Place {
    const Texture* page = nullptr;
    Vec2 corner{0, 0};
    unsigned last_drawn = 0;
  };

  Place use(const Texture& sheet) {
    Place& place = places_[&sheet];
    if (!place.page) place = add(sheet);
    place.last_drawn = frame_;
    return place;
  }

  Place add(const Texture& sheet) {
    // This ends because an empty page takes any sheet up to `largest_sheet`.
    for (std::size_t i = 0;; ++i) {
      if (i == pages_.size()) pages_.emplace_back();
      pages_in_use_ = std::max(pages_in_use_, i + 1);
      if (const std::optional<Vec2> corner = pages_[i].add(sheet)) return {&pages_[i].texture, *corner};
    }
  }

  float share_shown() const {
    float held = 0, shown = 0;
    // The keys are dereferenced here, so a sheet must outlive its entry.
    for (const auto& [sheet, place] : places_) {
      const auto area = static_cast<float>(sheet->width * sheet->height);
      held += area;
      if (place.last_drawn == frame_) shown += area;
    }
    return shown / held;
  }

  std::deque<Page> pages_;
  std::size_t pages_in_use_ = 0;
  std::unordered_map<const Texture*, Place> places_;
  const Texture* last_sheet_ = nullptr;  ///< The parts of a figure come one after another, from one sheet.
  Place last_place_;
  unsigned frame_ = 0;
};

PicturePages& picture_pages() {
  static PicturePages pages;
  return pages;
}

}  // namespace

TextureArea on_shared_page(const Texture* texture, const Rect& uv) {
  // Pages of glyphs and shared pages have no width, so they pass through unchanged.
  const bool shares = texture && texture->width > 0 && std::max(texture->width, texture->height) <= largest_sheet;
  return shares ? picture_pages().find(*texture, uv) : TextureArea{texture, uv};
}

void trim_picture_pages() { picture_pages().trim(); }

}  // namespace lawn
