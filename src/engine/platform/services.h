#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lawn {

/// A moment on the player's own calendar and clock.
struct DateTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 6;  ///< 0 is Sunday.
};

/// What the game asks of the system around it.
class Services {
 public:
  virtual ~Services() = default;

  virtual DateTime now() const = 0;
  virtual std::string version() const = 0;
  /// A seed that differs from run to run.
  virtual std::uint64_t entropy() = 0;
  /// Opens an http or https address in the system's browser.
  virtual void open_page(const std::string& address) = 0;
  virtual void quit() = 0;
};

/// Services for tests and tools: they answer what they were told to, and only note what they are asked to do.
class ScriptedServices final : public Services {
 public:
  DateTime now() const override { return date; }
  std::string version() const override { return version_text; }
  std::uint64_t entropy() override { return entropy_seed++; }
  void open_page(const std::string& address) override { opened_pages.push_back(address); }
  void quit() override { quit_requested = true; }

  DateTime date;
  std::string version_text = "0.1.0";
  std::uint64_t entropy_seed = 1;
  std::vector<std::string> opened_pages;
  bool quit_requested = false;
};

/// Whether an address is safe to hand to the browser: http or https, with no space or control character.
inline bool is_web_address(std::string_view address) {
  const bool is_one_word = std::ranges::all_of(address, [](unsigned char c) { return c > ' '; });
  return is_one_word && (address.starts_with("https://") || address.starts_with("http://"));
}

}  // namespace lawn
