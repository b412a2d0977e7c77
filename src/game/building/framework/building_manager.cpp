/*
 * Takes a house through its unfinished phases. Loading cuts the scene's list down to the part from
 * the first incomplete phase on; `OnStart` starts the first of these, and each phase gets
 * `NextPhase` as its callback, which picks and starts the following one. When none is left,
 * `EndHouse` switches the listed objects off and sends `kOnEndBuildManager`, on which
 * `InteriorDataSave` clears the furniture choices. `OnCreate` must have filtered the list before
 * `OnStart` reads it.
 */
#include "game/building/framework/building_manager.h"

#include <algorithm>

#include "game/building/framework/interior_data_save.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/build_manager_configurator.h"
#include "game/core/looks/land.h"
#include "game/core/settings/saves.h"

namespace game {

using namespace engine;

namespace {

bool IsUnfinished(const Ref<BuildPhase>& phase) {
  return !phase->IsCompleted();
}

}  // namespace

std::string BuildingManager::LAND_ID() const {
  const auto land = GetObject().Find<Land>();
  return land ? land->ID() : "";
}

bool BuildingManager::Complete() const {
  return _phases.empty() || _phases.back()->IsCompleted();
}

Ref<BuildPhase> BuildingManager::GetNextItemPhase(Ref<BuildPhase> completePhase,
                                                  const std::vector<Ref<BuildPhase>>& source) {
  if (!completePhase && !source.empty()) return source.front();
  // The direct successor is tried first: with A, B, C and A just completed, B is returned if
  // unfinished. If B is already complete, the search below begins again at the front.
  for (std::size_t i = 1; i < source.size(); ++i) {
    if (source[i - 1] == completePhase && IsUnfinished(source[i])) return source[i];
  }
  const auto unfinished = std::ranges::find_if(source, IsUnfinished);
  return unfinished != source.end() ? *unfinished : nullptr;
}

void BuildingManager::OnCreate() {
  if (const auto configurator = GetObject().Find<BuildManagerConfigurator>()) configurator->Configure(_phases);
  TryLoad();
  EventManager::EmitEvent(events::kLevelInitialized, LevelProgressBar::ProgressBarData{_phases});
  if (!_phasesFiltrationToBuild.empty()) EventManager::EmitEvent(events::kOnStartBuildManager, this);
}

void BuildingManager::OnEnable() {
  EventManager::StartListening(events::kClickNextPhase, *this, &BuildingManager::OnClickNextPhase);
}

void BuildingManager::OnStart() {
  if (_phasesFiltrationToBuild.empty()) {
    // Every phase is stored but the plot is not recorded, or it would not have been loaded.
    EndHouse();
  } else {
    _phasesFiltrationToBuild.front()->Init({*this, &BuildingManager::NextPhase});
  }
}

void BuildingManager::OnDisable() {
  EventManager::StopListening(*this);
}

void BuildingManager::TryLoad() {
  // Only the completed phases at the front are cut: of done, open, done the last two stay. A later
  // entry can therefore be complete already.
  _phasesFiltrationToBuild.assign(std::ranges::find_if(_phases, IsUnfinished), _phases.end());
}

void BuildingManager::NextPhase(Ref<BuildPhase> completePhase) {
  _currentPhase = GetNextItemPhase(completePhase, _phasesFiltrationToBuild);
  if (!_currentPhase) {
    EndHouse();
    return;
  }
  EventManager::EmitEvent(events::kPreInitNextBuildPhase, _currentPhase);
  // Recorded before `Init`, so the stored name is already this phase's when its own code runs.
  Saves::CurrentPhase().SetValue(std::string(PhaseKeyName(_currentPhase->KeyPhase())));
  _currentPhase->Init({*this, &BuildingManager::NextPhase});
}

void BuildingManager::EndHouse() {
  SetActive(_disableAfterComplete, false);
  EventManager::EmitEvent(events::kOnEndBuildManager, this);
}

void BuildingManager::ForceComplete() {
  SetActive(_disableAfterComplete, false);
  // No end event is sent on this path, so the choices are deleted directly.
  InteriorDataSave::Instance()->DeleteData();
}

void BuildingManager::StartNPhase(Ref<BuildPhase> completePhase) {
  if (_currentPhase) _currentPhase->EndPhaseVisual();
  NextPhase(completePhase);
}

}  // namespace game
