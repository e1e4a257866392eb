#include "sheets.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "element.h"

namespace lawn {
namespace {

/// Sprites start on multiples of this and stand this far apart, so that three mip levels keep them separate.
constexpr int gap = 8;
constexpr int sheet_limit = 1024;
/// The longest side that every device can take as a texture, less the margins. Longer sprites are painted coarser.
constexpr double sprite_limit = 4096 - 4 * gap;
constexpr RsvgRectangle viewport{0, 0, 1000, 1000};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Painting {
  const SpriteJob* job;
  Surface surface;
  PixelRect crop{};       ///< what is kept of the surface
  RsvgRectangle frame{};  ///< the same, in SVG units
  int x = 0, y = 0;       ///< its place on the sheet
};

int padded(int length) { return (length + 2 * gap - 1) / gap * gap; }

Surface make_surface(int width, int height) {
  return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

/// Cairo's premultiplied pixels, as the straight RGBA rows of a PNG.
std::vector<png_byte> straight_rgba(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<png_byte> rows(std::size_t{4} * width * height);
  png_byte* out = rows.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, out += 4) {
      std::uint32_t pixel;
      std::memcpy(&pixel, data + std::ptrdiff_t{y} * stride + std::ptrdiff_t{4} * x, sizeof pixel);
      const std::uint32_t alpha = pixel >> 24;
      if (alpha == 0) continue;
      for (int channel = 0; channel < 3; ++channel) {
        const std::uint32_t value = (pixel >> (16 - 8 * channel)) & 0xff;
        out[channel] = static_cast<png_byte>((value * 255 + alpha / 2) / alpha);
      }
      out[3] = static_cast<png_byte>(alpha);
    }
  }
  return rows;
}

/// Kept apart so that libpng's long jump on a fault passes no destructor.
bool write_rows(std::FILE* file, int width, int height, png_byte** rows) {
  png_struct* png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_info* info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 9);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

/// Flat colours and hard edges repeat whole pixels, which the compressor finds best when the rows are left unfiltered.
/// The files come out smaller than with libpng's adaptive filters, and decode two to three times as fast.
bool write_png(cairo_surface_t* surface, const std::string& file) {
  std::vector<png_byte> pixels = straight_rgba(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  std::vector<png_byte*> rows;
  for (int y = 0; y < height; ++y) rows.push_back(pixels.data() + std::ptrdiff_t{4} * width * y);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  const bool written = write_rows(out, width, height, rows.data());
  return std::fclose(out) == 0 && written;
}

Svg parse(const SpriteJob& job, std::string_view root_attributes = {}) {
  constexpr std::string_view root = "<svg";
  std::string text = job.svg;
  text.insert(text.find(root) + root.size(), root_attributes);
  Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr),
          g_object_unref);
  if (!svg) throw DrawingFault(job.where, "is not valid SVG");
  return svg;
}

/// The authored box, or else a box that surely holds all the ink.
RsvgRectangle measure(const SpriteJob& job) {
  if (!job.box.empty()) return {job.box[0], job.box[1], job.box[2], job.box[3]};
  constexpr double slack = 2;
  RsvgRectangle ink{};
  rsvg_handle_get_geometry_for_layer(parse(job).get(), nullptr, &viewport, &ink, nullptr, nullptr);
  return {ink.x - slack, ink.y - slack, ink.width + 2 * slack, ink.height + 2 * slack};
}

