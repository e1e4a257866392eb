/*
 * Turns sprites, stretched images and text into screen-space quads, grouped into batches for the
 * renderer. Each call combines its transform with the current view and ends in add(), which starts
 * a new batch when the texture or the clip changes. Quads keep the order of the calls, so later
 * ones lie on top. reset() must open every picture, because it lays down the screen as the
 * outermost clip.
 */
#include "engine/render/draw_list.h"

#include <array>
#include <glm/common.hpp>

#include "engine/render/font.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/picture_pages.h"

namespace lawn {
namespace {

// Small text is rasterised at every size and laid on whole pixels. Larger text makes do with fewer sizes.
constexpr int largest_exact_glyph = 48;
constexpr int glyph_size_step = 16;
constexpr int largest_glyph = 256;

// 40.4 pixels give 40, 49 rounds up to 64, and anything above 256 stays at 256. Less than half a
// pixel gives 0, which add_glyphs skips.
int raster_size(float pixels) {
  const int size = static_cast<int>(std::lround(std::min<float>(pixels, largest_glyph)));
  return size <= largest_exact_glyph ? size : (size + glyph_size_step - 1) / glyph_size_step * glyph_size_step;
}

/// A stretch of one axis of an image, with the texture coordinates at its ends.
struct Strip {
  float from, to, uv_from, uv_to;

  float uv_at(float place) const { return uv_from + (uv_to - uv_from) * (place - from) / (to - from); }

