#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "game/publisher/orvelle/analytics.h"

namespace game {

class AppsFlyerAttributionHandler;

/// Drives the attribution service: sends it the session's events and asks where the install came from.
class AppsFlyerAnalyticsModule : public engine::Entity,
                                 public IUserIdTracker,
                                 public IScreensTracker,
                                 public IEventsTracker {
 public:
  /// The object that the service's callbacks address.
  static constexpr const char* kReceiverName = "AppsFlyerObject";

  /// The actions that may be sent, by category. A category without a set permits all of its actions.
  using PermittedEvents = std::map<std::string, std::optional<std::set<std::string>>>;

  /// Starts the service and registers this module. Without `permittedEvents` every event is sent. `iosAttTimeout` is
  /// not used on this platform.
  void Initialize(std::string_view appId, std::string_view devKey, std::optional<PermittedEvents> permittedEvents,
                  int iosAttTimeout);
  /// Waits about `timeout` seconds at most for the attribution, and sets it as user properties.
  engine::Task FillAttribution(float timeout) const;

  void TrackEvent(const std::string& category, const std::string& action, const platform::Json& parameters,
                  const platform::Json& options) override;

 private:
  bool IsPermitted(const std::string& category, const std::string& action) const;

  engine::Ref<AppsFlyerAttributionHandler> _afAttributionHandler;
  std::optional<PermittedEvents> _permittedEvents;
};

}  // namespace game
