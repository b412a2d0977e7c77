/*
 * Logs what is asked of it; only the consent request answers, through a callback posted for
 * `DeliverCallbacks`.
 */
#include "platform/services/tracking.h"

#include <utility>

#include <fmt/core.h>

#include "platform/log.h"

namespace platform {

void LocalTrackingConsent::RequestPrompt(std::function<void(ConsentStatus)> onResult) {
  LogInfo("Tracking consent: requested, but there is no prompt");
  // Calling an empty `std::function` throws, so an empty `onResult` is never posted.
  if (onResult) Post([onResult = std::move(onResult)] { onResult(ConsentStatus::kNotDetermined); });
}

void LocalSocialNetwork::SetAdvertiserTracking(bool enabled) {
  LogInfo(fmt::format("Social network: advertiser tracking {}", enabled));
}

void LocalSocialNetwork::SetAdvertiserIdCollection(bool enabled) {
  LogInfo(fmt::format("Social network: advertiser id collection {}", enabled));
}

}  // namespace platform
