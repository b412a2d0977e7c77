/*
 * Answers reads from a map in memory that the constructor fills from the database, so a getter
 * never waits for the disk. Setters and deletions change the map and note the key in
 * `_changedKeys`. `Commit` hands both to the database, which writes the noted keys still in the
 * map and deletes the others, so a deletion needs no mark of its own.
 */
#include "platform/preference_store.h"

#include <utility>

#include <fmt/core.h>

#include "platform/log.h"
#include "platform/preference_database.h"

namespace platform {

PreferenceStore::PreferenceStore(const std::string& path) {
  try {
    _database = std::make_unique<PreferenceDatabase>(path);
    _values = _database->ReadAll();
  } catch (const DamagedDatabase& damage) {
    // The connection must be closed before the rename, since `SetAside` takes a closed database.
    // `_values` is still empty here, because the exception came before the assignment.
    _database.reset();
    const std::string aside = PreferenceDatabase::SetAside(path);
    LogWarning(fmt::format("{}. Starting afresh; the damaged file is kept as {}", damage.what(), aside));
    // A failure in this handler is not caught by the same `try`: it leaves the constructor.
    _database = std::make_unique<PreferenceDatabase>(path);
  }
}

// Defined here because the header only declares `PreferenceDatabase`, and `unique_ptr` needs the
// complete type to destroy it.
PreferenceStore::~PreferenceStore() = default;

template <typename T>
const T* PreferenceStore::Find(std::string_view key) const {
  const auto found = _values.find(key);
  if (found == _values.end()) return nullptr;
  const T* value = std::get_if<T>(&found->second);
  // `emplace` reports true only for a key that is new to the set, which limits the warning to the
  // first such read.
  if (value == nullptr && _mistypedKeys.emplace(key).second) {
    LogWarning(fmt::format("The stored \"{}\" is of the wrong type and is ignored", key));
  }
  return value;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int>(key);
  return value != nullptr ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(key);
  return value != nullptr ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value != nullptr ? *value : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  // A long text that is saved again and again is written over in place rather than copied anew.
  const auto found = _values.find(key);
  auto* text = found != _values.end() ? std::get_if<std::string>(&found->second) : nullptr;
  // Also taken when the key holds a number: `Set` then replaces it, type and all.
  if (text == nullptr) {
    Set(key, std::string(value));
  } else if (*text != value) {
    text->assign(value);
    _changedKeys.emplace(key);
  }
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_values.size());
  for (const auto& [key, value] : _values) keys.push_back(key);
  return keys;
}

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto found = _values.find(key);
  if (found == _values.end()) return;
  _changedKeys.emplace(key);
  _values.erase(found);
}

void PreferenceStore::DeleteAll() {
  for (const auto& [key, value] : _values) _changedKeys.insert(key);
  _values.clear();
}

void PreferenceStore::Commit() {
  if (_changedKeys.empty()) return;
  try {
    _database->Write(_changedKeys, _values);
    // Reached only if `Write` did not throw. Otherwise the keys stay, and the next commit writes
    // their values as they are by then.
    _changedKeys.clear();
    if (std::exchange(_failing, false)) LogInfo("Progress is being saved again");
  } catch (const FileError& failure) {
    // Once for each spell of failures, not sixty times a second.
    if (!std::exchange(_failing, true)) LogError(fmt::format("Cannot save, will keep trying: {}", failure.what()));
  }
}

void PreferenceStore::Set(std::string_view key, Value value) {
  const auto found = _values.find(key);
  // Variants are equal only if their types match too, so int 1 over float 1 counts as a change.
  if (found != _values.end() && found->second == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  _changedKeys.emplace(key);
}

}  // namespace platform