  // A strip from 0 to 10 cropped to 5 and 20 keeps 5 to 10 and the second half of its texture. If
  // nothing is left, both ends are 0, which image() takes as a sign to skip it.
  Strip cropped(float low, float high) const {
    low = std::max(low, from);
    high = std::min(high, to);
    return low < high ? Strip{low, high, uv_at(low), uv_at(high)} : Strip{};
  }
};

/// Cuts an axis into rim, middle and rim. The rims are given in the sprite's units, in which it is `natural` long;
/// they shrink if they would not fit.
std::array<Strip, 3> slice(const Strip& whole, float natural, float low_rim, float high_rim, float scale) {
  const float rims = low_rim + high_rim;
  // With no rim the other two strips stay empty, and nothing below divides by zero.
  if (rims <= 0) return {whole};
  // Rims of 4 and 4 at scale 100 would need 800. In an area 400 long the scale drops to 50 and the
  // middle vanishes.
  scale = std::min(scale, (whole.to - whole.from) / rims);
  const float uv_per_unit = (whole.uv_to - whole.uv_from) / natural;
  const Strip middle{whole.from + low_rim * scale, whole.to - high_rim * scale, whole.uv_from + low_rim * uv_per_unit,
                     whole.uv_to - high_rim * uv_per_unit};
  return {Strip{whole.from, middle.from, whole.uv_from, middle.uv_from}, middle,
          Strip{middle.to, whole.to, middle.uv_to, whole.uv_to}};
}

}  // namespace

void DrawList::reset(Vec2 screen, Color background) {
  screen_ = screen;
  background_ = background;
  view_ = {};
  clips_.assign(1, {{0, 0}, screen});
  // Makes the first add() open a batch, so it never looks at the back of an empty list.
  clip_changed_ = true;
  quads_.clear();
  batches_.clear();
  trim_glyph_atlas();
  trim_picture_pages();
}

void DrawList::sprite(Sprite sprite, const Affine& transform, Color tint) {
  if (const SpriteFrame* frame = sprite.frame()) add(frame->texture, frame->bounds, frame->uv, view_ * transform, tint);
}

void DrawList::image(Sprite sprite, const Rect& area, const Affine& transform, Color tint,
                     const ImageOptions& options) {
  static const SpriteFrame flat;
  const SpriteFrame& frame = sprite ? *sprite.frame() : flat;
  const Vec2 natural = frame.bounds.size();
  const auto columns = slice({area.min.x, area.max.x, frame.uv.min.x, frame.uv.max.x}, natural.x, frame.slice.left,
                             frame.slice.right, options.slice_scale);
  // Texture rows count downwards while the area's y points up, so the bottom edge takes the larger
  // texture coordinate.
  const auto rows = slice({area.min.y, area.max.y, frame.uv.max.y, frame.uv.min.y}, natural.y, frame.slice.bottom,
                          frame.slice.top, options.slice_scale);
  // The fill crops after slicing, so a partly filled bar keeps its rim undistorted: 0.25 to 0.75
  // of a width of 200 shows 50 to 150.
  const Rect shown{area.min + options.fill.min * area.size(), area.min + options.fill.max * area.size()};
  const Affine to_screen = view_ * transform;
  for (const Strip& row : rows) {
    for (const Strip& column : columns) {
      const Strip x = column.cropped(shown.min.x, shown.max.x);
      const Strip y = row.cropped(shown.min.y, shown.max.y);
      if (x.from == x.to || y.from == y.to) continue;
      add(frame.texture, {{x.from, y.from}, {x.to, y.to}}, {{x.uv_from, y.uv_to}, {x.uv_to, y.uv_from}}, to_screen,
          tint);
    }
  }
}

void DrawList::text(const TextLayout& layout, Vec2 top_left, const Affine& transform, Color color,
                    const TextOptions& options) {
  const Affine to_screen = view_ * transform * Affine{.origin = top_left};
  // The outline goes down first, under the strokes, and is widened by the weight so that heavier
  // strokes do not cover it. It fades with the text's alpha.
  if (options.outline > 0) {
    add_glyphs(layout, to_screen, options.outline_color * Color{.a = color.a}, options.outline + options.weight);
  }
  if (options.weight > 0) {
    // A whole pixel would clog small characters; a second coat, which firms their soft edges, is enough for them.
    const bool whole_pixel = options.weight * glm::length(to_screen.y) > 0.85f;
    add_glyphs(layout, to_screen, color, whole_pixel ? options.weight : 0);
  }
  add_glyphs(layout, to_screen, color, 0);
}

void DrawList::add_glyphs(const TextLayout& layout, const Affine& to_screen, Color color, float outline) {
  const float size = layout.style.size;
  const float size_on_screen = size * glm::length(to_screen.y);
  GlyphKey key{.pixels = raster_size(size_on_screen), .bold = layout.style.bold};
  if (key.pixels <= 0 || color.a <= 0) return;
  // The text's units per rasterised pixel: size 32 drawn from a 64 pixel glyph gives 0.5. The
  // outline is converted with it, and is at least one pixel so that a thin one does not vanish.
  const float texel = size / static_cast<float>(key.pixels);
  if (outline > 0) key.outline = std::clamp(static_cast<int>(std::lround(outline / texel)), 1, key.pixels);

  const bool upright = to_screen.x.y == 0 && to_screen.y.x == 0 && to_screen.x.x > 0 && to_screen.x.x == to_screen.y.y;
  const bool snapped = upright && key.pixels <= largest_exact_glyph;
  // A snapped glyph is painted pixel for pixel. Others are scaled from their raster size, so text
  // 50 pixels high shrinks its 64 pixel glyphs by 50/64.
  Affine pen = snapped ? Affine{} : Affine{to_screen.x * texel, to_screen.y * texel};
  // Glyphs that start far outside the clip are skipped before they are rasterised. The margin of
  // two sizes spares those that still reach into it.
  const Rect reach{clips_.back().min - 2 * size_on_screen, clips_.back().max + 2 * size_on_screen};
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    pen.origin = to_screen.point(glyph.position);
    if (glyph.code <= U' ' || !reach.contains(pen.origin)) continue;
    if (snapped) pen.origin = glm::round(pen.origin);
    key.code = glyph.code;
    const GlyphImage& image = glyph_image(key);
    if (image.texture) add(image.texture, image.bounds, image.uv, pen, color);
  }
}

void DrawList::push_clip(const Rect& area, const Affine& transform) {
  const Affine to_screen = view_ * transform;
  // The upright box around the transformed area: 100 by 20 turned a quarter becomes 20 by 100.
  const Vec2 extent = glm::abs(to_screen.x * area.size().x) + glm::abs(to_screen.y * area.size().y);
  const Rect box = Rect::around(to_screen.point(area.centre()), extent);
  clips_.push_back({glm::max(box.min, clips_.back().min), glm::min(box.max, clips_.back().max)});
  clip_changed_ = true;
}

void DrawList::pop_clip() {
  clips_.pop_back();
  clip_changed_ = true;
}

void DrawList::add(const Texture* texture, const Rect& area, const Rect& uv, const Affine& to_screen, Color tint) {
  if (tint.a <= 0) return;
  const auto [page, on_page] = on_shared_page(texture, uv);
  // Batches go by the page, so different pictures on one page can share a batch. Quads are not
  // reordered to save batches: pages A, A, B, A make three. An invisible quad returns earlier and
  // leaves the clip flag set for the next one.
  if (clip_changed_ || batches_.back().texture != page) batches_.push_back({page, clips_.back(), 0});
  clip_changed_ = false;
  ++batches_.back().quads;
  quads_.push_back(
      {to_screen.point(area.min), to_screen.x * area.size().x, to_screen.y * area.size().y, on_page, tint});
}

}  // namespace lawn
