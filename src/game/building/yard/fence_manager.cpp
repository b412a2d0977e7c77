/*
 * Runs the fence phase: it readies the composites and the cursor, then waits for the whole fence
 * to stand. Two paths watch for that, the composites' event and a routine that polls, and both
 * lead to `End`. `_didEventEndPhase` is shared by them, so whichever comes first closes the phase
 * and the other has no effect.
 */
#include "game/building/yard/fence_manager.h"

#include <algorithm>
#include <utility>

#include "game/building/hints/tutor.h"
#include "game/building/yard/fence.h"
#include "game/core/events/event_manager.h"

namespace game {

using namespace engine;

constexpr float kPollInterval = 1;

void FenceManager::OnEnable() {
  EventManager::StartListening(events::kFenceCompositeComplete, *this, &FenceManager::OnCompositeComplete);
}

void FenceManager::OnDisable() {
  EventManager::StopListening(*this);
  _focus.Stop();
}

void FenceManager::Init(CompleteCallback callback) {
  BuildPhaseCursor::Init(std::move(callback));
  _fences = GetObject().FindAllInChildren<FenceComposite>(Search::kIncludeInactive);
  for (const auto& composite : _fences) {
    composite->GetObject().SetActive(true);
    composite->Init();
  }
  EventManager::EmitEvent(events::kFenceManagerInited, this);
  FollowCursor();
  _cursor->StartHandler();
  if (_selectedTutor) _selectedTutor->GetObject().SetActive(true);
  ArmCost();
  _focus.StartSoon(CursorFocusHandlers());
  StartRoutine(Poll());
}

bool FenceManager::Complete() {
  // Gathers the composites on demand, so the question can be asked before `Init` has run.
  if (_fences.empty()) _fences = GetObject().FindAllInChildren<FenceComposite>(Search::kIncludeInactive);
  return std::ranges::all_of(_fences, [](const Ref<FenceComposite>& composite) { return composite->Complete(); });
}

// Tests before its first wait, so a fence that is already complete ends without a delay; otherwise
// completion is noticed here within about a second.
Task FenceManager::Poll() {
  while (!_didEventEndPhase && !Complete()) co_await Delay(kPollInterval);
  End(false);
}

void FenceManager::OnCompositeComplete() {
  if (Complete()) End(true);
}

void FenceManager::End(bool restartCursor) {
  // Must stay the first step: a second pass would pop the cursor out and report the end of the
  // phase again.
  if (std::exchange(_didEventEndPhase, true)) return;
  PopOut(_cursor->GetObject()).OnComplete(*this, [this] { _cursor->GetObject().SetActive(false); });
  EventManager::EmitEvent(events::kFenceFullComplete, this);
  _focus.Stop();
  if (restartCursor) _cursor->StartHandler();
  _cursor->StopHandler();
  EndPhase(this, true);
}

void FenceManager::CreateShadow() {
  for (const auto& fence : GetObject().FindAllInChildren<Fence>(Search::kIncludeInactive)) {
    // The old ghost goes first, since `CreateShadow` overwrites `_shadow` and the previous copy
    // would be left in the scene.
    fence->DeleteShadow();
    fence->CreateShadow(_shadowMaterial);
  }
}

}  // namespace game
