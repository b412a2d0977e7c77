/*
 * Records events and user properties in a local queue and uploads them in rounds for as long as
 * the state lives. Each record also updates the core's player properties at once, without waiting
 * for the upload. A round sends both queues side by side and removes just what was accepted, so
 * the rest is sent again later. The core must be initialised first, because its token is needed
 * for the service's client.
 */
#include "game/publisher/quillon/lumetra/lumetra.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "engine/core/runtime.h"
#include "game/publisher/quillon/core/quillon.h"
#include "game/publisher/quillon/lumetra/lumetra_api.h"
#include "game/publisher/quillon/lumetra/lumetra_storage.h"

namespace game {
namespace {

using namespace engine;
using platform::Json;

// The pause is this times one plus the error count: 4 after a good round, 8 after one failure, and
// at most 24 with the count at 5.
constexpr float kPauseStep = 4;
constexpr int kMaxCountedErrors = 5;

struct LumetraState : Entity {
  LumetraStorage _storage;
  std::optional<LumetraApi> _api;
  bool _collectingRunning = false;
  int _collectingErrorsCounter = 0;
};

// The client exists only after `Initialize`, so its presence marks the start. Throwing here keeps
// a record from reaching the core's properties without being queued.
LumetraState& Started() {
  auto& state = Slot<LumetraState>();
  if (!state._api) throw std::logic_error("Lumetra is not initialized");
  return state;
}

// Catches the failure of its own request, so neither the other upload nor the endless loop is
// stopped by it. `onAccepted` runs only when the request did not throw.
Task Upload(Task request, std::function<void()> onAccepted) {
  try {
    co_await request;
    onAccepted();
  } catch (const std::exception& failure) {
    platform::LogInfo(failure.what());
  }
}

}  // namespace

void Lumetra::Initialize() {
  if (!Quillon::IsInitialized()) {
    platform::LogError("Lumetra require QuillonSdk initialization");
    return;
  }
  if (IsInitialized()) return;
  auto& state = Slot<LumetraState>();
  state._storage.Initialize();
  // Must precede the next two calls: both go through `Started`, which throws while there is no
  // client.
  state._api.emplace(Quillon::Token());
  SetUserProperty("__last_session__", GetTimestamp());
  RunDataCollecting();
}

bool Lumetra::IsInitialized() {
  return Slot<LumetraState>()._api.has_value();
}

void Lumetra::TrackEvent(const std::string& eventName, Json eventParams) {
  const std::int64_t time = GetTimestamp();
  Started()._storage.PushEvent(std::to_string(time), {eventName, std::move(eventParams), time});
  Quillon::UserProps().TrackEvent(eventName);
}

void Lumetra::SetUserProperty(const std::string& propName, const Json& propValue) {
  Started()._storage.PushUserProp(std::to_string(GetTimestamp()), propName, propValue);
  Quillon::UserProps().SetUserProperty(propName, propValue);
}

std::int64_t Lumetra::GetTimestamp() {
  return Device().GetClock().UnixMilliseconds();
}

void Lumetra::RunDataCollecting() {
  LumetraState& state = Started();
  // Without an address the loop ends at its first test; records are still queued.
  state._collectingRunning = state._api->HasAddress();
  StartAsync(state, CollectForever());
}

Task Lumetra::CollectForever() {
  const LumetraState& state = Started();
  while (state._collectingRunning) {
    co_await CollectData();
    // The count is read after the round, so a failure lengthens the very next pause.
    co_await Delay(kPauseStep * static_cast<float>(1 + state._collectingErrorsCounter));
  }
}

Task Lumetra::CollectData() {
  LumetraState& state = Started();
  LumetraStorage& storage = state._storage;
  std::vector<Task> parts;
  std::size_t accepted = 0;
  if (!storage.Events().Records().empty()) {
    // The keys are copied when the request is made, so events queued during the upload are not
    // removed with it. The references to `storage` and `accepted` stay valid because this
    // coroutine waits for all parts below.
    parts.push_back(Upload(state._api->TryCollectEvents(storage.Events()), [&, keys = storage.Events().Keys()] {
      storage.RemoveEvents(keys);
      ++accepted;
    }));
  }
  if (!storage.UserProps().Records().empty()) {
    parts.push_back(
        Upload(state._api->TryCollectUserProps(storage.UserProps()), [&, keys = storage.UserProps().Keys()] {
          storage.RemoveUserProps(keys);
          ++accepted;
        }));
  }
  // Taken before the move, which empties the vector.
  const std::size_t count = parts.size();
  co_await WhenAll(std::move(parts));
  // One refused part of two counts as one error for the round. With nothing to send, 0 equals 0
  // and the count is reset.
  state._collectingErrorsCounter =
      accepted == count ? 0 : std::min(state._collectingErrorsCounter + 1, kMaxCountedErrors);
}

}  // namespace game
