/*
 * Passes events and user properties on to the registered modules, and keeps this layer's
 * preferences under a common prefix. Registration sorts a module into one list for each interface
 * it implements, and the tracking calls walk those lists. `Initialize` starts the session, which
 * reports back through `TrackEvent` and `SetUserProperty`, so a module registered later misses
 * those first reports.
 */
#include "game/publisher/orvelle/analytics.h"

#include <vector>

#include <fmt/core.h>

#include "platform/json.h"
#include "game/core/settings/stored_keys.h"
#include "game/publisher/orvelle/session.h"

namespace game {
namespace {

using namespace engine;
using platform::Json;

struct Modules {
  std::vector<Ref<IUserIdTracker>> UserIdTrackers;
  std::vector<Ref<IUserPropsTracker>> UserPropsTrackers;
  std::vector<Ref<IScreensTracker>> ScreensTrackers;
  std::vector<Ref<IEventsTracker>> EventsTrackers;
  std::vector<Ref<INotificationsTracker>> NotificationsTrackers;
};

template <class Interface>
void Enlist(Ref<Entity> module, std::vector<Ref<Interface>>& trackers) {
  // The cast gives an empty reference when the module lacks the interface. Repeats are not
  // filtered: a module registered twice hears everything twice.
  if (const auto tracker = module.As<Interface>()) trackers.push_back(tracker);
}

}  // namespace

std::string Analytics::Storage::GetKey(std::string_view key) {
  // "SESSION_NUMBER" becomes "@OV_ANALYTICS/SESSION_NUMBER".
  return fmt::format("{}/{}", StoragePrefix, key);
}

int Analytics::Storage::GetInt(std::string_view key) {
  return Preferences().GetInt(GetKey(key));
}

void Analytics::Storage::SetInt(std::string_view key, int value) {
  Preferences().SetInt(GetKey(key), value);
}

std::string Analytics::Storage::GetString(std::string_view key) {
  return Preferences().GetString(GetKey(key));
}

void Analytics::Storage::SetString(std::string_view key, std::string_view value) {
  Preferences().SetString(GetKey(key), value);
}

void Analytics::Initialize() {
  Session::Initialize();
}

void Analytics::RegisterAnalyticsModule(Entity& module) {
  auto& modules = Slot<Modules>();
  Enlist(module, modules.UserIdTrackers);
  Enlist(module, modules.UserPropsTrackers);
  Enlist(module, modules.ScreensTrackers);
  Enlist(module, modules.EventsTrackers);
  Enlist(module, modules.NotificationsTrackers);
}

void Analytics::TrackEvent(const std::string& category, const std::string& action, Json& parameters,
                           const Json& options) {
  // Both values go in as text and replace entries of the same name in the caller's object. A null
  // `parameters` turns into an object at this first assignment.
  parameters[Session::kNumberName] = std::to_string(Session::GetSessionNumber());
  parameters["retention_day"] = std::to_string(Session::GetRetentionDay());
  for (const auto& tracker : Slot<Modules>().EventsTrackers) {
    // The entry of a destroyed module stays in the list as an empty reference, hence the test. An
    // exception from one tracker ends the loop, so those after it do not get the event.
    if (tracker) tracker->TrackEvent(category, action, parameters, options);
  }
}

void Analytics::SetUserProperty(const std::string& name, const Json& value) {
  for (const auto& tracker : Slot<Modules>().UserPropsTrackers) {
    if (tracker) tracker->SetUserProperty(name, value);
  }
}

void Analytics::SetUserPropertiesBulk(const Json& userProps) {
  for (const auto& [name, value] : userProps.items()) SetUserProperty(name, value);
}

}  // namespace game
