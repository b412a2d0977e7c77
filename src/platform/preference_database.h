#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/files.h"
#include "platform/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// The file is there but does not hold preferences that can be read.
class DamagedDatabase : public FileError {
 public:
  using FileError::FileError;
};

/// The SQLite file behind the `PreferenceStore`. Every failure throws `FileError`.
class PreferenceDatabase {
 public:
  using Values = std::map<std::string, PreferenceStore::Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  explicit PreferenceDatabase(std::string path);

  Values ReadAll();
  /// In one transaction, writes each of `keys` that `values` holds and deletes the others.
  void Write(const Keys& keys, const Values& values);

  /// Renames a closed database, journal included, to a name that is not taken yet, and returns that.
  static std::string SetAside(const std::string& path);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  /// Starts checkpoints. They wait for the disk for longer than a frame can spare, so they run on another thread.
  static int OnLogGrew(void* database, sqlite3* connection, const char* name, int pages);

  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  /// Whether the step gave a row.
  bool Step(const Statement& statement);
  void WriteKey(const std::string& key, const Values& values);
  void Check(int result);
  [[noreturn]] void FailAsDamaged(const char* reason);

  std::string _path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
  Statement _replace;
  Statement _delete;
  std::future<void> _checkpoint;  ///< Last, so that it is waited for before the connection closes.
};

}  // namespace platform
