/*
 * Keeps the core's token, device facts and player properties in one shared state and brings them
 * up once. The stored player properties are loaded first, then the device facts are awaited, and
 * only then does the core report itself initialised.
 */
#include "game/publisher/quillon/core/quillon.h"

#include <utility>

#include "platform/log.h"
#include "engine/core/runtime.h"

namespace game {
namespace {

using namespace engine;

struct QuillonState {
  bool _initializationInProgress = false;
  bool _isInitialized = false;
  std::string _token;
  DeviceProps _deviceProps;
  UserProps _userProps;
};

}  // namespace

Task Quillon::Initialize(std::string token) {
  auto& state = Slot<QuillonState>();
  if (state._isInitialized || state._initializationInProgress) {
    platform::LogWarning(state._isInitialized ? "SDK already initialized" : "Initialization already in progress");
    co_return;
  }
  // Set before the first wait, so a call made meanwhile is turned away. An exception below leaves
  // it set, and later calls then stop at the check above.
  state._initializationInProgress = true;
  state._token = std::move(token);
  state._userProps.Initialize();
  co_await state._deviceProps.Initialize();
  state._initializationInProgress = false;
  state._isInitialized = true;
}

// Independent of `Initialize`: the getter is merely kept, and runs each time the id is read.
void Quillon::SetAppsFlyerIdGetter(std::function<std::string()> getter) {
  DeviceProps().SetAppsFlyerIdGetter(std::move(getter));
}

bool Quillon::IsInitialized() {
  return Slot<QuillonState>()._isInitialized;
}

// Empty until `Initialize` has stored it, which happens before the core counts as initialised.
const std::string& Quillon::Token() {
  return Slot<QuillonState>()._token;
}

DeviceProps& Quillon::DeviceProps() {
  return Slot<QuillonState>()._deviceProps;
}

UserProps& Quillon::UserProps() {
  return Slot<QuillonState>()._userProps;
}

}  // namespace game
