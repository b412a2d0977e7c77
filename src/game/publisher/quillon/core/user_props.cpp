/*
 * Keeps the player's properties and event counters in memory and writes the whole map back after
 * each change. Loading checks the stored maps, and saving goes through a dispatcher for each map,
 * so a burst of changes to one does not hold up the other.
 */
#include "game/publisher/quillon/core/user_props.h"

#include <limits>
#include <string_view>
#include <utility>

#include "game/publisher/quillon/core/json_members.h"
#include "game/publisher/quillon/core/storage.h"

namespace game {

using platform::Json;

constexpr std::string_view kUserPropertiesKey = "USER_PROPERTIES";
constexpr std::string_view kEventCountersKey = "EVENT_COUNTERS";

Json UserPropsStorage::GetUserProperties() {
  return ReadStoredMap(Storage::GetKey(kUserPropertiesKey), Member);
}

Json UserPropsStorage::GetEventsCounters() {
  // Converts each counter to an `int` at loading, which the `get<int>` in `TrackEvent` relies on.
  return ReadStoredMap(Storage::GetKey(kEventCountersKey), IntMember);
}

void UserPropsStorage::SaveUserProperties(const Json& up) {
  _upUpdatesDispatcher.Dispatch([&up] { Storage::SetString(kUserPropertiesKey, platform::DumpJson(up)); });
}

void UserPropsStorage::SaveEventsCounters(const Json& ec) {
  _ecUpdatesDispatcher.Dispatch([&ec] { Storage::SetString(kEventCountersKey, platform::DumpJson(ec)); });
}

// Replaces both maps, so changes made in memory before it are dropped.
void UserProps::Initialize() {
  _userProperties = UserPropsStorage::GetUserProperties();
  _eventCounters = UserPropsStorage::GetEventsCounters();
}

void UserProps::SetUserProperty(const std::string& name, Json value) {
  _userProperties[name] = std::move(value);
  _storage.SaveUserProperties(_userProperties);
}

void UserProps::TrackEvent(const std::string& eventName) {
  // A new name is inserted as null and counts as 0, so its first event stores 1.
  Json& counter = _eventCounters[eventName];
  const int count = counter.is_null() ? 0 : counter.get<int>();
  // At the maximum the counter stays where it is, since adding 1 would overflow.
  if (count < std::numeric_limits<int>::max()) counter = count + 1;
  _storage.SaveEventsCounters(_eventCounters);
}

}  // namespace game
