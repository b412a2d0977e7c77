/*
 * Runs a roof stage and the cursor that serves it. RoofStage hides its sheets on creation, shows
 * and arms them in Init, and ends once the last one reports in through OnSheetIn. HouseRoofHandler
 * starts and stops the cursor as focus, resources and the phase allow.
 */
#include "game/building/roof/roof_stage.h"

#include <algorithm>
#include <utility>

#include "game/core/events/event_manager.h"

namespace game {

using namespace engine;

void RoofStage::OnCreate() {
  for (const auto& plane : _planes) plane->SheetObject().SetActive(false);
}

void RoofStage::Init(CompleteCallback callback) {
  BuildPhase::Init(std::move(callback));
  for (const auto& plane : _planes) plane->SheetObject().SetActive(true);
  for (const auto& plane : _planes) plane->Init({*this, &RoofStage::OnSheetIn});
}

void RoofStage::OnSheetIn() {
  const bool allIn = std::ranges::all_of(_planes, [](const Ref<PlaneRoof>& plane) { return plane->Complete(); });
  // The flag is set in the same step as the test, so a further report cannot call Finish twice.
  if (allIn && !std::exchange(_isEnding, true)) Finish();
}

void HouseRoofHandler::OnEnable() {
  EventManager::StartListening(events::kLackOfResources, *this, &HouseRoofHandler::LockBuilding);
  _focus.Start(
      {.pause = {*this, &HouseRoofHandler::LockBuilding}, .resume = {*this, &HouseRoofHandler::UnlockMovement}});
}

void HouseRoofHandler::Init(CompleteCallback callback) {
  BuildPhaseCursor::Init(std::move(callback));
  FollowCursor();
  if (!_focus.IsPaused()) UnlockMovement();
  ArmCost();
}

void HouseRoofHandler::EndPhase(BuildPhase* completed, bool sendEvents) {
  BuildPhaseCursor::EndPhase(completed, sendEvents);
  // The watch stops before the cursor is locked, so a later resume cannot start it again.
  _focus.Stop();
  _cursor->GetObject().SetActive(false);
  LockBuilding();
}

}  // namespace game
