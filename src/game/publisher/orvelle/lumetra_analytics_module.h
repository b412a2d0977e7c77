#pragma once

#include "game/publisher/orvelle/analytics.h"

namespace game {

/// Forwards events and user properties to the event collection.
class LumetraAnalyticsModule : public engine::Entity,
                               public IUserIdTracker,
                               public IUserPropsTracker,
                               public IScreensTracker,
                               public IEventsTracker {
 public:
  /// Starts the collection and registers this module.
  void Initialize();

  void TrackEvent(const std::string& category, const std::string& action, const platform::Json& parameters,
                  const platform::Json& options) override;
  void SetUserProperty(const std::string& name, const platform::Json& value) override;
};

}  // namespace game
