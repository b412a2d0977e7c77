/*
 * Logs analytics events as one line each, with parameters as name=value, and reports its
 * dependencies as available.
 */
#include "platform/services/mobile_analytics.h"

#include <utility>

#include <fmt/core.h>

#include "platform/log.h"

namespace platform {

std::string AnalyticsParameter::ValueText() const {
  // `fmt` formats whichever type is held: the integer 5 gives "5", and a text is given without
  // quotes.
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

void LocalMobileAnalytics::CheckDependencies(std::function<void(const DependencyStatus&)> onDone) {
  // Posted even though the answer is already known, so the callback never runs inside this call.
  Post([onDone = std::move(onDone)] { onDone({.available = true, .name = "Available"}); });
}

void LocalMobileAnalytics::StartDefaultApp() {
  LogInfo("Mobile analytics: started");
}

void LocalMobileAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  std::string line = fmt::format("Mobile analytics: {}", name);
  for (const AnalyticsParameter& parameter : parameters) {
    line += fmt::format(" {}={}", parameter.name, parameter.ValueText());
  }
  LogInfo(line);
}

}  // namespace platform
