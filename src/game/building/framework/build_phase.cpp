/*
 * Drives a tree of construction steps. Init starts a phase and its first child; each child's
 * completion calls InitNextSubPhase on the parent, which starts the next child or finishes the
 * parent. Every ending goes through EndPhase and then CheckComplete, which saves the flag and
 * notifies whoever started the phase. Whether a phase is complete depends on its saved flag, its
 * own ending and its children, weighed by its completion type.
 */
#include "game/building/framework/build_phase.h"

#include <string>
#include <utility>

#include "platform/platform.h"
#include "platform/preference_store.h"
#include "engine/core/runtime.h"
#include "game/building/framework/building_manager.h"
#include "game/building/framework/saver_phase.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/publisher/game/events_analytics.h"
#include "game/ui/hud/smile_popup.h"

namespace game {

using namespace engine;

bool BuildPhase::IsCompleted() {
  if (const auto saver = CompleteSaverPhase(); saver && saver->Load()) return true;
  // Every child is asked, since asking is what restores a stored child's finished look.
  bool childrenCompleted = true;
  for (const auto& node : _nodes) childrenCompleted &= node->IsCompleted();
  switch (_typeComplete) {
    case TypeCompleteBuildPhase::ONLY_SELF: return _selfCompleted;
    case TypeCompleteBuildPhase::ONLY_CHILD: return childrenCompleted;
    case TypeCompleteBuildPhase::FULL: break;
  }
  return _selfCompleted && childrenCompleted;
}

void BuildPhase::Init(CompleteCallback callback) {
  GetObject().SetActive(true);
  for (const auto& node : _nodes) node->InitNode(*this);
  // Must precede the start of the children: one that ends at once can complete this phase within
  // the same call.
  _onCompleteCallback.Add(std::move(callback));
  SetActive(_enableToStart, true);
  InitNextSubPhase(*this);
  InitCamera();
  EventManager::EmitEvent(events::kPhaseStarted, this);
  Saves::CurrentPhase().SetValue(std::string(PhaseKeyName(_keyPhase)));
  if (const auto analytics = EventsAnalytics::Instance(); analytics && _eventAnalitycsID != TypeEventID::EMPTY) {
    analytics->PhaseStarted(Saves::CurrentLevelTotal().Value(), _eventAnalitycsID);
  }
}

void BuildPhase::InitCamera() {
  if (const auto cameras = CameraManager::Instance()) cameras->SetCamera(_camera);
}

void BuildPhase::InitNextSubPhase(BuildPhase& /*parentPhase*/) {
  // Reached from Init and again as the callback of each child. A FULL phase without children or a
  // saved flag is not complete here, so it waits for its own EndPhase; an ONLY_CHILD phase without
  // children finishes immediately.
  if (const auto next = BuildingManager::GetNextItemPhase(_currentNodePhase, _nodes)) {
    _currentNodePhase = next;
    next->Init({*this, &BuildPhase::InitNextSubPhase});
  } else if (IsCompleted()) {
    Finish();
  }
}

void BuildPhase::Finish() {
  if (_showPopup) {
    EndWithThumbsUp();
  } else {
    EndPhase(this, true);
  }
}

void BuildPhase::EndPhase(BuildPhase* /*completed*/, bool sendEvents) {
  EndPhaseVisual();
  // Set before CheckComplete, since FULL and ONLY_SELF phases depend on it.
  _selfCompleted = true;
  // Without events the phase is still saved and its callback still runs.
  if (sendEvents) {
    if (const auto analytics = EventsAnalytics::Instance(); analytics && _eventAnalitycsID != TypeEventID::EMPTY) {
      analytics->PhaseFinished(Saves::CurrentLevelTotal().Value(), _eventAnalitycsID);
    }
    EventManager::EmitEvent(events::kPhaseEnded, this);
  }
  CheckComplete();
}

void BuildPhase::EndPhasePopup(BuildPhase* completed, const std::function<void()>& preComplete,
                               float normalOffsetPopupSmile, float delayEnPhase) {
  if (preComplete) preComplete();
  Device().Preferences().DeleteKey(SelectedColor);
  if (const auto smile = SmilePopup::Instance()) {
    smile->ShowPopupScreenPosition(normalOffsetPopupSmile, TypeSmile::THUMBSUP);
  }
  StartRoutine(After(delayEnPhase, [this, completed = Ref(completed)] { EndPhase(completed.Get(), true); }));
}

void BuildPhase::CheckComplete() {
  // A FULL phase that has ended itself stays open while a child is unfinished.
  if (!IsCompleted()) return;
  // Saved before the callback, which may start the next phase.
  TrySaveComplete();
  _onCompleteCallback(*this);
  // Emptied so that a second ending does not notify the same listener again.
  _onCompleteCallback.Clear();
}

void BuildPhase::TrySaveComplete() {
  if (const auto saver = CompleteSaverPhase()) saver->Save();
}

void BuildPhase::DeleteData() {
  if (const auto saver = CompleteSaverPhase()) saver->DeleteSave();
}

Ref<SaverPhase> BuildPhase::CompleteSaverPhase() {
  // Looked up on first use and kept; while none is found, each call searches again.
  if (!_completeSaverPhase) _completeSaverPhase = GetObject().Find<SaverPhase>();
  return _completeSaverPhase;
}

void BuildPhaseDefaultComplet::Init(CompleteCallback callback) {
  BuildPhase::Init(std::move(callback));
  EndPhase(this, true);
}

}  // namespace game
