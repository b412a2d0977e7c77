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

template <class Interface>
std::vector<Ref<Interface>>& Trackers() {
  return Slot<std::vector<Ref<Interface>>>();
}

template <class Interface>
void Enlist(Ref<Entity> module) {
  if (const auto tracker = module.As<Interface>()) Trackers<Interface>().push_back(tracker);
}

}  // namespace

std::string Analytics::Storage::GetKey(std::string_view key) {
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
  Enlist<IUserIdTracker>(module);
  Enlist<IUserPropsTracker>(module);
  Enlist<IScreensTracker>(module);
  Enlist<IEventsTracker>(module);
  Enlist<INotificationsTracker>(module);
}

void Analytics::TrackEvent(const std::string& category, const std::string& action, Json& parameters,
                           const Json& options) {
  parameters[Session::kNumberName] = std::to_string(Session::GetSessionNumber());
  parameters["retention_day"] = std::to_string(Session::GetRetentionDay());
  for (const auto& tracker : Trackers<IEventsTracker>()) {
    if (tracker) tracker->TrackEvent(category, action, parameters, options);
  }
}

void Analytics::SetUserProperty(const std::string& name, const Json& value) {
  for (const auto& tracker : Trackers<IUserPropsTracker>()) {
    if (tracker) tracker->SetUserProperty(name, value);
  }
}

void Analytics::SetUserPropertiesBulk(const Json& userProps) {
  for (const auto& [name, value] : userProps.items()) SetUserProperty(name, value);
}

}  // namespace game
