#pragma once

#include <span>
#include <vector>

#include "engine/render/sprite.h"

namespace lawn {

struct TextLayout;

struct ImageOptions {
  /// How many of the area's units one world unit of the sprite's sliced rim takes. The default suits a canvas.
  float slice_scale = Sprite::art_units_per_world_unit;
  /// The part that shows, in fractions of the area from its bottom left.
  Rect fill{{0, 0}, {1, 1}};
};

struct TextOptions {
  float outline = 0;  ///< In the text's own units.
  Color outline_color{0.2f, 0.14f, 0.12f, 1};
  float weight = 0;  ///< Added to each side of every stroke.
};

/// One frame's picture as textured quads, back to front. Building it needs no graphics device.
/// y points up. A tint multiplies, and is clamped only at the pixel.
class DrawList {
 public:
  /// A parallelogram in screen pixels.
  struct Quad {
    Vec2 corner;  ///< Where the picture's bottom left lies.
    Vec2 across;
    Vec2 up;
    Rect uv;
    Color tint;
  };

  /// A run of quads that can be painted in one go.
  struct Batch {
    const Texture* texture;  ///< Null for flat colour.
    Rect clip;
    int quads;
  };

  /// Starts an empty picture of that many pixels, with a view in which a unit is a pixel.
  void reset(Vec2 screen, Color background);
  /// Sets how what follows maps to pixels.
  void set_view(const Affine& view) { view_ = view; }

  /// A sprite at its own size, around its anchor. An unset one draws nothing.
  void sprite(Sprite sprite, const Affine& transform, Color tint = {});
  /// A sprite stretched over an area, keeping its sliced rim. An unset one draws flat colour.
  void image(Sprite sprite, const Rect& area, const Affine& transform, Color tint = {},
             const ImageOptions& options = {});
  void text(const TextLayout& layout, Vec2 top_left, const Affine& transform, Color color = {},
            const TextOptions& options = {});

  /// Until the matching `pop_clip`, nothing shows outside the upright box around this area. Clips nest.
  void push_clip(const Rect& area, const Affine& transform);
  void pop_clip();

  Vec2 screen() const { return screen_; }
  Color background() const { return background_; }
  std::span<const Quad> quads() const { return quads_; }
  std::span<const Batch> batches() const { return batches_; }

 private:
  void add(const Texture* texture, const Rect& area, const Rect& uv, const Affine& to_screen, Color tint);
  void add_glyphs(const TextLayout& layout, const Affine& to_screen, Color color, float outline);

  Vec2 screen_{0, 0};
  Color background_;
  Affine view_;
  std::vector<Rect> clips_{Rect{}};
  bool clip_changed_ = true;
  std::vector<Quad> quads_;
  std::vector<Batch> batches_;
};

}  // namespace lawn
