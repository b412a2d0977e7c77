/*
 * While the component is enabled, turns each revenue-paid ad event into two analytics events with
 * the same parameters and one log line. Enabling subscribes to the ads and starts the analytics
 * app once its dependencies are reported available. Disabling ends the subscription through the id
 * that enabling stored in `_listener`.
 */
#include "game/publisher/game/fire_base_manager.h"

#include <vector>

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/mobile_analytics.h"
#include "engine/core/runtime.h"
#include "game/publisher/game/analytics_names.h"

namespace game {

using namespace engine;

std::vector<platform::AnalyticsParameter> AdImpressionParameters(const platform::AdInfo& info,
                                                                 const std::string& unitName, double revenue) {
  return {
      {"ad_platform", Device().Ads().Name()}, {"ad_source", info.networkName},   {"ad_unit_name", unitName},
      {"ad_format", info.adFormat},           {analytics_names::VALUE, revenue}, {"currency", "USD"},
  };
}

void FireBaseManager::OnEnable() {
  _listener = Device().Ads().Listen([](const platform::AdEvent& event) {
    if (event.outcome == platform::AdOutcome::kRevenuePaid) OnAdRevenuePaidEvent(event.adUnitId, event.info);
  });
  // The ad listener above is registered without waiting for this answer. The app is started only
  // from this callback, and when the dependencies are unavailable the error is all that happens.
  Device().Analytics().CheckDependencies([](const platform::DependencyStatus& status) {
    if (status.available) {
      Device().Analytics().StartDefaultApp();
    } else {
      platform::LogError("The analytics service's dependencies are not available: " + status.name);
    }
  });
}

void FireBaseManager::OnDisable() {
  Device().Ads().StopListening(_listener);
}

void FireBaseManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& info) {
  const auto parameters = AdImpressionParameters(info, info.adUnitId, Device().Ads().Revenue(adUnitId));
  Device().Analytics().LogEvent(analytics_names::CUSTOM_AD_IMPRESSION, parameters);
  Device().Analytics().LogEvent(analytics_names::AD_IMPRESSION, parameters);

  // The line holds the event name and then the bare values in parameter order, so it ends with the
  // revenue and "USD".
  std::string line = analytics_names::AD_IMPRESSION;
  for (const platform::AnalyticsParameter& parameter : parameters) line += " " + parameter.ValueText();
  platform::LogInfo(line);
}

}  // namespace game
