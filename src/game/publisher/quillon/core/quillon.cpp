#include "game/publisher/quillon/core/quillon.h"

#include <utility>

#include "platform/log.h"
#include "engine/core/runtime.h"

namespace game {
namespace {

using namespace engine;

struct QuillonState {
  bool initializationInProgress = false;
  bool isInitialized = false;
  std::string token;
  DeviceProps deviceProps;
  UserProps userProps;
};

}  // namespace

Task Quillon::Initialize(std::string token) {
  auto& state = Slot<QuillonState>();
  if (state.isInitialized || state.initializationInProgress) {
    platform::LogWarning(state.isInitialized ? "SDK already initialized" : "Initialization already in progress");
    co_return;
  }
  state.initializationInProgress = true;
  state.token = std::move(token);
  state.userProps.Initialize();
  co_await state.deviceProps.Initialize();
  state.initializationInProgress = false;
  state.isInitialized = true;
}

void Quillon::SetAppsFlyerIdGetter(std::function<std::string()> getter) {
  DeviceProps().SetAppsFlyerIdGetter(std::move(getter));
}

bool Quillon::IsInitialized() {
  return Slot<QuillonState>().isInitialized;
}

const std::string& Quillon::Token() {
  return Slot<QuillonState>().token;
}

DeviceProps& Quillon::DeviceProps() {
  return Slot<QuillonState>().deviceProps;
}

UserProps& Quillon::UserProps() {
  return Slot<QuillonState>().userProps;
}

}  // namespace game
