/*
 * Reads and writes typed rows in a SQLite table. `load` opens the file for writing, checks it and
 * reads it; on failure it tells damage from a file that is out of reach, and for the latter tries
 * a read-only look. `write` uses the connection that `load` left open, or opens a new one, and
 * puts all rows in one transaction. A failed load or write drops the connection through `abandon`,
 * so the next try starts with a new one.
 */
#include "engine/store/store_file.h"

#include <sqlite3.h>

#include <limits>

#include "engine/base/format.h"

namespace lawn {
namespace {

namespace fs = std::filesystem;

// SQLite retries a locked database for about this long before it gives up, and the caller is
// blocked meanwhile.
constexpr int busy_wait_ms = 50;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// A failure leaves the statement null, which callers must test. Statements have to be gone before
// the connection closes, so they are kept local to the functions that step them.
Statement prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

// The view points into SQLite's own memory and holds only until the row is stepped, reset or
// finalized. The length is asked for after the text, so it counts UTF-8 bytes.
std::string_view text_at(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

Store::Value value_at(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      // An integer such as 3000000000 does not fit an int and reads as no value, rather than being
      // cut down to a wrong number.
      if (!std::in_range<int>(sqlite3_column_int64(row, column))) return {};
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_TEXT: return std::string(text_at(row, column));
    default: return {};
  }
}

void bind_value(sqlite3_stmt* statement, int place, const Store::Value& value) {
  if (const int* number = std::get_if<int>(&value)) sqlite3_bind_int(statement, place, *number);
  if (const float* number = std::get_if<float>(&value)) sqlite3_bind_double(statement, place, *number);
  if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_STATIC makes no copy, so the value must outlive the step that uses it.
    sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
}

/// The address of a file that is read with no lock and no journal, as in a folder that cannot be written.
std::string immutable_address(const fs::path& path) {
  std::string address = "file:";
  // Escaping every byte but the slash keeps a `?` or `%` in a folder name from being read as part
  // of the address syntax; a space becomes `%20`.
  for (const unsigned char c : path.string()) address += c == '/' ? "/" : fmt::format("%{:02x}", c);
  return address + "?immutable=1";
}

/// SQLITE_ERROR is what a sound database with another schema gives.
bool is_damage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

}  // namespace

StoreFile::StoreFile(const std::string& folder)
    : path_(fs::absolute(fs::path(folder) / "save.db")), database_(nullptr, sqlite3_close) {}

int StoreFile::execute(const char* sql) { return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr); }

int StoreFile::open(const std::string& address, int flags) {
  sqlite3* database = nullptr;
  const int code = sqlite3_open_v2(address.c_str(), &database, flags, nullptr);
  // SQLite can hand back a connection even when opening fails, so it is taken over before the code
  // is looked at and gets closed either way.
  database_.reset(database);
  return code != SQLITE_OK ? code : sqlite3_busy_timeout(database, busy_wait_ms);
}

int StoreFile::open_for_writing() {
  std::error_code ignored;
  fs::create_directories(path_.parent_path(), ignored);
  const int code = open(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (code != SQLITE_OK) return code;
  // Opening alone does not read the file. One that is not a database is first found out here.
  return execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
      "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

/// Closes without folding the journal into the file, which must stay as it was found.
void StoreFile::abandon() {
  if (database_) sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database_.reset();
}

int StoreFile::read_rows(Rows& rows) {
  rows.clear();
  const Statement check = prepare(database_.get(), "PRAGMA quick_check(1)");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database_.get());
  // The check reports damage as a row of text, not as an error code.
  if (text_at(check.get(), 0) != "ok") return SQLITE_CORRUPT;

  const Statement select = prepare(database_.get(), "SELECT key, value FROM entries");
  // A table without these columns fails here with SQLITE_ERROR, which `load` counts as damage.
  if (!select) return sqlite3_errcode(database_.get());
  int code;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    rows.emplace_back(Name(text_at(select.get(), 0)), value_at(select.get(), 1));
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

StoreFile::Outcome StoreFile::load(Rows& rows) {
  int code = open_for_writing();
  if (code == SQLITE_OK) code = read_rows(rows);
  // Rows from the read-only look below do not count as loaded, so the store loads again before its
  // first write.
  loaded_ = code == SQLITE_OK;
  if (loaded_) return Outcome::done;

  abandon();
  if (is_damage(code)) {
    rows.clear();
    return Outcome::damaged;
  }
  // The player's progress can still be shown, though not yet added to.
  if (open(immutable_address(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) != SQLITE_OK ||
      read_rows(rows) != SQLITE_OK) {
    rows.clear();
  }
  abandon();
  return Outcome::unavailable;
}

int StoreFile::write_rows(const Rows& rows) {
  const Statement put = prepare(database_.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?)");
  const Statement drop = prepare(database_.get(), "DELETE FROM entries WHERE key = ?");
  if (!put || !drop) return SQLITE_ERROR;
  for (const auto& [key, value] : rows) {
    sqlite3_stmt* statement = std::holds_alternative<std::monostate>(value) ? drop.get() : put.get();
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_STATIC);
    bind_value(statement, 2, value);
    sqlite3_step(statement);
    // The reset gives the error of the step before it, which is why the step's own result is not
    // looked at. It also readies the statement for the next row.
    if (const int code = sqlite3_reset(statement); code != SQLITE_OK) return code;
  }
  return SQLITE_OK;
}

bool StoreFile::write(const Rows& rows) {
  int code = database_ ? SQLITE_OK : open_for_writing();
  // Takes the write lock at the start, so a file locked by another writer fails before any row is
  // touched.
  if (code == SQLITE_OK) code = execute("BEGIN IMMEDIATE");
  if (code == SQLITE_OK) code = write_rows(rows);
  if (code == SQLITE_OK) code = execute("COMMIT");
  // Closing rolls back, and the next try finds the file as it is by then.
  if (code != SQLITE_OK) abandon();
  return code == SQLITE_OK;
}

std::string StoreFile::set_aside() {
  std::error_code error;
  fs::path aside;
  // Finds the first free number: `save.damaged-1.db`, then `save.damaged-2.db` and so on.
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = path_.parent_path() / fmt::format("save.damaged-{}.db", number);
  }
  fs::rename(path_, aside, error);
  if (error) return {};
  // The journal belongs to the old file and must not be left for the new one to pick up. Either
  // file may be missing, so errors are ignored.
  for (const char* suffix : {"-wal", "-shm"}) fs::rename(path_.string() + suffix, aside.string() + suffix, error);
  return aside.filename();
}

}  // namespace lawn
