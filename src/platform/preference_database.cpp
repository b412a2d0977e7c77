#include "platform/preference_database.h"

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <utility>
#include <variant>

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/log.h"

namespace platform {
namespace {

constexpr int kKeyParameter = 1;
constexpr int kValueParameter = 2;
constexpr int kCheckpointPages = 1000;
/// The log can only start over after a checkpoint that no commit overtook. At this length the commit waits for one.
constexpr int kMaxLogPages = 16 * kCheckpointPages;

/// Folds the log into the file over a connection of its own. After a failure the next commit tries again.
void Checkpoint(const std::string& path) {
  sqlite3* connection = nullptr;
  if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_exec(connection, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
  }
  sqlite3_close(connection);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text == nullptr ? "" : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

/// Nothing for what the game cannot have written.
std::optional<PreferenceDatabase::Values::mapped_type> ColumnValue(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  if (type == SQLITE_TEXT) return ColumnText(row, column);
  if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, column));
  if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, column)))
    return sqlite3_column_int(row, column);
  return std::nullopt;
}

int Bind(sqlite3_stmt* statement, int parameter, int value) {
  return sqlite3_bind_int(statement, parameter, value);
}

int Bind(sqlite3_stmt* statement, int parameter, float value) {
  return sqlite3_bind_double(statement, parameter, value);
}

int Bind(sqlite3_stmt* statement, int parameter, const std::string& value) {
  return sqlite3_bind_text64(statement, parameter, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

PreferenceDatabase::PreferenceDatabase(std::string path)
    : _path(std::move(path)),
      _connection(nullptr, &sqlite3_close),
      _replace(nullptr, &sqlite3_finalize),
      _delete(nullptr, &sqlite3_finalize) {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(_path.c_str(), &connection);
  _connection.reset(connection);
  Check(opened);

  // With a write-ahead log, NORMAL survives a kill with nothing lost and a power cut with whole transactions.
  Execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
  Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
  _replace = Prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
  _delete = Prepare("DELETE FROM preferences WHERE key = ?");
  sqlite3_wal_hook(_connection.get(), &PreferenceDatabase::OnLogGrew, this);
}

int PreferenceDatabase::OnLogGrew(void* database, sqlite3* /*connection*/, const char* /*name*/, int pages) {
  auto& self = *static_cast<PreferenceDatabase*>(database);
  if (pages < kCheckpointPages) return SQLITE_OK;
  std::future<void>& checkpoint = self._checkpoint;
  if (!checkpoint.valid() || checkpoint.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
    checkpoint = std::async(std::launch::async, Checkpoint, self._path);
  }
  if (pages >= kMaxLogPages) checkpoint.wait();
  return SQLITE_OK;
}

PreferenceDatabase::Values PreferenceDatabase::ReadAll() {
  const Statement check = Prepare("PRAGMA integrity_check(1)");
  if (!Step(check) || ColumnText(check.get(), 0) != "ok") FailAsDamaged("the integrity check failed");

  Values values;
  const Statement select = Prepare("SELECT key, value FROM preferences");
  while (Step(select)) {
    sqlite3_stmt* row = select.get();
    const std::string key = ColumnText(row, 0);
    if (auto value = ColumnValue(row, 1)) {
      values[key] = std::move(*value);
    } else {
      LogWarning(fmt::format("The stored \"{}\" is no int, float or text and is ignored", key));
    }
  }
  return values;
}

void PreferenceDatabase::Write(const Keys& keys, const Values& values) {
  try {
    Execute("BEGIN IMMEDIATE");
    for (const std::string& key : keys) WriteKey(key, values);
    Execute("COMMIT");
  } catch (const FileError&) {
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::string PreferenceDatabase::SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
  for (const char* suffix : {"-wal", "-shm", ""}) {
    const std::string file = path + suffix;
    if (FileExists(file) && std::rename(file.c_str(), (aside + suffix).c_str()) != 0) {
      throw FileError(file + ": is damaged and cannot be set aside");
    }
  }
  return aside;
}

PreferenceDatabase::Statement PreferenceDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
  return {statement, &sqlite3_finalize};
}

void PreferenceDatabase::Execute(const char* sql) {
  Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

bool PreferenceDatabase::Step(const Statement& statement) {
  if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
  // Resetting readies the statement for its next use and repeats the step's error, if there was one.
  Check(sqlite3_reset(statement.get()));
  return false;
}

void PreferenceDatabase::WriteKey(const std::string& key, const Values& values) {
  const auto found = values.find(key);
  const Statement& statement = found == values.end() ? _delete : _replace;
  Check(Bind(statement.get(), kKeyParameter, key));
  if (found != values.end()) {
    Check(std::visit([&](const auto& value) { return Bind(statement.get(), kValueParameter, value); }, found->second));
  }
  Step(statement);
}

void PreferenceDatabase::Check(int result) {
  if (result == SQLITE_OK) return;
  const char* reason = sqlite3_errmsg(_connection.get());
  // The statements are fixed, so a plain SQL error means that the file holds some other table of this name.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) FailAsDamaged(reason);
  throw FileError(fmt::format("{}: {}", _path, reason));
}

void PreferenceDatabase::FailAsDamaged(const char* reason) {
  const std::string message = fmt::format("{}: {}", _path, reason);
  // Closing would otherwise fold the journal into the damaged file and delete it.
  sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  throw DamagedDatabase(message);
}

}  // namespace platform
