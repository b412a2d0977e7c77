#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json_fwd.h"
#include "platform/log.h"

namespace game {

class VarionConfig;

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

// The same reads from one configuration, such as the one that "VARION_FETCHED_CONFIG" hands its listeners. `unfit` is
// the level at which a value that is not of the kind asked for is logged.

std::optional<bool> RemoteFlag(const VarionConfig& config, std::string_view key,
                               platform::LogLevel unfit = platform::LogLevel::kWarning);
std::optional<int> RemoteInteger(const VarionConfig& config, std::string_view key,
                                 platform::LogLevel unfit = platform::LogLevel::kWarning);
bool ReadRemoteJson(const VarionConfig& config, std::string_view key,
                    const std::function<void(const platform::Json&)>& read,
                    std::optional<std::string_view> failureMessage = std::nullopt);

/// The key to read of a pair whose second member serves later game starts: from the second start on,
/// `laterSessionsKey` when `config` holds a value under it that is not null, else `key`.
std::string_view SessionKey(const VarionConfig& config, std::string_view key, std::string_view laterSessionsKey);

}  // namespace game
