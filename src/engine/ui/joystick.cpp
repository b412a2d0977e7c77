/*
 * Turns a drag into a direction, measured from where the press landed, and moves the base and
 * handle to match.
 */
#include "engine/ui/joystick.h"

#include <utility>

#include "engine/ui/widget.h"

namespace engine {
namespace {

/// A share of the reach, within which a resting finger does not steer.
constexpr float kDeadZone = 0.05F;

}  // namespace

float Joystick::Reach() const {
  return _base->ScreenRect().Size().x / 2;
}

void Joystick::Release() {
  // Resting comes first, so listeners to the signal already read a direction of zero.
  Rest();
  Released();
}

void Joystick::OnPress(Vec2 point) {
  _held = true;
  _origin = point;
  _restPosition = _base->AnchoredPosition();
  _base->SetScreenPosition(point);
  _base->_alpha = 1;
  Pressed();
}

void Joystick::OnDrag(Vec2 point) {
  if (!_held) return;
  // With a reach of 80, a drag of 40 gives 0.5 and one of 120 is cut from 1.5 to 1.
  const Vec2 push(ClampLength(Vec3((point - _origin) / Reach(), 0), 1));
  _direction = glm::length(push) > kDeadZone ? push : Vec2(0);
  _handle->SetAnchoredPosition(push * (_base->Size().x / 2));
}

void Joystick::OnRelease(bool /*inside*/) {
  if (_held) Release();
}

void Joystick::Rest() {
  _direction = {0, 0};
  const bool wasHeld = std::exchange(_held, false);
  if (!_base || !_handle) return;
  // Without a press, as on enabling, no resting place has been noted to return to.
  if (wasHeld) _base->SetAnchoredPosition(_restPosition);
  _base->_alpha = _restAlpha;
  _handle->SetAnchoredPosition({0, 0});
}

}  // namespace engine
