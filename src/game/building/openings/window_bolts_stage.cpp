/*
 * Slides the window into place, then readies its bolts and lets a held pointer turn the current
 * one. A bolt that is fully in reports back, which moves the stage on to the next or ends the
 * phase. Losing focus pauses the bolt just as lifting the finger does.
 */
#include "game/building/openings/window_bolts_stage.h"

#include <algorithm>
#include <utility>

#include "engine/core/input.h"
#include "game/building/cursor/cursor_speed.h"
#include "game/building/openings/screw_view.h"
#include "game/building/utilities/object_translate.h"
#include "game/core/audio/vibro_emiter.h"

namespace game {

using namespace engine;

void WindowBoltsStage::Init(CompleteCallback callback) {
  BuildPhase::Init(std::move(callback));
  _currentBolt = _bolts.at(_currentBoltIndex);
  // Without a speed provider the duration stays 0, and the bolts fall back on their own default.
  if (const auto speeds = GetObject().Find<ConverterCursorSpeedProvider>()) {
    _boltDuration = speeds->GetSpeed(_mechanicFieldName);
  }
  _windowPosition->MoveToTarget({*this, &WindowBoltsStage::OnGotMoveWindow});
  _focus.StartSoon({.pause = {*this, &WindowBoltsStage::LetGo}});
}

void WindowBoltsStage::OnGotMoveWindow() {
  for (const auto& bolt : _bolts) {
    bolt->Init(_boltDuration);
    bolt->OnInteracted.Add(*this, &WindowBoltsStage::HandleScrewTap);
  }
}

void WindowBoltsStage::OnUpdate() {
  if (!_currentBolt || _selfCompleted || _focus.IsPaused()) return;
  if (Input().PointerPressed() && !std::exchange(_isStartScrew, true)) VibroEmiter::Vibrate(TypeVibroConfig::EASY);
  // Checks for held rather than pressed, so the next bolt starts turning under the same hold.
  // Until the window has arrived, bolts ignore the call.
  if (Input().PointerHeld() && !_currentBolt->IsAnimate) _currentBolt->PlayAnimation();
  if (Input().PointerReleased()) LetGo();
}

void WindowBoltsStage::LetGo() {
  _isStartScrew = false;
  _currentBolt->PauseAnimation();
}

void WindowBoltsStage::HandleScrewTap() {
  ++_currentBoltIndex;
  if (std::ranges::none_of(_bolts, [](const Ref<ScrewView>& bolt) { return bolt->IsInteractable; })) {
    for (const auto& bolt : _bolts) bolt->OnInteracted.RemoveAll(*this);
    EndPhase(this, true);
  }
  // After the last bolt the index equals the size, and the current bolt stays the last one.
  if (_currentBoltIndex < _bolts.size()) _currentBolt = _bolts[_currentBoltIndex];
}

void WindowBoltsStage::EndPhase(BuildPhase* completed, bool sendEvents) {
  BuildPhase::EndPhase(completed, sendEvents);
  _focus.Stop();
}

}  // namespace game
