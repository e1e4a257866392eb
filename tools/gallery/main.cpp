/*
 * Command-line tool that writes pages of the shipped content's pictures as PNG files. The
 * arguments decide what is gathered into exhibits: the rigs of matching files, all templates with
 * the unit prefix, or the names given. The gallery then lays them out as numbered sheets, or as
 * one page of strips for each name, and save writes each page before the next is composed. The
 * exit status is 1 after an exception, and also if the content has faults, even though the
 * pictures are written then.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/content/content.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/services.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "tools/gallery/gallery.h"

namespace lawn {
namespace {

constexpr std::string_view unit_prefix = "Obj_";

struct Options {
  std::filesystem::path folder;
  std::vector<std::string> names;
  std::string from;
  bool sheet = false;
};

// The exhibit points at the rig, so the content that owns it must outlive the exhibit. The
// portrait serves to measure the rig and to tell that there is something to show.
Exhibit rig_exhibit(const std::string& name, const Rig& rig) {
  return {.name = name, .rig = &rig, .picture = rig.portrait};
}

/// A template, a rig or a sprite. Its picture is unset if the name is none of these, or shows nothing.
Exhibit find_exhibit(Content& content, const std::string& name) {
  // A template hides a rig of the same name, and a rig hides a sprite.
  if (const Object* root = content.find_template(Name(name)).root()) {
    if (const auto* armature = root->get_below<Armature>(); armature && armature->rig) {
      Exhibit exhibit = rig_exhibit(name, *armature->rig);
      // The length of the transformed y axis is the scale, whatever the rotation or mirroring.
      exhibit.scale = glm::length(armature->object().transform().y);
      return exhibit;
    }
    // Also reached by a template whose armature has no rig.
    const auto* renderer = root->get_below<SpriteRenderer>();
    return {.name = name, .picture = renderer ? renderer->sprite : Sprite()};
  }
  const Rig* rig = find_rig(content, Name(name));
  return rig ? rig_exhibit(name, *rig) : Exhibit{.name = name, .picture = Sprite::find(name)};
}

std::vector<Exhibit> named_exhibits(Content& content, const std::vector<std::string>& names) {
  std::vector<Exhibit> exhibits;
  for (const std::string& name : names) {
    exhibits.push_back(find_exhibit(content, name));
    // Thrown before run has saved a page, so one wrong name means no pictures at all.
    if (!exhibits.back().picture) throw std::runtime_error("no template, rig or sprite to show for \"" + name + "\"");
  }
  return exhibits;
}

std::vector<Exhibit> all_units(Content& content) {
  std::vector<Exhibit> exhibits;
  for (const Name path : content.names("template")) {
    if (!path.view().starts_with(unit_prefix)) continue;
    // Unlike named_exhibits, this does not insist on a picture, so a unit that shows nothing does
    // not stop the run.
    exhibits.push_back(find_exhibit(content, path.str()));
    // The prefix is cut only after the lookup, which needs the full name.
    exhibits.back().name.erase(0, unit_prefix.size());
  }
  return exhibits;
}

/// The rigs written in files whose path holds that text.
std::vector<Exhibit> rigs_from(Content& content, std::string_view path) {
  std::vector<Exhibit> exhibits;
  for (const Name name : content.names("rig")) {
    const Rig* rig = find_rig(content, name);
    // Plain text that may match anywhere in the path, folders included.
    if (rig && std::string_view(content.entry("rig", name)->source.file).find(path) != std::string_view::npos) {
      exhibits.push_back(rig_exhibit(name.str(), *rig));
    }
  }
  return exhibits;
}

void save(const DrawList& page, const std::filesystem::path& folder, const std::string& name) {
  const std::string file = folder / (name + ".png");
  // The picture is taken at once, as the page is the gallery's own list and the next call composes
  // over it.
  take_screenshot(page).save(file);
  fmt::print("{}\n", file);
}

void save_sheets(Gallery& gallery, std::span<const Exhibit> exhibits, const std::filesystem::path& folder,
                 std::string_view title) {
  // 100 exhibits give pages of 40, 40 and 20, numbered from 1. An empty list writes nothing.
  for (int number = 1; !exhibits.empty(); ++number) {
    const std::size_t count = std::min(exhibits.size(), Gallery::exhibits_a_sheet);
    save(gallery.contact_sheet(exhibits.first(count)), folder, fmt::format("{}_{}", title, number));
    exhibits = exhibits.subspan(count);
  }
}

int run(const Options& options) {
  Content& content = Content::shipped();
  // Adds a template that holds nothing but an armature. This must come before the lookup for the
  // gallery below.
  content.add_text("gallery.yaml", "gallery_model: {Armature: {}}");
  Store store;
  ScriptedServices services;
  // Not named again, but it must stand while the gallery instantiates its armatures.
  const World world(content, store, services, 0);
  Gallery gallery(content.find_template("gallery_model"));
  std::filesystem::create_directories(options.folder);

  const std::vector<Exhibit> named = named_exhibits(content, options.names);
  // Tested before the empty list of names, because `--from` excludes names and would otherwise end
  // up painting all the units.
  if (!options.from.empty()) {
    save_sheets(gallery, rigs_from(content, options.from), options.folder, "sheet");
  } else if (named.empty()) {
    save_sheets(gallery, all_units(content), options.folder, "units");
  } else if (options.sheet) {
    save_sheets(gallery, named, options.folder, "sheet");
  } else {
    for (const Exhibit& exhibit : named) save(gallery.strips(exhibit), options.folder, exhibit.name);
  }
  return content.faults().empty() ? 0 : 1;
}

}  // namespace
}  // namespace lawn

int main(int argc, char** argv) {
  lawn::Options options;
  CLI::App app("Paints every unit with its name, or a strip of each animation of those given, as PNG files.");
  app.add_option("DIR", options.folder, "Where the pictures go")->required();
  CLI::Option* names = app.add_option("TEMPLATE", options.names, "Templates, rigs or sprites");
  app.add_flag("--sheet", options.sheet, "Put those given side by side, at rest")->needs(names);
  app.add_option("--from", options.from, "Put side by side the rigs of the files whose path holds this text")
      ->excludes(names);
  // Returns from main by itself after a help request or wrong arguments, so run sees only options
  // that fit together.
  CLI11_PARSE(app, argc, argv);
  try {
    return lawn::run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
