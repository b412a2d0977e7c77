#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json_fwd.h"

namespace game {

/// The publisher libraries' corner of the preference store.
class Storage {
 public:
  static constexpr std::string_view StoragePrefix = "@QUILLON_SDK";

  static std::string GetKey(std::string_view key);
  static std::string GetString(std::string_view key);
  static void SetString(std::string_view key, std::string_view value);
  static bool GetBool(std::string_view key);
  static void SetBoot(std::string_view key, bool value);
};

// Readers of whole preference keys. A damaged value is logged and counts as absent, so it never stops a launch.

/// Hands `read` the JSON object stored under `key`, if there is one. `read` may throw to call it damaged.
void ReadStoredObject(std::string_view key, const std::function<void(const platform::Json&)>& read);
/// The JSON object stored under `key`, or an empty one, with each member as `readMember` gives it, which may throw.
platform::Json ReadStoredMap(std::string_view key,
                             const std::function<platform::Json(const platform::Json&, std::string_view)>& readMember);
/// Unix milliseconds, stored as decimal text.
std::optional<std::int64_t> ReadStoredTime(std::string_view key);

}  // namespace game
