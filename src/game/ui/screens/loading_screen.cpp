/*
 * Shows a container while a house loads and sets a row of dots hopping at the first level load.
 * Events drive both: the level events handle the dots and the canvas order, the house events the
 * container.
 */
#include "game/ui/screens/loading_screen.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/core/events/event_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kHopTime = 0.4F;

Task Hop(Ref<Object> dot, float height) {
  // The resting height is read once, before the first hop, and both moves aim at fixed heights, so
  // no drift builds up. A dot at 10 with a height of 30 goes to 40 and back to 10.
  const float rest = dot->LocalPosition().y;
  co_await Delay(kHopTime);
  while (true) {
    co_await MoveAxisTo(*dot, Axis::kY, rest + height, kHopTime, Space::kLocal);
    co_await MoveAxisTo(*dot, Axis::kY, rest, kHopTime, Space::kLocal);
  }
}

}  // namespace

void LoadingScreen::OnCreate() {
  // This makes -1, one below the order that the end of a level load sets.
  _root->_sortOrder = NormalSortingLevel - 1;
}

void LoadingScreen::OnEnable() {
  EventManager::StartListening(events::kLevelLoadingStart, *this, &LoadingScreen::StartLoading);
  EventManager::StartListening(events::kLevelLoadingFinish, *this, &LoadingScreen::FinishLoading);
  EventManager::StartListening(events::kHouseLoadStart, *this, &LoadingScreen::LandLoadStart);
  EventManager::StartListening(events::kHouseLoadEnd, *this, &LoadingScreen::LandLoadEnd);
}

void LoadingScreen::OnDisable() {
  EventManager::StopListening(*this);
}

void LoadingScreen::StartLoading() {
  _isLoading = true;
  Loading();
}

void LoadingScreen::FinishLoading() {
  // The dots are not stopped here. `_dotsHop` stays set, so the next load finds them hopping and
  // starts no second routine.
  _isLoading = false;
  UnloadLoadingScene();
}

void LoadingScreen::LandLoadStart() {
  _container->SetActive(true);
}

void LoadingScreen::LandLoadEnd() {
  _container->SetActive(false);
}

void LoadingScreen::Loading() {
  // A second start would take a dot in mid-air for its place of rest, and the dots would creep up with every load.
  if (!_isLoading || _dotsHop) return;
  _dotsHop = true;
  for (const Ref<Object>& dot : _loadingDots) engine::StartAsync(*dot, Hop(dot, _amplitude));
}

void LoadingScreen::UnloadLoadingScene() {
  _root->_sortOrder = NormalSortingLevel;
}

}  // namespace game
