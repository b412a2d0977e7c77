/*
 * Reads and writes preferences under a common prefix, and reads back whole JSON objects and times
 * with checks. The `Storage` methods add the prefix themselves, whereas the free readers take the
 * finished key, which callers can build with `Storage::GetKey`. Damage ends in a warning and an
 * absent or empty result.
 */
#include "game/publisher/quillon/core/storage.h"

#include <utility>

#include <fmt/core.h>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/preference_store.h"
#include "engine/core/runtime.h"
#include "game/publisher/quillon/core/json_values.h"

namespace game {
namespace {

using namespace engine;
using platform::Json;

constexpr std::int64_t kEndOfYear9999 = 253'402'300'799'999;

void LogDamaged(std::string_view key, std::string_view reason) {
  platform::LogWarning(fmt::format("The stored \"{}\" is damaged and is ignored: {}", key, reason));
}

}  // namespace

std::string Storage::GetKey(std::string_view key) {
  return fmt::format("{}/{}", StoragePrefix, key);
}

std::string Storage::GetString(std::string_view key) {
  return Device().Preferences().GetString(GetKey(key));
}

void Storage::SetString(std::string_view key, std::string_view value) {
  Device().Preferences().SetString(GetKey(key), value);
}

bool Storage::GetBool(std::string_view key) {
  return Device().Preferences().GetInt(GetKey(key)) != 0;
}

void Storage::SetBoot(std::string_view key, bool value) {
  Device().Preferences().SetInt(GetKey(key), value ? 1 : 0);
}

// Exceptions thrown by `read` are caught here too, so a callback should change outside state only
// once it can no longer fail.
void ReadStoredObject(std::string_view key, const std::function<void(const Json&)>& read) {
  const std::string text = Device().Preferences().GetString(key);
  if (text.empty()) return;
  try {
    const Json value = platform::ParseJson(text);
    // A stored JSON null counts as absent and is not logged.
    if (value.is_null()) return;
    if (!value.is_object()) throw platform::JsonError("not a JSON object");
    read(value);
  } catch (const std::exception& damage) {
    LogDamaged(key, damage.what());
  }
}

// One bad member discards the whole map: with `IntMember`, {"a": 1, "b": "x"} throws at "b" and
// the result is {}.
Json ReadStoredMap(std::string_view key, const std::function<Json(const Json&, std::string_view)>& readMember) {
  Json map = Json::object();
  // Taken by value, because the loop overwrites the members of its own copy.
  ReadStoredObject(key, [&](Json stored) {
    for (const auto& [name, value] : stored.items()) value = readMember(stored, name);
    // Reached only when each member was read, so `map` is never half converted.
    map = std::move(stored);
  });
  return map;
}

std::optional<std::int64_t> ReadStoredTime(std::string_view key) {
  const std::string text = Device().Preferences().GetString(key);
  if (text.empty()) return std::nullopt;
  // The text becomes a JSON string, so the strict parsing applies: " 17 " gives 17, and "1.5"
  // gives nothing.
  const std::optional<std::int64_t> time = ToLong(text);
  // Both ends are allowed; a negative time is refused as damaged.
  if (time && *time >= 0 && *time <= kEndOfYear9999) return time;
  LogDamaged(key, "not a time");
  return std::nullopt;
}

}  // namespace game
