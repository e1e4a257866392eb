#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace lawn {

/// A new empty folder, removed with all it holds when the test ends.
class TempFolder {
 public:
  TempFolder() : path_(std::filesystem::temp_directory_path() / "lawnline-XXXXXX") {
    if (!mkdtemp(path_.data())) std::abort();
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(path_); }

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace lawn
