/*
 * Looks up remote keys in this launch's configuration, or in one passed by the caller, and turns
 * the values into plain types. Each reader answers with nothing or false when there is no usable
 * value, which leaves the default to the caller. `Find` handles the missing configuration and the
 * absent key, `Convert` adds the type check and its log line, and `ReadRemoteJson` deals with
 * structured values.
 */
#include "game/publisher/game/remote_values.h"

#include <fmt/core.h>

#include "platform/json.h"
#include "game/core/events/custom_logger.h"
#include "game/core/settings/stored_keys.h"
#include "game/publisher/game/quillon_manager.h"
#include "game/publisher/quillon/core/json_values.h"

namespace game {
namespace {

using platform::Json;
using platform::LogLevel;

std::optional<ParameterVariant> Find(const VarionConfig* config, std::string_view key) {
  if (config == nullptr || !config->HasValue(key)) return std::nullopt;
  return config->GetValue(key);
}

void Log(LogLevel level, std::string_view line) {
  switch (level) {
    case LogLevel::kInfo: platform::LogInfo(line); break;
    case LogLevel::kWarning: platform::LogWarning(line); break;
    case LogLevel::kError: platform::LogError(line); break;
  }
}

template <class T>
std::optional<T> Convert(const VarionConfig* config, std::string_view key, std::optional<T> (*convert)(const Json&),
                         std::string_view kind, LogLevel unfit = LogLevel::kWarning) {
  const auto variant = Find(config, key);
  // An absent key is ordinary and stays silent. Only a value that is present but does not convert
  // is logged, at the level the caller chose.
  if (!variant) return std::nullopt;
  const std::optional<T> value = convert(variant->Value());
  if (!value) Log(unfit, fmt::format("The remote value \"{}\" is not {}", key, kind));
  return value;
}

constexpr std::string_view kFlag = "true or false";
constexpr std::string_view kInteger = "an integer";

}  // namespace

bool HasRemoteValue(std::string_view key) {
  return Find(QuillonManager::ActiveConfig(), key).has_value();
}

std::optional<bool> RemoteFlag(std::string_view key) {
  return Convert(QuillonManager::ActiveConfig(), key, ToBool, kFlag);
}

std::optional<int> RemoteInteger(std::string_view key) {
  return Convert(QuillonManager::ActiveConfig(), key, ToSaturatedInt, kInteger);
}

std::optional<float> RemoteNumber(std::string_view key) {
  return Convert(QuillonManager::ActiveConfig(), key, ToFloat, "a number");
}

std::optional<std::string> RemoteText(std::string_view key) {
  const auto variant = Find(QuillonManager::ActiveConfig(), key);
  if (!variant) return std::nullopt;
  // Takes the text form of whatever was sent, so no value is logged here as being of the wrong
  // kind.
  return variant->StringValue();
}

bool ReadRemoteJson(std::string_view key, const std::function<void(const Json&)>& read,
                    std::optional<std::string_view> failureMessage) {
  const VarionConfig* config = QuillonManager::ActiveConfig();
  return config != nullptr && ReadRemoteJson(*config, key, read, failureMessage);
}

std::optional<bool> RemoteFlag(const VarionConfig& config, std::string_view key, LogLevel unfit) {
  return Convert(&config, key, ToBool, kFlag, unfit);
}

std::optional<int> RemoteInteger(const VarionConfig& config, std::string_view key, LogLevel unfit) {
  return Convert(&config, key, ToSaturatedInt, kInteger, unfit);
}

bool ReadRemoteJson(const VarionConfig& config, std::string_view key, const std::function<void(const Json&)>& read,
                    std::optional<std::string_view> failureMessage) {
  const auto variant = Find(&config, key);
  // Empty text counts as not sent: the result is false and nothing is logged.
  if (!variant || variant->Value() == "") return false;
  try {
    const Json& sent = variant->Value();
    // A structure may arrive as JSON or as text that contains JSON: the array [1, 2] and the
    // string "[1, 2]" reach `read` as the same value. The text "null" becomes null here and is
    // then treated as absent.
    const Json value = sent.is_string() ? platform::ParseJson(variant->StringValue()) : sent;
    if (value.is_null()) return false;
    // Runs inside the try, so an exception from the caller's `read`, such as for a member of the
    // wrong kind, is logged like a parse error and gives false. What `read` had changed by then
    // stays changed, so it should assign its result last.
    read(value);
    return true;
  } catch (const std::exception& error) {
    const std::string naming = fmt::format("The remote value \"{}\" is not usable:", key);
    CustomLogger::Instance()->LogException(failureMessage.value_or(naming), error);
    return false;
  }
}

std::string_view SessionKey(const VarionConfig& config, std::string_view key, std::string_view laterSessionsKey) {
  const bool isLaterSession = Preferences().GetInt(stored::kSessionCounter) > 1;
  const auto later = Find(&config, laterSessionsKey);
  // With a session counter of 1 the answer is `key`. With 3 it is `laterSessionsKey`, unless that
  // one is absent or null, and then `key` again. The result is a view of one of the arguments, so
  // their text must outlive it.
  return isLaterSession && later && !later->Value().is_null() ? laterSessionsKey : key;
}

}  // namespace game
