/*
 * Stands in for an attribution service by posting a fixed answer and logging events, and parses
 * the texts that callbacks receive.
 */
#include "platform/services/attribution.h"

#include <fmt/core.h>

#include "platform/json.h"
#include "platform/log.h"

namespace platform {

Json Attribution::ParseCallback(std::string_view text) {
  Json data = ParseJson(text);
  // Valid JSON is not enough: `[1]` parses but is refused here.
  if (!data.is_object()) throw JsonError("the attribution data is not a JSON object");
  return data;
}

void LocalAttribution::Initialize(std::string_view /*developerKey*/, std::string_view /*appId*/,
                                  AttributionCallbacks callbacks) {
  _callbacks = std::move(callbacks);
}

void LocalAttribution::StartTracking() {
  Post([this] {
    // The callback is looked up when the task runs, not when it is posted. An empty one is
    // skipped, since calling it would throw.
    if (_callbacks.onConversionData) _callbacks.onConversionData(R"({"af_status":"organic"})");
  });
}

void LocalAttribution::SendEvent(std::string_view name, const Values& values) {
  std::string line = fmt::format("Attribution: {}", name);
  for (const auto& [key, value] : values) line += fmt::format(" {}={}", key, value);
  LogInfo(line);
}

}  // namespace platform
