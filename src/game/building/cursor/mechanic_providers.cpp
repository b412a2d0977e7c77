/*
 * Components here choose how a mechanic is controlled and hand the matching cursor, hint and speed
 * to its phase. The choice is made on first request or at creation, whichever comes first, so the
 * hint and speed components can ask in their own `OnCreate` without depending on creation order.
 */
#include "game/building/cursor/mechanic_providers.h"

#include <utility>

#include "game/building/cursor/cursor_converters.h"
#include "game/building/cursor/cursor_speed.h"
#include "game/building/cursor/joystick_cursor.h"
#include "game/building/framework/build_phase_cursor.h"
#include "game/building/hints/tutor.h"

namespace game {

using namespace engine;
using Movement = MechanicMovementProvider::TypeMechanicMovement;

Ref<IConverterCursorPosition> CursorMechanicsProvider::GetCursor() {
  Init();
  return _mechanics.front();
}

CursorMechanicsProvider::TypeCursorMechanics CursorMechanicsProvider::CurrentTypeMechanics() {
  Init();
  return _currentTypeMechanics;
}

void CursorMechanicsProvider::OnCreate() {
  _currentTypeMechanics = TypeCursorMechanics::TAP_AND_HOLD;
  Init();
}

void CursorMechanicsProvider::Init() {
  if (std::exchange(_didInit, true)) return;
  _currentTypeMechanics = TypeCursorMechanics::DEFAULT;
  // Without a tap-and-hold converter the single entry is null, and the drag cursor then moves
  // freely.
  _mechanics = {GetObject().Find<ConverterCursorTapAndHold>()};
}

Ref<BaseGameCursor> MechanicMovementProvider::CurrentMechanic() {
  Init();
  return _currentMechanic;
}

Movement MechanicMovementProvider::CurrentTypeMechanics() {
  Init();
  return _currentTypeMechanics;
}

void MechanicMovementProvider::Init() {
  if (std::exchange(_didInit, true)) return;
  _mechanics = {GetObject().Find<JoystickGameCursor>()};
  GetMechanicMovement();
}

void MechanicMovementProvider::GetMechanicMovement() {
  _currentTypeMechanics = Movement::Joystick;
  _currentMechanic = _mechanics.front();
  // The first query for the mechanic therefore also changes the phase, so `_phase` must be set by
  // then.
  _phase->SetCursor(_currentMechanic);
}

void TutorProvider::HideTutors() const {
  for (const auto& tutor : _tutors) tutor->GetObject().SetActive(false);
}

// Destroys the replaced hints for good. `at` throws if the list has no entry for the mechanic.
Ref<Tutor> TutorProvider::ChooseTutor(bool tapAndHold) const {
  for (const auto& replaced : _toDestroyTutorDefault) replaced->Destroy();
  return _tutors.at(tapAndHold ? 1 : 0);
}

void MechanicTutorProvider::OnCreate() {
  HideTutors();
  // Without a movement provider the hints just stay hidden, and the default ones are kept.
  if (const auto movement = GetObject().Find<MechanicMovementProvider>()) {
    _phase->SetTutor(ChooseTutor(movement->CurrentTypeMechanics() == Movement::TapAndHold));
  }
}

// The name is joined from both parts: "floor" becomes "floorJoystick". A pair with no such field,
// such as "roofJoystick", gives 0 and leaves the cursor's own speed. This runs once, so later
// speeds do not reach the cursor from here.
void SpeedMechanicApplier::OnCreate() {
  auto& movement = GetObject().Get<MechanicMovementProvider>();
  std::string field = _phase;
  if (movement.CurrentTypeMechanics() == Movement::Joystick) field += "Joystick";
  if (movement.CurrentTypeMechanics() == Movement::TapAndHold) field += "TapAndHold";
  movement.CurrentMechanic()->SetCursorSpeed(_cursorSpeedProvider->CursorSpeed().Field(field));
}

}  // namespace game
