/*
 * Times the hints for an idle player. `BaseTutor` shows its first child after a wait that each new
 * `ActivateListening` restarts, and `TutorInputWait` drives that wait from the pointer and from
 * popup focus. `TutorUITrigger` runs a timer of its own and sends overlay events instead of
 * showing a child.
 */
#include "game/building/hints/idle_hints.h"

#include <utility>

#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "game/building/hints/tutor.h"
#include "game/core/flow/game_config.h"

namespace game {

using namespace engine;

namespace {

bool TutorialsEnabled() {
  // A missing configuration counts as tutorials being off.
  return GameConfig::Instance() && GameConfig::Instance()->EnableTutor();
}

}  // namespace

void BaseTutor::OnStart() {
  if (!IsTutorialComplete() && GetObject().ChildCount() > 0) {
    _container = GetObject().Child(0);
    Hide();
  }
  // The container stays unset both when the tutorial is complete and when the object has no child,
  // so this test covers both.
  if (!_container || !TutorialsEnabled()) {
    GetObject().SetActive(false);
  } else if (_activateOnStart) {
    ActivateListening();
  } else {
    DiactivateListening();
  }
}

void BaseTutor::OnUpdate() {
  if (_disableOnTouch && Input().PointerHeld()) Hide();
}

void BaseTutor::ActivateListening() {
  if (IsTutorialComplete() || !TutorialsEnabled()) return;
  // Only one wait may run: with `_timeToShow` at 2, a second call after 1 second moves the hint
  // from second 2 to second 3.
  ClearCoroutine();
  _cor = StartRoutine(DelayShow());
}

void BaseTutor::DiactivateListening() {
  if (IsTutorialComplete()) return;
  ClearCoroutine();
  Hide();
}

void BaseTutor::OnUnComplete() {
  if (!_showOnce) ActivateListening();
}

Task BaseTutor::DelayShow() {
  co_await Delay(_timeToShow);
  Show();
}

void BaseTutor::SetShown(bool shown) {
  if (TutorialsEnabled() && _container) _container->SetActive(shown);
}

void TutorInputWait::OnEnable() {
  if (IsTutorialComplete()) return;
  EventManager::StartListening(events::kShowPanelUiFocus, *this, [this] { _block = true; });
  EventManager::StartListening(events::kHidePanelUiFocus, *this, [this] {
    _block = false;
    ActivateListening();
  });
}

void TutorInputWait::OnUpdate() {
  if (_block || Input().PointerHeld()) {
    DiactivateListening();
  } else if (Input().PointerReleased()) {
    ActivateListening();
  }
}

void TutorInputWait::OnDisable() {
  EventManager::StopListening(*this);
}

void TutorUITrigger::OnStart() {
  if (IsTutorialComplete()) {
    GetObject().SetActive(false);
  } else if (!Input().PointerHeld()) {
    RestartTimeout();
  }
}

void TutorUITrigger::OnUpdate() {
  if (Input().PointerReleased()) {
    RestartTimeout();
  } else if (Input().PointerHeld() && std::exchange(_armed, false)) {
    _cor.Stop();
    EventManager::EmitEvent(events::kHideTutorUi);
  }
}

void TutorUITrigger::RestartTimeout() {
  _armed = true;
  _cor.Stop();
  _cor = StartRoutine(After(_timeout, [] { EventManager::EmitEvent(events::kShowTutorUi); }));
}

void LookAtCameraReverce::OnUpdate() {
  if (const auto camera = Camera::Main()) {
    GetObject().SetRotation(LookRotation(GetObject().Position() - camera->GetObject().Position()));
  }
}

}  // namespace game
