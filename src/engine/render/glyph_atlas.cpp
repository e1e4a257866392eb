/*
 * Rasterises characters with SDL_ttf, packs them into square coverage pages and caches where each
 * one landed. A lookup that misses sets up the shared face, draws the glyph, crops it to its ink,
 * reserves a place on the current page and copies the coverage there. It then raises the page's
 * revision, which makes the renderer upload that page again. Trimming forgets the cached glyphs
 * but keeps the pages for reuse.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>

#include "engine/render/texture.h"
#include "engine/render/typeface.h"

namespace lawn {
namespace {

constexpr int page_side = 1024;
constexpr int gap = 2;  // Keeps filtering from picking up a neighbour.
constexpr std::size_t page_budget = 8;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

std::uint8_t coverage_at(const SDL_Surface& surface, int x, int y) {
  return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

// Without ink, `low` stays at the surface's size and `high` at -1, so the width comes out as
// -surface.w, which `rasterise` takes as blank.
SDL_Rect inked_area(const SDL_Surface& surface) {
  SDL_Point low{surface.w, surface.h};
  SDL_Point high{-1, -1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (coverage_at(surface, x, y) == 0) continue;
      low = {std::min(low.x, x), std::min(low.y, y)};
      high = {std::max(high.x, x), std::max(high.y, y)};
    }
  }
  return {low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

/// Glyphs packed in shelves, on as many pages as they need.
class GlyphAtlas {
 public:
  const GlyphImage& image(const GlyphKey& key) {
    const auto [entry, is_new] = images_.try_emplace(key);
    // Blank results are cached too. Map nodes do not move, so a returned reference holds until
    // `trim` clears the map.
    if (is_new) entry->second = rasterise(key);
    return entry->second;
  }

  void trim() {
    if (pages_in_use_ <= page_budget) return;
    images_.clear();
    pages_in_use_ = 0;
  }

 private:
  TTF_Font* face_for(const GlyphKey& key) {
    Typeface& face = faces_[key.bold];
    if (!face) face = open_typeface(key.bold, key.pixels);
    // One face serves every size of its weight, and `rasterise` leaves its outline at 0, so both
    // are set each time.
    TTF_SetFontSize(face.get(), key.pixels);
    TTF_SetFontOutline(face.get(), key.outline);
    return face.get();
  }

  GlyphImage rasterise(const GlyphKey& key) {
    TTF_Font* face = face_for(key);
    // The palette indices of a shaded glyph are its coverage.
    const Surface surface(TTF_RenderGlyph32_Shaded(face, key.code, {255, 255, 255, 255}, {0, 0, 0, 255}),
                          SDL_FreeSurface);
    if (!surface) return {};
    const SDL_Rect ink = inked_area(*surface);
    if (ink.w <= 0) return {};

    const SDL_Point place = reserve(ink.w, ink.h);
    Texture& page = pages_[pages_in_use_ - 1];
    for (int y = 0; y < ink.h; ++y) {
      for (int x = 0; x < ink.w; ++x) {
        page.coverage[(place.y + y) * page_side + place.x + x] = coverage_at(*surface, ink.x + x, ink.y + y);
      }
    }
    ++page.revision;

    // The surface is one line of text, grown by the outline and by whatever of the glyph sticks out of a line.
    int left = 0;
    int top = 0;
    // The metrics are taken without the outline, which is then added by hand. With an ascent of
    // 30, a glyph top of 25, an outline of 2 and ink from row 10 on, `top` is 30 + 2 - 10 = 22.
    TTF_SetFontOutline(face, 0);
    TTF_GlyphMetrics32(face, key.code, &left, nullptr, nullptr, &top, nullptr);
    left = std::min(left, 0) - key.outline + ink.x;
    top = std::max(top, TTF_FontAscent(face)) + key.outline - ink.y;

    const Vec2 rim(1, 1);  // Blank, so that a scaled glyph fades out at its edges.
    const Vec2 size(ink.w, ink.h);
    const Vec2 corner(left, top - ink.h);
    const Vec2 texel(place.x, place.y);
    constexpr float to_uv = 1.0f / page_side;
    return {&page, {corner - rim, corner + size + rim}, {(texel - rim) * to_uv, (texel + size + rim) * to_uv}};
  }

  SDL_Point reserve(int width, int height) {
    if (pen_.x + width + gap > page_side) pen_ = {gap, shelf_end_};
    // After a trim the pen is stale, but with no page in use `open_page` resets it.
    if (pages_in_use_ == 0 || pen_.y + height + gap > page_side) open_page();
    const SDL_Point place = pen_;
    pen_.x += width + gap;
    shelf_end_ = std::max(shelf_end_, place.y + height + gap);
    return place;
  }

  void open_page() {
    // Growing a deque at its end leaves the other pages at their addresses, by which cached images
    // and the renderer know them.
    if (pages_in_use_ == pages_.size()) pages_.emplace_back().side = page_side;
    pages_[pages_in_use_++].coverage.assign(std::size_t{page_side} * page_side, 0);
    pen_ = {gap, gap};
    shelf_end_ = gap;
  }

  std::array<Typeface, 2> faces_{Typeface(nullptr, TTF_CloseFont), Typeface(nullptr, TTF_CloseFont)};
  std::map<GlyphKey, GlyphImage> images_;
  std::deque<Texture> pages_;
  std::size_t pages_in_use_ = 0;
  SDL_Point pen_{};
  int shelf_end_ = 0;
};

GlyphAtlas& glyph_atlas() {
  static GlyphAtlas atlas;
  return atlas;
}

}  // namespace

const GlyphImage& glyph_image(const GlyphKey& key) { return glyph_atlas().image(key); }

void trim_glyph_atlas() { glyph_atlas().trim(); }

}  // namespace lawn
