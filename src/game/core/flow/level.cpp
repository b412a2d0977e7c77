/*
 * Decides which plot of a city comes next and starts it. LoadLands turns the saved record into
 * marker states, LoadLand hands a plot to its marker, and the end of a build comes back through
 * OnCompleteBuildManager, which picks the following plot for the map or for LoadNextLand. Plots
 * are searched in list order, so that order is the play order. LoadAndSpawn and the slot arrays
 * load houses by index, apart from the markers.
 */
#include "game/core/flow/level.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/log.h"
#include "engine/scene/assets.h"
#include "game/building/framework/building_manager.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/land_shadow.h"
#include "game/core/flow/lands_data_save.h"
#include "game/core/flow/level_configurator.h"
#include "game/core/settings/serializer.h"
#include "game/farming/inventory/inventory_manager.h"
#include "game/publisher/game/remote_config_game_value_parser.h"

namespace game {

using namespace engine;
using enum LandShadow::TypeState;

namespace {

// Looking up an unknown plot adds an unfinished entry to the record, so a new plot counts as
// unfinished.
bool IsUnfinished(const Ref<LandShadow>& land) {
  return !LandsDataSave::Load(land->ID()).Complete;
}

template <class Predicate>
Ref<LandShadow> FirstOf(const std::vector<Ref<LandShadow>>& lands, Predicate matches) {
  const auto found = std::ranges::find_if(lands, matches);
  return found != lands.end() ? *found : nullptr;
}

}  // namespace

void Level::OnCreate() {
  if (GetObject().Find<LevelConfigurator>()) {
    // The configurator may change the list, so it runs before the listeners are attached and the
    // slots are sized, and before the event's receivers count the plots.
    _landsShadow = ConfiguredLands();
    EventManager::EmitEvent(events::kCityChanged, this);
  }
  for (const Ref<LandShadow>& land : _landsShadow) land->onClick.Add(*this, &Level::OnClickLandShadow);
  _landInstances.resize(_landsShadow.size());
  _landResourceRefs.resize(_landsShadow.size());
  EventManager::StartListening(events::kRestartGame, *this, &Level::ReleaseResources);
}

void Level::OnEnable() {
  EventManager::StartListening(events::kOnEndBuildManager, *this, &Level::OnCompleteBuildManager);
}

void Level::OnDisable() {
  EventManager::StopListening(events::kOnEndBuildManager, *this, &Level::OnCompleteBuildManager);
}

void Level::OnDestroy() {
  for (const Ref<LandShadow>& land : _landsShadow) {
    // A marker may already be gone when the city is destroyed.
    if (land) land->onClick.RemoveAll(*this);
  }
  EventManager::StopListening(*this);
}

std::vector<Ref<LandShadow>> Level::ConfiguredLands() const {
  std::vector<Ref<LandShadow>> lands = _landsShadow;
  if (const auto configurator = GetObject().Find<LevelConfigurator>()) configurator->Configure(lands);
  return lands;
}

// Asks the record and not the markers' states, so it also works before LoadLands has set them.
int Level::GetBlueCount() const {
  return static_cast<int>(std::ranges::count_if(_landsShadow, IsUnfinished));
}

bool Level::IsBuilding() const {
  return std::ranges::any_of(_landsShadow, &LandShadow::IsInProgress);
}

Ref<LandShadow> Level::GetNextLand() const {
  return FirstOf(_landsShadow, [](const Ref<LandShadow>& land) {
    return land->CurrentState() == BLUE || land->CurrentState() == GREEN;
  });
}

void Level::LoadLands() {
  // Resetting the states now would turn the plot under construction back into an unstarted one.
  if (IsBuilding()) return;
  for (const Ref<LandShadow>& land : _landsShadow) land->SetState(IsUnfinished(land) ? BLUE : COMPLETE);
  const Ref<LandShadow> next = GetNextLand();
  if (!next) return;
  next->SetState(GREEN);

  // With the map on, the player starts the plot by hand, except on the way back from farming. The
  // farming flag is then cleared, so the next load stops at the map again.
  if (RemoteConfigGameValueParser::MapEnabled() && !InventoryManager::IsFarming()) return;
  InventoryManager::SetIsFarming(false);
  LoadLand(next);
}

void Level::LoadLand(Ref<LandShadow> target) {
  if (!target || !target->CanStart()) return;
  _currentLand = target;
  target->LoadLandBuilding();
  // The other plots lose their widgets and finished looks after the unload delay. Ghosts stay.
  for (const Ref<LandShadow>& land : _landsShadow) {
    if (land != target) land->UnloadAndDespawn();
  }
}

void Level::LoadLand(int index) {
  if (index < 0 || index >= CountLands()) {
    // Plots are logged counting from one: index 7 in a city of five gives "no plot 8".
    platform::LogWarning(fmt::format("{} has no plot {}", _id, index + 1));
    return;
  }
  const Ref<LandShadow> target = _landsShadow[static_cast<std::size_t>(index)];
  // A finished house would end at once, and be paid and counted a second time.
  if (!IsUnfinished(target)) {
    platform::LogWarning(fmt::format("{} is finished already", target->ID()));
    return;
  }
  // Only a loaded house can be given up. While one is still loading, or if the target is itself
  // under construction, LoadLand below finds the city busy and does nothing.
  if (_currentLand && _currentLand != target && _currentLand->LandInstance()) {
    _currentLand->ForceCompleteBuildManager();
    // Must come before LoadLand, which refuses to start while a house is in progress.
    _currentLand->Abandon();
  }
  LoadLand(target);
}

void Level::OnClickLandShadow() {
  for (const Ref<LandShadow>& land : _landsShadow) {
    if (land->CurrentState() == COMPLETE) land->UnloadAndDespawn();
  }
}

void Level::OnCompleteBuildManager(const EventData& manager) {
  const std::string finished = manager.As<BuildingManager>()->LAND_ID();
  _nextLandShadow = FirstOf(_landsShadow, [&](const Ref<LandShadow>& land) {
    // The finished plot is ruled out by id, since its own marker may not have handled this event
    // yet. With A complete, B just ended and C and D blue, the next is C. After the last plot
    // there is none, and the map call does nothing.
    return land->ID() != finished && land->CurrentState() == BLUE;
  });
  if (GameManager::Instance()->FlowOnFinish() != GameManager::kRewardPopupFlow) ShowMapAtNextLand();
}

void Level::FocusNextLandShadow() {
  if (!IsBuilding()) ShowMapAtNextLand();
}

void Level::ShowMapAtNextLand() {
  if (!_nextLandShadow) return;
  // Also cancels unloads still counting down on finished plots, which would hide them on the map.
  ShowShadows();
  _currentLand = nullptr;
  CameraManager::Instance()->SetMapInitPosition();
  EventManager::EmitEvent(events::kHidePanelUiFocus);
  CameraManager::Instance()->StartMapCursor();
  // Comes last because GREEN also moves the camera to the plot, after the map's starting position
  // has been set.
  _nextLandShadow->SetState(GREEN);
}

void Level::LoadNextLand() {
  if (RemoteConfigGameValueParser::MapEnabled()) {
    FocusNextLandShadow();
  } else {
    LoadLand(_nextLandShadow);
  }
}

void Level::ShowShadows() {
  for (const Ref<LandShadow>& land : _landsShadow) {
    if (land->CurrentState() == COMPLETE) land->Show();
  }
}

Task Level::LoadAndSpawn(int index) {
  const auto slot = static_cast<std::size_t>(index);
  // A slot that already has its house is left as it is. An index out of range throws.
  if (_landInstances.at(slot)) co_return;
  _landResourceRefs[slot] = co_await Slot<Assets>().Load<ObjectTemplate>(_landRefs.at(slot));
  _landInstances[slot] = _landResourceRefs[slot].Instantiate(GetObject());
}

Task Level::UnloadAndDespawn(int index) {
  const auto slot = static_cast<std::size_t>(index);
  co_await DelayRealTime(kUnloadDelay);
  // The instance goes before the template it was made from is released.
  if (const Ref<Object> house = _landInstances.at(slot)) house->Destroy();
  ReleaseResource(slot);
}

void Level::ReleaseResources() {
  for (std::size_t slot = 0; slot < _landResourceRefs.size(); ++slot) ReleaseResource(slot);
}

// The reference is cleared after the release, so a second call for the same slot does not release
// it twice.
void Level::ReleaseResource(std::size_t slot) {
  if (_landResourceRefs[slot]) Slot<Assets>().Release(_landRefs[slot]);
  _landResourceRefs[slot] = {};
}

void Level::DeleteSave() {
  Serializer::Delete(LandsDataSave::Key);
}

}  // namespace game
