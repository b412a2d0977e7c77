#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json_fwd.h"

namespace game {

// Optional values of the remote configuration: `_speed = RemoteNumber(kSpeedKey).value_or(_speed)`. Each gives nothing
// without a bridge, a configuration or the key, and also, with a warning, for a value that is not of its kind.

bool HasRemoteValue(std::string_view key);
std::optional<bool> RemoteFlag(std::string_view key);
/// A fraction is rounded, and a value past the range of `int` stops at its end.
std::optional<int> RemoteInteger(std::string_view key);
/// Always finite.
std::optional<float> RemoteNumber(std::string_view key);
std::optional<std::string> RemoteText(std::string_view key);

/// Hands `read` the JSON under `key`, whether it was sent as JSON or as a text that holds JSON; null and the empty text
/// count as absent. A failure to parse, or an exception from `read`, is logged through `CustomLogger` after
/// `failureMessage` (by default one that names the key), so `read` should assign its result last. True when `read`
/// ran to its end.
bool ReadRemoteJson(std::string_view key, const std::function<void(const platform::Json&)>& read,
                    std::optional<std::string_view> failureMessage = std::nullopt);

}  // namespace game
