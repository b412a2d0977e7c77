/*
 * Runs the launch as one coroutine that ends by loading the game scene. The services are enabled
 * first, then the publisher's manager, analytics and the configuration follow in turn, each
 * awaited before the next begins. The bar's fake progress runs beside them and is not awaited.
 */
#include "game/core/launch/loading_scene_manager.h"

#include <cmath>

#include "platform/platform.h"
#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "game/publisher/game/quillon_manager.h"
#include "game/publisher/orvelle/apps_flyer_analytics_module.h"
#include "game/publisher/orvelle/lumetra_analytics_module.h"
#include "game/ui/screens/loading_bar.h"

namespace game {

using namespace engine;

namespace {

constexpr float kBreath = 0.01F;
constexpr int kConsentTimeout = 30;
constexpr float kAttributionTimeout = 8;

// A value of 2500 truncates to 2 milliseconds, so Delay gets 0.002; anything from 0 up to 1000
// gives Delay a zero.
Wait Pause(float value) {
  const float milliseconds = std::trunc(value / 1000);
  return Delay(milliseconds / 1000);
}

Task Attempt(Task step) {
  try {
    // The exception surfaces at this await and ends here, which is what lets Launch go on to
    // LoadScene.
    co_await step;
  } catch (...) {
    LogCaught(&typeid(LoadingSceneManager));
  }
}

}  // namespace

const std::string& LoadingSceneManager::AppId() {
  return Device().GetSettings().applicationId;
}

const std::string& LoadingSceneManager::Key() {
  return Device().GetSettings().attributionKey;
}

void LoadingSceneManager::OnStart() {
  StartAsync(Launch());
}

Task LoadingSceneManager::Launch() {
  _bar->Init();
  co_await Pause(_delayStartSeconds);
  StartRoutine(_bar->StartFakeLoading());
  co_await EnableServices();
  co_await Delay(kBreath);
  co_await Attempt(_quillonManager->Initialize());
  co_await Delay(kBreath);
  co_await Attempt(StartAnalytics());
  co_await Attempt(FetchConfiguration());
  LoadScene(GAME_SCENE);
}

Task LoadingSceneManager::EnableServices() {
  for (const Ref<Object>& service : _objectsForEnable) {
    for (int i = 0; i < _delayFramesBetweenInitializeComponents; ++i) co_await EndOfFrame();
    Guarded([&] { service->SetActive(true); });
    co_await Pause(_delayEnableBetweenEachComponenSeconds);
  }
}

// Launch wraps this sequence in a single Attempt, so a throw partway skips the remaining steps,
// the wait for attribution included.
Task LoadingSceneManager::StartAnalytics() {
  Slot<LumetraAnalyticsModule>().Initialize();
  _quillonManager->InitLumetra();
  auto& attribution = Slot<AppsFlyerAnalyticsModule>();
  attribution.Initialize(AppId(), Key(), std::nullopt, kConsentTimeout);
  Analytics::Initialize();
  co_await attribution.FillAttribution(kAttributionTimeout);
}

Task LoadingSceneManager::FetchConfiguration() {
  // A throw here also skips the wait below, and Launch moves on to the game.
  co_await _quillonManager->InitVarionAsync();
  co_await WaitUntil([this] { return _quillonManager->IsFetchVarionconfig(); });
}

}  // namespace game
