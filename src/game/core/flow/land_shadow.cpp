/*
 * Takes one plot from marker to finished house. SetState moves it between BLUE, GREEN and COMPLETE
 * and redraws the marker. LoadHouse sets BUILDING by itself once the house stands, and FinishPlot
 * ends the run by paying, saving and dropping the house. The build manager's events reach the
 * markers of other plots too, so the end handler compares houses to find its own. LoadHouse fills
 * the house and its template, and RemoveHouse clears both.
 */
#include "game/core/flow/land_shadow.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "game/building/framework/building_manager.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_config.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/lands_data_save.h"
#include "game/core/flow/level.h"
#include "game/core/looks/land.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_service.h"
#include "game/ui/hud/land_ui.h"

namespace game {

using namespace engine;
using enum LandShadow::TypeState;

namespace {

constexpr float kGhostLinger = 0.7F;

// Inactive children are painted too, so a part that is switched on later already has the right
// colour.
void Paint(const Object& ghost, const MaterialPtr& material) {
  for (const Ref<MeshRenderer>& renderer : ghost.FindAllInChildren<MeshRenderer>(Search::kIncludeInactive)) {
    renderer->SetMaterial(material);
  }
}

}  // namespace

void LandShadow::OnStart() {
  UpdateComponentsState();
  _landUi->OnClickView.Add(*this, &LandShadow::OnClickView);
  _landUi->OnClickBack.Add(*this, &LandShadow::OnClickBack);
  EventManager::StartListening(events::kOnStartBuildManager, *this, &LandShadow::OnStartBuildManager);
  EventManager::StartListening(events::kOnEndBuildManager, *this, &LandShadow::OnEndBuildManager);
}

void LandShadow::OnDestroy() {
  EventManager::StopListening(*this);
  RemoveHouse();
}

Level& LandShadow::City() const {
  return *GetObject().FindInParents<Level>();
}

// IsBuilding covers this plot as well, so a second press during its own load is refused.
bool LandShadow::CanStart() const {
  return !City().IsBuilding() && GameManager::Instance()->IsFirstUnfinishedCity(City());
}

void LandShadow::SetState(TypeState state) {
  // An unload still counting down would otherwise hide the widget and the finished house of the
  // new state.
  _unloading.Stop();
  _currentState = state;
  UpdateComponentsState();
  if (const auto cameras = CameraManager::Instance(); cameras && state == GREEN) cameras->FocusLand(_index);
}

void LandShadow::UpdateComponentsState() {
  // Without both containers nothing is redrawn, though SetState has already stored the state.
  if (!_shadowContainer || !_renderContainer) return;
  _shadowContainer->SetActive(_currentState != COMPLETE);
  _renderContainer->SetActive(_currentState == COMPLETE);
  GetObject().SetActive(true);
  if (_currentState == GREEN) {
    // The widget offers to build, which a city further on cannot do yet.
    _landUi->SetActive(GameManager::Instance()->IsFirstUnfinishedCity(City()), true, false);
    Paint(*_shadowContainer, GameConfig::Instance()->TransparentHouseGreen());
  } else if (_currentState == BLUE) {
    HideWidget();
    Paint(*_shadowContainer, GameConfig::Instance()->TransparentHouseBlue());
  } else if (_currentState == COMPLETE) {
    _landUi->SetActive(true, false, false);
  }
}

void LandShadow::Show() {
  _unloading.Stop();
  _landUi->SetActive(true, _currentState == GREEN, false);
  _renderContainer->SetActive(_currentState == COMPLETE);
}

void LandShadow::HideWidget() {
  _landUi->SetActive(false, false, false);
}

void LandShadow::OnClickBuild() {
  if (_currentState != GREEN || !CanStart()) return;
  HideWidget();
  // The city hears of the press before the load starts and begins to unload its finished houses.
  onClick(*this);
  LoadLandBuilding();
}

void LandShadow::LoadLandBuilding() {
  if (!CanStart()) return;
  // Set before the coroutine starts, because the house does not exist until the load ends. Until
  // then this flag alone makes IsInProgress true and keeps other plots from starting.
  _processLoading = true;
  _unloading.Stop();
  StartAsync(LoadHouse());
}

Task LandShadow::LoadHouse() {
  EventManager::EmitEvent(events::kHouseLoadStart);
  EventManager::EmitEvent(events::kLevelLoadingStart);
  co_await EndOfFrame();
  _landResourceRef = co_await Slot<Assets>().Load<ObjectTemplate>(_refland);
  EventManager::EmitEvent(events::kLevelLoadingFinish);

  Object& house = _landResourceRef.Build(City().GetObject());
  // The template's own position serves as an offset from the marker: a marker at x = 10 and an
  // offset of 1 put the house at x = 11.
  house.SetPosition(GetObject().Position() + house.LocalPosition());
  _landInstance = house.Get<Land>();
  house.SetActive(true);

  HideWidget();
  City().SetCurrentLand(*this);
  // Cleared only now that the house is recorded, so IsInProgress stays true from the press to the
  // end of the build.
  _processLoading = false;
  _shadowContainer->SetActive(false);
  // Assigned directly, since SetState would show the ghost again for a state other than COMPLETE.
  _currentState = BUILDING;
  EventManager::EmitEvent(events::kHouseLoadEnd);
}

void LandShadow::UnloadAndDespawn() {
  // A second call during the countdown does not restart it. SetState, Show and LoadLandBuilding
  // cancel it.
  if (!_unloading.IsRunning()) _unloading = StartAsync(UnloadLater());
}

Task LandShadow::UnloadLater() {
  co_await DelayRealTime(Level::kUnloadDelay);
  HideWidget();
  // The ghost is left alone, so an unfinished plot stays marked on the map.
  _renderContainer->SetActive(false);
  RemoveHouse();
}

// Works with nothing loaded, so it may be called twice. The house goes before the template it was
// built from is released.
void LandShadow::RemoveHouse() {
  if (_landInstance) _landInstance->GetObject().Destroy();
  if (_landResourceRef) Slot<Assets>().Release(_refland);
  _landInstance = nullptr;
  _landResourceRef = {};
}

void LandShadow::ForceCompleteBuildManager() {
  if (_landInstance) _landInstance->Manager()->ForceComplete();
}

void LandShadow::Abandon() {
  RemoveHouse();
  SetState(BLUE);
}

// This runs on other plots' markers too, so their ghosts also vanish while a house is being built.
// OnEndBuildManager brings back those of unfinished plots.
void LandShadow::OnStartBuildManager() {
  _landUi->SetActive(false, true, false);
  _hidingGhost.Stop();
  _hidingGhost = StartAsync(After(kGhostLinger, [this] { _shadowContainer->SetActive(false); }));
}

void LandShadow::OnEndBuildManager(const EventData& manager) {
  // A build that ends within the linger time would otherwise have its ghosts hidden just after
  // they return.
  _hidingGhost.Stop();
  _land = manager.As<BuildingManager>()->GetObject().Find<Land>();
  // The first test matters on markers without a house, where two null references would compare
  // equal.
  if (_landInstance && _landInstance == _land) {
    FinishPlot();
  } else {
    _shadowContainer->SetActive(_currentState != COMPLETE);
  }
  _landUi->SetInteractible(true);
}

// Saving reads the house, so it comes before RemoveHouse. SetState shows the finished look before
// the built house goes, so the plot does not stand empty.
void LandShadow::FinishPlot() {
  Reward();
  LandsDataSave::Save(*_landInstance);
  SetState(COMPLETE);
  RemoveHouse();
  City().SetCurrentLand(nullptr);
}

void LandShadow::Reward() const {
  const Ref<CurrencyManager> rewards = CurrencyManager::Instance();
  // A house that was stored whole ends without ever having announced its start.
  rewards->PrepareLevelReward(_id);
  // In the popup flow the reward is held back. Otherwise it is added to the currency at once.
  if (GameManager::Instance()->FlowOnFinish() == GameManager::kRewardPopupFlow) {
    rewards->HoldLevelReward();
  } else {
    CurrencyService::Instance()->Add(rewards->CurrentLevelReward());
  }
}

void LandShadow::OnClickView() {
  if (_currentState != COMPLETE) return;
  City().ShowShadows();  // Takes the back button from a house that was being looked at.
  // Must follow ShowShadows, which resets this finished plot's widget as well and would take its
  // back button away again.
  _landUi->SetActive(true, false, true);
  if (const auto cameras = CameraManager::Instance()) {
    cameras->FocusLand(_index);
    cameras->ZoomIn();
    EventManager::EmitEvent(events::kOnZoominCompliteHouse);
  }
}

void LandShadow::OnClickBack() {
  if (_currentState != COMPLETE) return;
  _landUi->SetActive(true, false, false);
  if (const auto cameras = CameraManager::Instance()) {
    cameras->ZoomOut();
    // Brings back the city panel that the zoom-in event hid.
    EventManager::EmitEvent(events::kOnZoomoutCompliteHouse);
  }
}

}  // namespace game