PixelRect inked_pixels(cairo_surface_t* surface) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const auto* pixel = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (*pixel++ == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

Painting paint(const SpriteJob& job) {
  const RsvgRectangle box = measure(job);
  if (box.width <= 0 || box.height <= 0 || job.resolution <= 0) throw DrawingFault(job.where, "has no size");
  const double resolution = std::min(job.resolution, sprite_limit / std::max(box.width, box.height));
  const int width = static_cast<int>(std::ceil(box.width * resolution));
  const int height = static_cast<int>(std::ceil(box.height * resolution));
  const double unit_x = box.width / width, unit_y = box.height / height;

  Painting painting{.job = &job, .surface = make_surface(width, height)};
  const Pen pen(cairo_create(painting.surface.get()), cairo_destroy);
  // A view box, and not the pen's transform, since whatever has an opacity is cut off at the viewport.
  const Svg svg = parse(
      job, fmt::format(R"( viewBox="{} {} {} {}" preserveAspectRatio="none")", box.x, box.y, box.width, box.height));
  const RsvgRectangle whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(svg.get(), pen.get(), &whole, nullptr)) {
    throw DrawingFault(job.where, "cannot be painted");
  }
  cairo_surface_flush(painting.surface.get());
  const PixelRect crop = job.box.empty() ? inked_pixels(painting.surface.get()) : PixelRect{0, 0, width, height};
  painting.crop = crop;
  painting.frame = {box.x + crop.x * unit_x, box.y + crop.y * unit_y, crop.width * unit_x, crop.height * unit_y};
  return painting;
}

/// Sprites on shelves, tallest first.
class Sheet {
 public:
  explicit Sheet(int shelf_length) : shelf_length_(shelf_length) {}

  /// False if there is no room; the first always fits.
  bool add(Painting& painting) {
    const int width = padded(painting.crop.width), height = padded(painting.crop.height);
    const bool new_shelf = x_ + width > shelf_length_;
    const int x = new_shelf ? gap : x_, y = new_shelf ? height_ : y_;
    if (!paintings_.empty() && std::max({x + width, y + height, width_}) > sheet_limit) return false;
    painting.x = x;
    painting.y = y_ = y;
    x_ = x + width;
    width_ = std::max(width_, x_);
    height_ = std::max(height_, y + height);
    paintings_.push_back(&painting);
    return true;
  }

  std::string save(const std::filesystem::path& file) const {
    const Surface surface = make_surface(width_, height_);
    const Pen pen(cairo_create(surface.get()), cairo_destroy);
    std::string index = fmt::format("sheet {} {} {}\n", file.filename().string(), width_, height_);
    for (const Painting* painting : paintings_) {
      const auto& [job, source, crop, frame, x, y] = *painting;
      // A boxed sprite runs on into the gap, so that it has no soft edge when stretched or tiled.
      const int bleed = job->box.empty() ? 0 : gap / 2;
      cairo_set_source_surface(pen.get(), source.get(), x - crop.x, y - crop.y);
      cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
      cairo_rectangle(pen.get(), x - bleed, y - bleed, crop.width + 2 * bleed, crop.height + 2 * bleed);
      cairo_fill(pen.get());
      index += fmt::format("sprite {} {} {} {} {} {:.3f} {:.3f} {:.3f} {:.3f}\n", job->id, x, y, crop.width,
                           crop.height, frame.x, frame.y, frame.width, frame.height);
    }
    if (!write_png(surface.get(), file.string())) {
      throw DrawingFault(file.string(), "cannot be written");
    }
    return index;
  }

 private:
  int shelf_length_;
  int x_ = gap, y_ = gap, width_ = gap, height_ = gap;
  std::vector<const Painting*> paintings_;
};

}  // namespace

std::string bake_sheets(const std::vector<SpriteJob>& jobs, const std::filesystem::path& folder,
                        const std::string& stem) {
  std::vector<Painting> paintings;
  double area = 0;
  for (const SpriteJob& job : jobs) {
    const PixelRect& crop = paintings.emplace_back(paint(job)).crop;
    if (!job.own_sheet) area += padded(crop.width) * padded(crop.height);
  }
  std::ranges::stable_sort(paintings, std::greater{},
                           [](const Painting& p) { return std::pair(!p.job->own_sheet, p.crop.height); });

  const int shelf_length = std::min(sheet_limit, static_cast<int>(1.4 * std::sqrt(area)));  // wider than tall
  std::vector<Sheet> sheets;
  for (Painting& painting : paintings) {
    if (sheets.empty() || painting.job->own_sheet || !sheets.back().add(painting)) {
      sheets.emplace_back(shelf_length).add(painting);
    }
  }
  std::string index;
  for (size_t i = 0; i < sheets.size(); ++i) index += sheets[i].save(folder / fmt::format("{}.{}.png", stem, i));
  return index;
}

}  // namespace lawn
