// lawnline-bake CONTENT_DIR BAKED_DIR
//
// Turns every SVG into PNG sheets and an index, STEM.sprites, which engine/render/atlas.cpp reads:
//   source HASH                                   of all that went in, so that unchanged drawings are skipped
//   part ID CARRIER HIDDEN [PIVOT_X PIVOT_Y]      in drawing order; "-" for no carrier
//   slice ID LEFT TOP RIGHT BOTTOM
//   sheet FILE WIDTH HEIGHT
//   sprite ID X Y W H  LEFT TOP WIDTH HEIGHT      its pixels on the last sheet; its frame in SVG units
// The sprite "-" is the whole picture, and "ID!" is a part without the parts nested in it.

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include "drawing.h"
#include "sheets.h"

namespace lawn {
namespace {

namespace fs = std::filesystem;

constexpr double default_resolution = 2.75;  // 110 pixels a world unit
/// Raise it when the same drawing is to bake differently.
constexpr int format_version = 3;

struct Job {
  std::string stem{};
  std::string header{};
  std::vector<SpriteJob> sprites{};
};

SpriteJob plan_sprite(Drawings& drawings, const Drawing& drawing, const std::string& id, const Element& source,
                      Element shapes) {
  const std::vector<double> resolution = (source.has("data-res") ? source : drawing.root).numbers("data-res", 1);
  return {.id = id,
          .svg = drawings.document(drawing, std::move(shapes)),
          .where = source.where,
          .resolution = resolution.empty() ? default_resolution : resolution[0],
          .box = source.numbers("data-box", 4),
          .own_sheet = &source == &drawing.root};
}

std::string describe_slice(const std::string& id, const Element& element) {
  if (!element.has("data-slice")) return "";
  const bool even = element.get("data-slice").find_first_of(" ,") == std::string::npos;
  std::vector<double> edges = element.numbers("data-slice", even ? 1 : 4);
  edges.resize(4, double{edges[0]});
  return fmt::format("slice {} {}\n", id, fmt::join(edges, " "));
}

std::string fingerprint(const Job& job) {
  std::string all = fmt::format("{}{}", format_version, job.header);
  for (const SpriteJob& sprite : job.sprites) {
    all += fmt::format("{} {} {} {}", sprite.id, sprite.resolution, fmt::join(sprite.box, " "), sprite.svg);
  }
  return fmt::format("source {:x}\n", std::hash<std::string>{}(all));
}

Job plan(Drawings& drawings, const std::string& stem) {
  const Drawing& drawing = drawings.get(stem, stem);
  Job job{.stem = stem, .header = describe_slice("-", drawing.root)};
  job.sprites.push_back(plan_sprite(drawings, drawing, "-", drawing.root, portrait_of(drawing)));
  for (const Part& part : parts_of(drawing)) {
    const Element& source = *part.element;
    job.header += fmt::format("part {} {} {:d} {}\n", part.id(), part.carrier().empty() ? "-" : part.carrier(),
                              source.has("data-hidden"), fmt::join(source.numbers("data-pivot", 2), " "));
    job.header += describe_slice(part.id(), source);
    job.sprites.push_back(plan_sprite(drawings, drawing, part.id(), source, part.whole()));
    if (part.has_nested_parts()) {
      job.sprites.push_back(plan_sprite(drawings, drawing, part.id() + "!", source, part.bare()));
    }
  }
  job.header = fingerprint(job) + job.header;
  return job;
}

fs::path index_file(const fs::path& folder, const Job& job) { return folder / (job.stem + ".sprites"); }

bool is_baked(const Job& job, const fs::path& folder) {
  std::ifstream index(index_file(folder, job));
  std::string first_line;
  return std::getline(index, first_line) && job.header.starts_with(first_line + "\n");
}

/// The index appears last and at once, so an interrupted bake is done again.
void bake(const Job& job, const fs::path& folder) {
  const fs::path index = index_file(folder, job);
  const fs::path draft = folder / (job.stem + ".draft");
  const std::string text = job.header + bake_sheets(job.sprites, folder, job.stem);
  if (!(std::ofstream(draft) << text << std::flush)) throw DrawingFault(draft.string(), "cannot be written");
  fs::rename(draft, index);
}

void remove_all_but(const std::set<std::string>& stems, const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    const bool ours = name.ends_with(".sprites") || name.ends_with(".png");
    if (ours && !stems.contains(name.substr(0, name.find('.')))) fs::remove(entry);
  }
}

/// Runs `work`; a fault is printed and counted, and does not stop the other drawings.
template <class Work>
void attempt(std::atomic<int>& faults, const Work& work) {
  try {
    work();
  } catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    ++faults;
  }
}

void bake_all(const fs::path& content, const fs::path& folder, std::atomic<int>& faults) {
  Drawings drawings(content);
  std::vector<Job> jobs;
  std::set<std::string> unchanged;
  for (const std::string& stem : drawings.stems()) {
    attempt(faults, [&] {
      Job job = plan(drawings, stem);
      if (is_baked(job, folder)) {
        unchanged.insert(stem);
      } else {
        jobs.push_back(std::move(job));
      }
    });
  }
  fs::create_directories(folder);
  remove_all_but(unchanged, folder);

  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t i = next++; i < jobs.size(); i = next++) attempt(faults, [&] { bake(jobs[i], folder); });
    });
  }
}

}  // namespace
}  // namespace lawn

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: lawnline-bake CONTENT_DIR BAKED_DIR\n");
    return 2;
  }
  std::atomic<int> faults = 0;
  lawn::attempt(faults, [&] { lawn::bake_all(argv[1], argv[2], faults); });
  return faults == 0 ? 0 : 1;
}
