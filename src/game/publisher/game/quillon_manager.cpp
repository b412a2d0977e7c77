/*
 * Starts the publisher's core, then obtains the remote configuration and keeps it in
 * `_varionConfig`, where `ActiveConfig` finds it for readers that hold no bridge. A successful
 * fetch goes through `Publish`; the fallback stores its result directly.
 */
#include "game/publisher/game/quillon_manager.h"

#include "platform/platform.h"
#include "platform/services/attribution.h"
#include "game/core/events/event_manager.h"
#include "game/publisher/game/default_response.h"
#include "game/publisher/quillon/core/quillon.h"
#include "game/publisher/quillon/varion/varion.h"

namespace game {

using namespace engine;

Task QuillonManager::Initialize() const {
  return InitQuillonAsync();
}

Task QuillonManager::InitQuillonAsync() const {
  // Set before the core starts, so that the id can already be asked for during the awaited
  // initialization.
  Quillon::SetAppsFlyerIdGetter([] { return Device().GetAttribution().UserId(); });
  co_await Quillon::Initialize(_analyticsKeysAndroid);
}

bool QuillonManager::IsInitialized() {
  return Quillon::IsInitialized();
}

Task QuillonManager::InitVarionAsync() {
  try {
    Varion::Initialize();
    Varion::SetDefaultResponse(ReadVarionDefaultResponse());
    co_await Varion::FetchConfig(kCacheSeconds);
    Publish(DefaultResponse::Amend(co_await Varion::Activate()));
    co_return;
  } catch (...) {
    LogCaught(&typeid(QuillonManager));
  }

  // C++ does not allow `co_await` in a catch handler, so the fallback follows it. The `co_return`
  // above keeps a successful run out of here.
  try {
    _varionConfig = DefaultResponse::Amend(co_await Varion::Activate());
  } catch (...) {
    LogCaught(&typeid(QuillonManager));
    // An empty configuration rather than none: `VarionConfig()` is no longer null after this.
    _varionConfig.emplace();
  }
  _isFetchVarionconfig = true;
}

platform::Json QuillonManager::ReadVarionDefaultResponse() {
  return DefaultResponse::Read();
}

void QuillonManager::Publish(const game::VarionConfig& config) {
  _varionConfig = config;
  EventManager::EmitEvent(events::kVarionFetchedConfig, config);
  _isFetchVarionconfig = true;
}

const VarionConfig* QuillonManager::ActiveConfig() {
  const Ref<QuillonManager> bridge = Instance();
  return bridge ? bridge->VarionConfig() : nullptr;
}

}  // namespace game
