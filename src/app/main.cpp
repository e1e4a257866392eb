/*
 * Reads the command line, opens the game with the shipped content and ticks it until it asks to
 * stop; exceptions end in a message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/content/content.h"
#include "engine/platform/application.h"

int main(int argc, char** argv) try {
  lawn::LaunchOptions options;
  std::string size = "1280x720";
  CLI::App command("Lawnline, a lane-defence game");
  command.add_option("--data-dir", options.data_folder, "Keep the saves in this folder")->type_name("DIR");
  command.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
  // The macro itself returns from main on a help request or a bad option.
  CLI11_PARSE(command, argc, argv);
  options.size = lawn::parse_screen_size(size);

  lawn::Application application(lawn::Content::shipped(), options);
  while (application.tick()) {
  }
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "lawnline: %s\n", error.what());
  return 1;
}
