/*
 * Links the attribution service with the analytics layer in both directions. `Initialize` attaches
 * a handler to the receiver object, gives its methods to the service as callbacks, starts tracking
 * and then registers the module. From then on, events from `Analytics` are filtered and sent to
 * the service, while `FillAttribution` waits on the handler and returns what it learned as user
 * properties. `Initialize` has to come before `FillAttribution`, because it sets the handler.
 */
#include "game/publisher/orvelle/apps_flyer_analytics_module.h"

#include <array>
#include <utility>

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/attribution.h"
#include "engine/core/runtime.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/publisher/orvelle/apps_flyer_attribution_handler.h"
#include "game/publisher/quillon/core/json_values.h"

namespace game {
namespace {

using namespace engine;
using platform::Json;

/// Each user property with the attribution's key that it is taken from.
constexpr std::array<std::pair<const char*, const char*>, 4> kProperties{{
    {"af_status", "af_status"},
    {"af_media_source", "media_source"},
    {"af_campaign", "campaign"},
    {"af_campaign_id", "campaign_id"},
}};

}  // namespace

void AppsFlyerAnalyticsModule::Initialize(std::string_view appId, std::string_view devKey,
                                          std::optional<PermittedEvents> permittedEvents, int /*iosAttTimeout*/) {
  _permittedEvents = std::move(permittedEvents);
  const Ref<Object> found = WorldRoot().FindChild(kReceiverName);
  auto& handler = (found ? *found : Object::Create(kReceiverName)).Add<AppsFlyerAttributionHandler>();
  _afAttributionHandler = handler;

  const Callback<const std::string&> onSuccess(handler, &AppsFlyerAttributionHandler::OnAttributionSuccess);
  const Callback<const std::string&> onError(handler, &AppsFlyerAttributionHandler::OnAttributionError);
  platform::Attribution& service = Device().GetAttribution();
  // The service takes the developer key first, the reverse of this method's own order. Both are
  // string views, so a swap would still compile.
  service.Initialize(devKey, appId,
                     {.onConversionData = onSuccess,
                      .onConversionDataFailed = onError,
                      .onAppOpenAttribution = onSuccess,
                      .onAppOpenAttributionFailed = onError});
  // The callbacks are handed over before tracking starts, so an early answer finds its handler.
  service.StartTracking();
  Analytics::RegisterAnalyticsModule(*this);
}

Task AppsFlyerAnalyticsModule::FillAttribution(float timeout) const {
  const Json attribution = co_await _afAttributionHandler->GetAttribution(timeout);
  platform::LogInfo("ATTRIBUTION: " + platform::DumpJson(attribution));
  Json properties = Json::object();
  for (const auto& [property, source] : kProperties) {
    // The test is needed because `[]` on a constant JSON object must not be given a missing key.
    // After a timeout only "af_status" is there, so only that property is set.
    if (attribution.contains(source)) properties[property] = attribution[source];
  }
  // This module does not track user properties itself; they go to other modules that do.
  Analytics::SetUserPropertiesBulk(properties);
}

void AppsFlyerAnalyticsModule::TrackEvent(const std::string& category, const std::string& action,
                                          const Json& parameters, const Json& /*options*/) {
  if (!IsPermitted(category, action)) return;
  platform::Attribution::Values values;
  for (const auto& [name, value] : parameters.items()) values.emplace_back(name, ToText(value));
  // "session" and "started" are sent as "session_started".
  Device().GetAttribution().SendEvent(category + "_" + action, values);
}

bool AppsFlyerAnalyticsModule::IsPermitted(const std::string& category, const std::string& action) const {
  // No map permits everything, whereas an empty map permits nothing. With {"session": no set,
  // "shop": {"buy"}}, any session event and shop/buy pass, but shop/open and other categories do
  // not.
  if (!_permittedEvents) return true;
  const auto actions = _permittedEvents->find(category);
  return actions != _permittedEvents->end() && (!actions->second || actions->second->contains(action));
}

}  // namespace game
