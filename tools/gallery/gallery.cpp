/*
 * Lays out pages of pictures in one draw list: many exhibits at rest, or one rig's animations
 * frame by frame. A page starts with a reset to the height that its rows need. Then draw_cell
 * paints the ground and caption of a cell and returns the room above the caption, fit works out
 * where the picture goes in it, and stand puts an armature there to be posed and drawn. Both
 * public methods return a reference to the same list, so a caller must use one page before asking
 * for the next.
 */
#include "tools/gallery/gallery.h"

#include <fmt/format.h>

#include "engine/render/font.h"
#include "engine/scene/world.h"

namespace lawn {
namespace {

constexpr float page_width = 1600;
constexpr std::size_t sheet_columns = 8;
constexpr std::size_t strip_columns = 10;
// A sheet cell comes to 200 by 270 and a strip cell to 160 by 230, captions included.
const Vec2 sheet_cell{page_width / sheet_columns, 270};
const Vec2 strip_cell{page_width / strip_columns, 230};
constexpr float caption_height = 26;
constexpr float pixels_per_unit = 64;
/// How much of a cell the rest pose may fill; a moving one needs room.
constexpr float still_share = 0.9f;
constexpr float moving_share = 0.8f;

constexpr Color lawns[] = {{0.65f, 0.81f, 0.42f}, {0.59f, 0.77f, 0.37f}};
constexpr Color paper{0.99f, 0.95f, 0.86f};
constexpr Color ink{0.2f, 0.14f, 0.12f};

/// Puts the picture and its origin at the bottom of the cell.
Affine fit(const Exhibit& exhibit, const Rect& cell, float share) {
  // The rig's own scale counts for the measured size only. The returned transform leaves it out
  // and carries just the exhibit's scale.
  const float scale = exhibit.scale * (exhibit.rig ? exhibit.rig->scale : 1);
  const Rect drawn = exhibit.picture.bounds();
  // The bounds are stretched to take in the origin: a picture from (1, 2) to (3, 4) counts as (0,
  // 0) to (3, 4).
  const Rect bounds{glm::min(drawn.min, Vec2{0, 0}) * scale, glm::max(drawn.max, Vec2{0, 0}) * scale};
  // The most pixels per unit that each direction allows. In a sheet cell at rest, 180 by 219.6 are
  // usable, so a picture 4 units wide gets 45 instead of the usual 64. The lower limit of 1 keeps
  // an empty picture from dividing by zero.
  const Vec2 room = cell.size() * share / glm::max(bounds.size(), Vec2{1, 1});
  const float pixels = std::min({pixels_per_unit, room.x, room.y});
  const Vec2 foot{cell.centre().x, cell.min.y + cell.size().y * 0.08f};
  return Affine::from(foot - Vec2{bounds.centre().x, bounds.min.y} * pixels, 0, Vec2{pixels * exhibit.scale});
}

// Rounds up: 9 cells in 8 columns take 2 rows, and no cells take none.
std::size_t rows_for(std::size_t cells, std::size_t columns) { return (cells + columns - 1) / columns; }

/// Every display that the rest pose does not show.
std::vector<std::pair<Name, int>> other_displays(const Rig& rig) {
  std::vector<std::pair<Name, int>> displays;
  for (const Bone& bone : rig.bones) {
    // A visible bone shows display 0 at rest, so only a hidden one has its display 0 listed.
    for (int index = bone.hidden ? 0 : 1; index < std::ssize(bone.displays); ++index) {
      displays.emplace_back(bone.name, index);
    }
  }
  return displays;
}

}  // namespace

Rect Gallery::draw_cell(Vec2 size, std::size_t column, std::size_t row, const std::string& caption) {
  // The page's y grows upwards while rows count downwards, hence the subtraction from the page's
  // height.
  const Vec2 corner{size.x * static_cast<float>(column), page_.screen().y - size.y * static_cast<float>(row + 1)};
  const Rect cell{corner + Vec2{0, caption_height}, corner + size};
  page_.image({}, cell, {}, lawns[(column + row) % 2]);
  const TextLayout text = layout_text(caption, {.size = 17});
  // Squeezes a long caption sideways only: one 400 wide in a 200 cell is drawn at half width. The
  // limit of 1 covers the empty captions of a strip, which have no width to divide by.
  const float shrink = std::min(1.0f, size.x / std::max(text.size.x, 1.0f));
  page_.text(text, {-text.size.x / 2, 0}, Affine::from({cell.centre().x, cell.min.y - 2}, 0, {shrink, 1}), ink);
  return cell;
}

Armature& Gallery::stand(const Exhibit& exhibit, const Rect& cell, float share) {
  const Affine place = fit(exhibit, cell, share);
  Armature& armature = *instantiate<Armature>(model_, place.origin);
  // The transform from fit has no rotation and one scale for both axes, so its x.x is the whole
  // scale.
  armature.object().local_scale = Vec2{place.x.x};
  armature.rig = exhibit.rig;
  return armature;
}

const DrawList& Gallery::contact_sheet(std::span<const Exhibit> exhibits) {
  page_.reset({page_width, sheet_cell.y * static_cast<float>(rows_for(exhibits.size(), sheet_columns))}, paper);
  for (std::size_t i = 0; i < exhibits.size(); ++i) {
    const Exhibit& exhibit = exhibits[i];
    const Rect cell = draw_cell(sheet_cell, i % sheet_columns, i / sheet_columns, exhibit.name);
    if (exhibit.rig) {
      stand(exhibit, cell, still_share).draw(page_);
    } else {
      page_.sprite(exhibit.picture, fit(exhibit, cell, still_share));
    }
  }
  return page_;
}

void Gallery::draw_strip(const Exhibit& exhibit, const Animation& animation, std::size_t row) {
  // A loop's end is its beginning again, so its frames stand at 0, 0.1 and so on to 0.9. Other
  // animations are cut in ninths, so that the last frame shows the final pose.
  const float step = 1.0f / static_cast<float>(animation.loops ? strip_columns : strip_columns - 1);
  std::vector<std::string> captions(strip_columns);
  captions[0] = fmt::format("{} {}s{}", animation.name.view(), animation.duration, animation.loops ? " loop" : "");
  for (const auto& [name, phase] : animation.events) {
    // An event goes to the first frame at or after it: phase 0.25 of a loop lands in column 3.
    // Taking off 0.01 keeps a rounding error from pushing an event that lies right on a frame into
    // the next one. In a loop, 0.95 would give column 10 and is held at 9.
    captions[std::min(static_cast<std::size_t>(std::ceil(phase / step - 0.01f)), strip_columns - 1)] +=
        " " + name.str();
  }
  // All the ground first, as a frame may reach into the next.
  std::vector<Rect> cells;
  for (const std::string& caption : captions) cells.push_back(draw_cell(strip_cell, cells.size(), row, caption));
  for (std::size_t column = 0; column < strip_columns; ++column) {
    Armature& armature = stand(exhibit, cells[column], moving_share);
    armature.play(animation.name);
    // Every frame has its own armature, advanced from the start in one go, so no frame depends on
    // the one before.
    armature.advance(animation.duration * step * static_cast<float>(column));
    armature.draw(page_);
  }
}

const DrawList& Gallery::strips(const Exhibit& exhibit) {
  if (!exhibit.rig) return contact_sheet({&exhibit, 1});
  const std::vector<std::pair<Name, int>> displays = other_displays(*exhibit.rig);
  // The extra cell is for the rest pose, which opens the block after the animations.
  const std::size_t rows = exhibit.rig->animations.size() + rows_for(displays.size() + 1, strip_columns);
  page_.reset({page_width, strip_cell.y * static_cast<float>(rows)}, paper);

  std::size_t row = 0;
  for (const Animation& animation : exhibit.rig->animations) draw_strip(exhibit, animation, row++);
  stand(exhibit, draw_cell(strip_cell, 0, row, exhibit.name), moving_share).draw(page_);
  // Counts from 1 because the rest pose has cell 0 of the block. Display number 10 thus starts the
  // block's second row.
  for (std::size_t i = 1; i <= displays.size(); ++i) {
    const auto [part, index] = displays[i - 1];
    const std::string caption = fmt::format("{}.{}", part.view(), index);
    Armature& armature =
        stand(exhibit, draw_cell(strip_cell, i % strip_columns, row + i / strip_columns, caption), moving_share);
    armature.set_display(part, index);
    armature.draw(page_);
  }
  return page_;
}

}  // namespace lawn
