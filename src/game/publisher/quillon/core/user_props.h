#pragma once

#include <string>

#include "platform/json.h"
#include "game/publisher/quillon/core/debounce_dispatcher.h"

namespace game {

/// Loads and saves the two maps of `UserProps`. Of several saves in quick succession only the last one writes.
class UserPropsStorage {
 public:
  static platform::Json GetUserProperties();
  static platform::Json GetEventsCounters();

  /// The map is read when the write happens, and must outlive this storage.
  void SaveUserProperties(const platform::Json& up);
  void SaveEventsCounters(const platform::Json& ec);

 private:
  static constexpr int kDebounceMs = 200;

  DebounceDispatcher _upUpdatesDispatcher{kDebounceMs};
  DebounceDispatcher _ecUpdatesDispatcher{kDebounceMs};
};

/// What the remote configuration's conditions can ask about the player. Kept across launches.
class UserProps {
 public:
  void Initialize();
  void SetUserProperty(const std::string& name, platform::Json value);
  void TrackEvent(const std::string& eventName);

  /// An object of any values.
  const platform::Json& UserProperties() const { return _userProperties; }
  /// An object of ints: how often each event was tracked.
  const platform::Json& EventCounters() const { return _eventCounters; }

 private:
  platform::Json _userProperties;
  platform::Json _eventCounters;
  UserPropsStorage _storage;
};

}  // namespace game
