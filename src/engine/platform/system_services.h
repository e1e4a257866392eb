#pragma once

#include "engine/platform/services.h"

namespace lawn {

/// The services of the machine that the game runs on.
class SystemServices final : public Services {
 public:
  DateTime now() const override;
  std::string version() const override;
  std::uint64_t entropy() override;
  /// Ignores any other kind of address, which the system might take for a file or a program.
  void open_page(const std::string& address) override;
  void quit() override { quit_requested_ = true; }

  bool quit_requested() const { return quit_requested_; }

 private:
  bool quit_requested_ = false;
};

/// The folder in which this user's saves are kept.
std::string user_data_folder();

}  // namespace lawn
