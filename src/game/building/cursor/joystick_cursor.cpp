/*
 * The cursor and the joystick's manager meet only through events. Starting the cursor announces
 * it, the manager answers by showing the joystick and calling `Init`, and from then on each update
 * moves the target. Until `Init` has supplied both joystick and camera, updates do nothing.
 */
#include "game/building/cursor/joystick_cursor.h"

#include <cmath>

#include "engine/camera/virtual_camera.h"
#include "engine/ui/joystick.h"
#include "game/building/cursor/cursor_area.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/events/event_manager.h"

namespace game {

using namespace engine;

void JoystickGameCursor::StartHandler() {
  _home = (_targetMove ? *_targetMove : GetObject()).Position();
  _enableHandler = true;
  EventManager::EmitEvent(events::kJoystickGameCursorEnable, this);
}

void JoystickGameCursor::StopHandler() {
  _enableHandler = false;
  EventManager::EmitEvent(events::kJoystickGameCursorDisable, this);
}

void JoystickGameCursor::SetCursorSpeed(float sence) {
  if (sence > 0) _sence = sence;
}

void JoystickGameCursor::Init(Joystick& joystick) {
  if (!_targetMove) _targetMove = GetObject();
  _joy = joystick;
  _camera = CameraManager::Instance() ? CameraManager::Instance()->VirtualCamera() : nullptr;
}

void JoystickGameCursor::OnUpdate() {
  if (!TakesInput()) return;
  const Object& view = _camera->GetObject();
  Vec3 step = (view.Forward() * _joy->Vertical() + view.Right() * _joy->Horizontal()) * _sence;
  step.y = 0;
  // The limit applies to the sum of both axes: with `_sence` 0.1, a step of (0.08, 0.06) sums to
  // 0.14 and shrinks to about (0.057, 0.043). A `_sence` of 0 gives a zero step and never reaches
  // the division.
  const float length = std::abs(step.x) + std::abs(step.z);
  if (length > _sence) step *= _sence / length;
  const CursorArea area(_anchorBoundsMouseController, _home, _boundsMouseController);
  _targetMove->SetPosition(area.Clamp(_targetMove->Position() + step));
}

void JoyStickManager::OnEnable() {
  EventManager::StartListening(events::kJoystickGameCursorEnable, *this, [this](const EventData& cursor) {
    _joy->Release();
    _joy->GetObject().SetActive(true);
    cursor.As<JoystickGameCursor>()->Init(*_joy);
  });
  // Whichever cursor stops, the joystick is hidden, so stop the old cursor before starting the
  // next.
  EventManager::StartListening(events::kJoystickGameCursorDisable, *this,
                               [this] { _joy->GetObject().SetActive(false); });
}

void JoyStickManager::OnDisable() {
  EventManager::StopListening(*this);
}

}  // namespace game
