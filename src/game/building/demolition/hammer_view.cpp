/*
 * Plays the hammer's swing as one routine: the body flies to the point while the model turns,
 * winds up and strikes, then both return. A single flag marks a swing in progress, so taps during
 * it are dropped, not queued. Disabling the object midway restores the resting place and pose.
 */
#include "game/building/demolition/hammer_view.h"

#include <utility>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace game {

using namespace engine;

constexpr float kFlightTime = 0.5F;
constexpr Vec3 kWoundUp{10, 20, -20};
constexpr float kWindUpTime = 0.4F;
constexpr float kStrikeTime = 0.2F;
constexpr float kRecoilTime = 0.4F;

void HammerView::OnCreate() {
  _hammerPosition = GetObject().Get<RigidBody>();
  _hammerView = GetObject().Child(0);
  ResetInitPosition();
}

void HammerView::ResetInitPosition() {
  _initPosition = GetObject().Position();
}

void HammerView::ActivateMove(const RayHit& hit) {
  if (IsReady()) MoveToPosition(hit.point);
}

void HammerView::MoveToPosition(Vec3 point) {
  _endMove = true;
  _restPose = _hammerView->LocalRotation();
  _swing = StartRoutine(Swing(point));
  // If the routine is not running, nothing else would clear the flag, and the hammer would never
  // be ready again.
  if (!_swing.IsRunning()) _endMove = false;
}

void HammerView::OnDisable() {
  _movementLocked.Stop();
  if (!std::exchange(_endMove, false)) return;
  _swing.Stop();
  // The routine does not wait for every tween it starts, so they are stopped separately.
  StopTweens(GetObject());
  StopTweens(*_hammerView);
  GetObject().SetPosition(_initPosition);
  _hammerView->SetLocalRotation(_restPose);
}

Task HammerView::Swing(Vec3 point) {
  // Not awaited, so the flight and the turn share the same half second.
  MoveTo(_hammerPosition->GetObject(), point, kFlightTime).SetEase(Ease::kInOutQuad);
  co_await RotateBy(*_hammerView, kForward * kStrikeTurn, kFlightTime, Space::kLocal).SetEase(Ease::kInOutQuad);
  const Quat striking = _hammerView->LocalRotation();
  co_await RotateTo(*_hammerView, FromEuler(kWoundUp), kWindUpTime, Space::kLocal).SetEase(Ease::kInOutQuad);
  co_await RotateTo(*_hammerView, striking, kStrikeTime, Space::kLocal).SetEase(Ease::kInOutQuad);
  OnHammerBlow(point);
  // Undoes the 35 degree turn during the flight home, taking 0.4 of its 0.5 seconds.
  RotateBy(*_hammerView, kForward * -kStrikeTurn, kRecoilTime, Space::kLocal).SetEase(Ease::kInOutQuad);
  co_await MoveTo(_hammerPosition->GetObject(), _initPosition, kFlightTime);
  _endMove = false;
}

}  // namespace game
