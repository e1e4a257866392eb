/*
 * Answers the game's requests to the machine through the C library and SDL: local time, random
 * bits, the browser and a folder for saves.
 */
#include "engine/platform/system_services.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <random>

#include "engine/base/text.h"

namespace lawn {

DateTime SystemServices::now() const {
  const std::time_t moment = std::time(nullptr);
  std::tm local{};
  localtime_r(&moment, &local);
  // C counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2. The weekday
  // stays as C gives it, with Sunday as 0.
  return {.year = local.tm_year + 1900,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .hour = local.tm_hour,
          .minute = local.tm_min,
          .second = local.tm_sec,
          .weekday = local.tm_wday};
}

std::string SystemServices::version() const { return LAWNLINE_VERSION; }

std::uint64_t SystemServices::entropy() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

void SystemServices::open_page(const std::string& address) {
  // The check comes first, so that a refused address never reaches SDL. A refusal and a failure
  // end in the same log line.
  if (!is_web_address(address) || SDL_OpenURL(address.c_str()) != 0) log_line("cannot open the page " + address);
}

std::string user_data_folder() {
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath(nullptr, "lawnline"), SDL_free);
  if (folder) return folder.get();
  // It could not be made. The store will tell the player so, and keep trying.
  const char* home = SDL_getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/lawnline";
}

}  // namespace lawn
