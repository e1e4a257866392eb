#pragma once

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/store/store.h"

struct sqlite3;

namespace lawn {

/// The SQLite database behind a store.
class StoreFile {
 public:
  using Rows = std::vector<std::pair<Name, Store::Value>>;
  enum class Outcome { done, damaged, unavailable };

  explicit StoreFile(const std::string& folder);

  /// Whether what it holds has been read. Until then nothing may be written over it.
  bool loaded() const { return loaded_; }
  Outcome load(Rows& rows);
  /// One transaction. A row with no value is deleted.
  bool write(const Rows& rows);
  /// Renames the file so that a new one can take its place, and gives the new name; empty if it cannot.
  std::string set_aside();

 private:
  int open(const std::string& address, int flags);
  int open_for_writing();
  int read_rows(Rows& rows);
  int write_rows(const Rows& rows);
  int execute(const char* sql);
  void abandon();

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  bool loaded_ = false;
};

}  // namespace lawn
