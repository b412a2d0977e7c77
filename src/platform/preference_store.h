#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class PreferenceDatabase;

/// Ints, floats and texts under text keys, kept across launches. Writes change memory at once and reach the disk
/// together at the next `Commit`, which the platform calls at the end of every frame: there is nothing to flush, and a
/// killed game leaves the state of some frame's end. Writing an unchanged value costs nothing.
class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;

  /// A damaged file is set aside under another name and the store starts empty. Throws `FileError` if the file cannot
  /// be opened at all.
  explicit PreferenceStore(const std::string& path);
  ~PreferenceStore();

  /// A key that is absent, or holds another type, gives the fallback. The latter is logged, once for each key.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const { return _values.contains(key); }
  std::vector<std::string> Keys() const;
  /// Whatever its type. Throws `std::out_of_range` for a key that is absent.
  const Value& At(const std::string& key) const { return _values.at(key); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Stores every change or none. After a failure, which is logged, the changes wait for the next commit.
  void Commit();

 private:
  template <typename T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);

  std::unique_ptr<PreferenceDatabase> _database;
  std::map<std::string, Value, std::less<>> _values;
  std::set<std::string, std::less<>> _changedKeys;
  mutable std::set<std::string, std::less<>> _mistypedKeys;
  bool _failing = false;
};

}  // namespace platform
