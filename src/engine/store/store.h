#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/base/name.h"

namespace lawn {

class StoreFile;

/// The player's persistent keys. They live in memory; `commit` writes all changes to the disk together or not at all.
class Store {
 public:
  using Value = std::variant<std::monostate, int, float, std::string>;

  /// A store with no file.
  Store();
  /// The store kept in that folder. A damaged file is set aside, and a notice says so.
  explicit Store(const std::string& folder);
  Store(const Store&) = delete;
  ~Store();

  /// A key that is absent, or holds another type, reads as the fallback.
  int get_int(Name key, int fallback = 0) const;
  float get_float(Name key, float fallback = 0) const;
  std::string get_string(Name key, std::string_view fallback = {}) const;
  bool has(Name key) const;
  /// Every key that has a value, in no set order.
  std::vector<Name> keys() const;

  void set_int(Name key, int value);
  void set_float(Name key, float value);
  void set_string(Name key, std::string_view value);
  void erase(Name key);
  void erase_all();

  /// Rises with every change, so that a reader can tell whether what it read earlier still holds.
  /// No two stores ever show the same revision.
  std::uint64_t revision() const { return revision_; }

  /// Writes what changed, if anything. After a failure the changes are kept, and it tries again a little later.
  void commit();
  /// The same, but tries now in any case. False if changes remain unwritten.
  bool flush();

  /// What the player should be told about the file, each message once.
  std::vector<std::string> take_notices();

 private:
  struct Entry {
    Value value;
    bool changed = false;
  };

  template <class T>
  const T* find(Name key) const;
  void set(Name key, Value value);
  bool load();
  void report_failure();

  std::unordered_map<Name, Entry> entries_;
  std::vector<Name> changed_;
  std::uint64_t revision_;
  std::unique_ptr<StoreFile> file_;
  std::vector<std::string> notices_;
  int commits_to_skip_ = 0;
  bool failing_ = false;
};

}  // namespace lawn
