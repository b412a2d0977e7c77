#pragma once

#include <string>
#include <string_view>

#include "platform/json_fwd.h"
#include "engine/core/entity.h"

namespace game {

// What an analytics module may implement. Parameters and options are JSON objects; options may be null.

class IEventsTracker {
 public:
  virtual ~IEventsTracker() = default;

  virtual void TrackEvent(const std::string& category, const std::string& action, const platform::Json& parameters,
                          const platform::Json& options) = 0;
};

class IUserPropsTracker {
 public:
  virtual ~IUserPropsTracker() = default;

  virtual void SetUserProperty(const std::string& name, const platform::Json& value) = 0;
};

class IUserIdTracker {};
class IScreensTracker {};
class INotificationsTracker {};

/// Hands the session's events and user properties to every registered module, in the order of registration. The game's
/// own events do not pass here. A module's failure reaches the caller.
class Analytics {
 public:
  /// This layer's corner of the preference store.
  class Storage {
   public:
    static constexpr std::string_view StoragePrefix = "@OV_ANALYTICS";

    static std::string GetKey(std::string_view key);
    static int GetInt(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
  };

  /// Starts the session. Register the modules first.
  static void Initialize();
  /// The module is heard for as long as it lives.
  static void RegisterAnalyticsModule(engine::Entity& module);

  /// Adds the session's number and retention day to the caller's `parameters`, which may be null.
  static void TrackEvent(const std::string& category, const std::string& action, platform::Json& parameters,
                         const platform::Json& options);
  static void SetUserProperty(const std::string& name, const platform::Json& value);
  static void SetUserPropertiesBulk(const platform::Json& userProps);
};

}  // namespace game
