// Loads all content and reports each fault as "file:line: what".

#include <CLI/CLI.hpp>

#include "engine/base/format.h"
#include "engine/content/content.h"

int main(int argc, char** argv) {
  std::string folder = lawn::share_folder() + "/content";
  CLI::App app("Checks Lawnline's content.");
  app.add_option("CONTENT_DIR", folder, "The content folder")->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  lawn::Content content(folder);
  content.check_all();
  for (const lawn::Name name : content.unused_classes()) fmt::print(stderr, "warning: no content uses {}\n", name);

  fmt::print("{} templates, {} scenes, {} faults\n", content.names("template").size(), content.names("scene").size(),
             content.faults().size());
  return content.faults().empty() ? 0 : 1;
}
