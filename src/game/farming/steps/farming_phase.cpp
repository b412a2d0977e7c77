/*
 * Runs the steps of a farming scene as a chain. Enabling the director begins the first step, and
 * each step's completion signal calls back into `NextPhase`, which looks up the successor by
 * position and begins it.
 */
#include "game/farming/steps/farming_phase.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/camera/virtual_camera.h"
#include "game/building/utilities/point_curiosity.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/farming/inventory/inventory_manager.h"
#include "game/publisher/game/events_analytics.h"

namespace game {

using namespace engine;

void FarmingPhase::Init(Completion callback) {
  OnCompleteCallback.Clear();
  OnCompleteCallback.Add(std::move(callback));
  GetObject().SetActive(true);
}

void FarmingPhase::EndPhase() {
  if (InventoryManager::Instance()->EnableFarmingInters())
    EventManager::EmitEvent(events::kPreInitNextBuildPhase, *this);
  const std::string level = std::to_string(Saves::CurrentLevel().Value());
  EventsAnalytics::Instance()->FarmingFinished(_eventAnalitycsID, _farmingType, level);
}

void MaterialFarming::OnEnable() {
  SetActive(_enableToStart, true);
  _curiosity->Init(*_player, *_camera);
  // At least one step is needed, as `at` throws on an empty list.
  Begin(_farmingPhases.at(0));
}

void MaterialFarming::NextPhase(FarmingPhase& completed) {
  Begin(GetNextItemPhase(completed));
}

Ref<FarmingPhase> MaterialFarming::GetNextItemPhase(FarmingPhase& completed) const {
  auto step = std::ranges::find(_farmingPhases, Ref(completed));
  // With three steps, completing the one at index 2 moves `step` to the end and gives none. A step
  // that was not found is not advanced at all.
  if (step == _farmingPhases.end() || ++step == _farmingPhases.end()) return {};
  return *step;
}

void MaterialFarming::Begin(Ref<FarmingPhase> phase) {
  // Set before `Init`, so a step that completes inside its own `Init` does not have its successor
  // overwritten here.
  _currentPhase = phase;
  if (phase) phase->Init({*this, &MaterialFarming::NextPhase});
}

}  // namespace game
