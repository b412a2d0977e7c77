#include "game/publisher/game/remote_values.h"

#include <fmt/core.h>

#include "platform/json.h"
#include "platform/log.h"
#include "game/core/events/custom_logger.h"
#include "game/publisher/game/quillon_manager.h"
#include "game/publisher/quillon/core/json_values.h"

namespace game {
namespace {

using platform::Json;

std::optional<ParameterVariant> Find(std::string_view key) {
  const VarionConfig* config = QuillonManager::ActiveConfig();
  if (config == nullptr || !config->HasValue(key)) return std::nullopt;
  return config->GetValue(key);
}

template <class T>
std::optional<T> Convert(std::string_view key, std::optional<T> (*convert)(const Json&), std::string_view kind) {
  const auto variant = Find(key);
  if (!variant) return std::nullopt;
  const std::optional<T> value = convert(variant->Value());
  if (!value) platform::LogWarning(fmt::format("The remote value \"{}\" is not {}", key, kind));
  return value;
}

}  // namespace

bool HasRemoteValue(std::string_view key) {
  return Find(key).has_value();
}

std::optional<bool> RemoteFlag(std::string_view key) {
  return Convert(key, ToBool, "true or false");
}

std::optional<int> RemoteInteger(std::string_view key) {
  return Convert(key, ToSaturatedInt, "an integer");
}

std::optional<float> RemoteNumber(std::string_view key) {
  return Convert(key, ToFloat, "a number");
}

std::optional<std::string> RemoteText(std::string_view key) {
  const auto variant = Find(key);
  if (!variant) return std::nullopt;
  return variant->StringValue();
}

bool ReadRemoteJson(std::string_view key, const std::function<void(const Json&)>& read,
                    std::optional<std::string_view> failureMessage) {
  const auto variant = Find(key);
  if (!variant || variant->Value() == "") return false;
  try {
    const Json& sent = variant->Value();
    const Json value = sent.is_string() ? platform::ParseJson(variant->StringValue()) : sent;
    if (value.is_null()) return false;
    read(value);
    return true;
  } catch (const std::exception& error) {
    const std::string naming = fmt::format("The remote value \"{}\" is not usable:", key);
    CustomLogger::Instance()->LogException(failureMessage.value_or(naming), error);
    return false;
  }
}

}  // namespace game
