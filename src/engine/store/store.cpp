/*
 * Keeps typed values in memory and carries the changed ones to a file. The setters and `erase` go
 * through `set`, which queues a changed key once; `flush` turns the queue into rows for a single
 * write and empties it only when that succeeds. A failed load or write starts a countdown that
 * `commit` works off before it tries again. A store with no file queues nothing, so its flushes
 * succeed at once.
 */
#include "engine/store/store.h"

#include <cmath>
#include <exception>

#include "engine/base/format.h"
#include "engine/store/store_file.h"

namespace lawn {
namespace {

/// Two seconds of frames.
constexpr int commits_between_retries = 120;

std::uint64_t next_revision() {
  static std::uint64_t last = 0;
  return ++last;
}

// NaN does not equal itself, so a plain comparison would count rewriting NaN as a change and queue
// a needless write.
bool same(const Store::Value& a, const Store::Value& b) {
  const auto is_nan = [](const Store::Value& value) {
    return std::holds_alternative<float>(value) && std::isnan(std::get<float>(value));
  };
  return a == b || (is_nan(a) && is_nan(b));
}

}  // namespace

Store::Store() : revision_(next_revision()) {}

Store::Store(const std::string& folder) : Store() {
  file_ = std::make_unique<StoreFile>(folder);
  if (!load()) report_failure();
}

Store::~Store() {
  // An exception may have cut a frame short, and half of its writes must not land.
  if (std::uncaught_exceptions() == 0) flush();
}

bool Store::load() {
  StoreFile::Rows rows;
  if (file_->load(rows) == StoreFile::Outcome::damaged) {
    const std::string aside = file_->set_aside();
    if (aside.empty()) return false;
    notices_.push_back(fmt::format("存档已损坏，原文件已另存为 {}，游戏将从头开始。", aside));
    file_->load(rows);
  }
  for (auto& [key, value] : rows) {
    // A reload can come after keys were set in memory. Those still waiting to be written win over
    // what the file holds.
    if (Entry& entry = entries_[key]; !entry.changed) entry.value = std::move(value);
  }
  revision_ = next_revision();
  // Rows may have been merged above even when this is false, as with a file that can be read but
  // not written.
  return file_->loaded();
}

template <class T>
const T* Store::find(Name key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : std::get_if<T>(&found->second.value);
}

int Store::get_int(Name key, int fallback) const {
  const int* value = find<int>(key);
  return value ? *value : fallback;
}

float Store::get_float(Name key, float fallback) const {
  const float* value = find<float>(key);
  return value ? *value : fallback;
}

std::string Store::get_string(Name key, std::string_view fallback) const {
  const std::string* value = find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Store::has(Name key) const { return entries_.contains(key) && !find<std::monostate>(key); }

std::vector<Name> Store::keys() const {
  std::vector<Name> present;
  for (const auto& [key, entry] : entries_) {
    if (!std::holds_alternative<std::monostate>(entry.value)) present.push_back(key);
  }
  return present;
}

void Store::set(Name key, Value value) {
  Entry& entry = entries_[key];
  if (same(entry.value, value)) return;
  entry.value = std::move(value);
  revision_ = next_revision();
  if (file_ && !std::exchange(entry.changed, true)) changed_.push_back(key);
}

void Store::set_int(Name key, int value) { set(key, value); }
void Store::set_float(Name key, float value) { set(key, value); }
void Store::set_string(Name key, std::string_view value) { set(key, std::string(value)); }
// The entry stays, holding an empty value, because `flush` needs it to tell the file to delete the
// row.
void Store::erase(Name key) { set(key, {}); }

void Store::erase_all() {
  for (const Name key : keys()) erase(key);
}

void Store::commit() {
  if (commits_to_skip_ > 0) {
    --commits_to_skip_;
  } else {
    flush();
  }
}

bool Store::flush() {
  if (changed_.empty()) return true;
  StoreFile::Rows rows;
  rows.reserve(changed_.size());
  for (const Name key : changed_) rows.emplace_back(key, entries_[key].value);

  // The rows gathered above stay right even if `load` runs here, since it leaves changed entries
  // alone.
  if (!(file_->loaded() || load()) || !file_->write(rows)) {
    report_failure();
    return false;
  }
  for (const Name key : std::exchange(changed_, {})) entries_[key].changed = false;
  commits_to_skip_ = 0;
  failing_ = false;
  return true;
}

void Store::report_failure() {
  commits_to_skip_ = commits_between_retries;
  // The flag holds until a flush succeeds, so a run of failed tries gives one notice.
  if (!std::exchange(failing_, true))
    notices_.emplace_back("暂时无法保存进度：磁盘已满或不可写入。游戏会继续尝试保存。");
}

std::vector<std::string> Store::take_notices() { return std::exchange(notices_, {}); }

}  // namespace lawn
