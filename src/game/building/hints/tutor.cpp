/*
 * Shows and hides a phase's hints by sending events to the tutorial overlay, with a payload that
 * each kind of hint builds in `Payload`. `OnStart` arms the delayed show; enough holding hides the
 * hint and arms it again, unless it may show only once.
 */
#include "game/building/hints/tutor.h"

#include <utility>

#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "game/core/settings/saves.h"

namespace game {

using namespace engine;

bool IsTutorialComplete() {
  return Saves::TutorComplete().Value() != 0;
}

void Tutor::Deactivate() {
  if (TutorComplete() || _forceDeactivateFromHost) return;
  DeactivateTutor();
  _forceDeactivateFromHost = true;
}

void Tutor::OnStart() {
  if (TutorComplete()) {
    GetObject().SetActive(false);
  } else {
    Arm();
  }
}

void Tutor::OnUpdate() {
  if (!_isShowTutorial || !Input().PointerHeld()) return;
  // Holding adds up over separate touches, as only `ActivateTutor` resets it: with a limit of 1
  // second, holds of 0.6 and 0.5 seconds hide the hint.
  _timeAccumulate += kFrameTime;
  if (_timeAccumulate < _timeAccumulateToDeactivate) return;
  DeactivateTutor();
  if (!_onlyOnceTimeActivate) Arm();
}

void Tutor::OnDisable() {
  // The pending show is stopped first, so it cannot bring the hint back after the object is
  // disabled.
  _cor.Stop();
  DeactivateTutor();
}

void Tutor::Arm() {
  _cor.Stop();
  _cor = ShowLater([this] { ActivateTutor(); });
}

Routine Tutor::ShowLater(std::function<void()> show) {
  return StartRoutine(After(_delayActvate, [show = std::move(show)] {
    if (!Input().PointerHeld()) show();
  }));
}

void Tutor::ActivateTutor() {
  if (TutorComplete()) return;
  _timeAccumulate = 0;
  EventManager::EmitEvent(events::kShowTutorUi, Payload());
  _isShowTutorial = true;
}

void Tutor::DeactivateTutor() {
  if (!TutorComplete()) Withdraw();
}

void Tutor::Withdraw() {
  EventManager::EmitEvent(events::kHideTutorUi, Payload());
  _isShowTutorial = false;
}

EventData Tutor::Payload() {
  if (_typeMenu == TutorData::TypeTutorMenu::INFINITY_) return {};
  return TutorData{.sender = this, .typeMenu = _typeMenu};
}

void TutorPointConrolled::ActivateTutor() {
  if (!_forceDeactivateFromHost) TutorPoint::ActivateTutor();
}

void TutorMulty::Deactivate() {
  if (TutorComplete() || std::exchange(_forceDeactivateFromHost, true)) return;
  EventManager::EmitEvent(events::kHideTutorUi, Part(false));
}

void TutorMulty::OnStart() {
  if (TutorComplete()) return;
  TutorPointConrolled::OnStart();
  // The base start arms the caption; this second routine shows the finger, and checks the host's
  // flag itself once the delay is over.
  ShowLater([this] {
    if (!TutorComplete() && !_forceDeactivateFromHost) EventManager::EmitEvent(events::kShowTutorUi, Part(false));
  });
}

TutorData TutorMulty::Part(bool caption) {
  TutorData data = FingerData();
  data.multyTutor = true;
  data.isInfinityTutor = caption;
  return data;
}

}  // namespace game
