// Loads all content and reports each fault as "file:line: what".

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/base/format.h"
#include "engine/content/asset_folders.h"
#include "engine/content/content.h"

namespace lawn {
namespace {

namespace fs = std::filesystem;

/// The drawings of another content folder, baked for as long as the check takes.
class TemporaryArt {
 public:
  TemporaryArt() {
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot make the folder " + folder_);
  }
  TemporaryArt(const TemporaryArt&) = delete;
  ~TemporaryArt() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  /// Takes the place of the shipped art. False if a drawing has a fault, which the baker then has reported.
  bool bake(std::string content_folder) {
    // With the build's indexes at hand, the baker skips the drawings that are the same.
    for (const auto& file : fs::directory_iterator(asset_folders().baked_art)) {
      if (file.path().extension() == ".sprites") fs::copy(file.path(), folder_);
    }
    asset_folders().baked_art = folder_;

    std::string baker = share_folder() + "/../../bin/lawnline-bake";
    char* const arguments[] = {baker.data(), content_folder.data(), folder_.data(), nullptr};
    pid_t process = 0;
    if (posix_spawn(&process, baker.c_str(), nullptr, nullptr, arguments, environ) != 0) {
      throw std::runtime_error("cannot run " + baker);
    }
    int status = 0;
    return waitpid(process, &status, 0) == process && status == 0;
  }

 private:
  std::string folder_ = fs::temp_directory_path() / "lawnline-check-XXXXXX";
};

bool holds_files(const std::string& folder, std::string_view extension) {
  return std::ranges::any_of(fs::recursive_directory_iterator(folder),
                             [extension](const auto& file) { return file.path().extension() == extension; });
}

/// A folder with no drawings or no sounds at all is held against the shipped ones.
bool check(const std::string& folder) {
  if (holds_files(folder, ".ogg")) asset_folders().sound = folder + "/sound";
  std::optional<TemporaryArt> art;
  const bool has_own_art = !fs::equivalent(folder, share_folder() + "/content") && holds_files(folder, ".svg");
  const bool art_is_sound = !has_own_art || art.emplace().bake(folder);

  Content content(folder);
  content.check_all();
  content.check_classes_are_used();

  fmt::print("{} templates, {} scenes, {} faults{}\n", content.names("template").size(), content.names("scene").size(),
             content.faults().size(), art_is_sound ? "" : " besides those of the drawings");
  return art_is_sound && content.faults().empty();
}

}  // namespace
}  // namespace lawn

int main(int argc, char** argv) try {
  std::string folder = lawn::share_folder() + "/content";
  CLI::App app("Checks Lawnline's content.");
  app.add_option("CONTENT_DIR", folder, "The content folder")->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);
  return lawn::check(folder) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "lawnline-check: {}\n", error.what());
  return 1;
}
