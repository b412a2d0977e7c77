/*
 * Turns the joystick's push into walking relative to the camera, once a frame. The same movement
 * sets the facing, the animator's speed and the controller's step.
 */
#include "game/farming/player/player_movement.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/joystick.h"

namespace game {

using namespace engine;

void PlayerMovement::OnCreate() {
  _animator = GetObject().Find<Animator>();
  _charController = GetObject().Find<CharacterController>();
}

bool PlayerMovement::IsPlayerStay() const {
  return _joystick->Direction() == Vec2(0);
}

Quat PlayerMovement::HeadingTo(const Object& place) const {
  // Dropping the height keeps the character upright when the place lies higher or lower.
  return LookRotation((place.Position() - GetObject().Position()) * Vec3(1, 0, 1));
}

void PlayerMovement::OnUpdate() {
  Vec3 movement = kZero;
  if (!IsPlayerStay()) {
    const Vec3 push{_joystick->Horizontal(), 0, _joystick->Vertical()};
    // A push of (1, 0, 1) would give a length of 5.66 at speed 4; the clamp makes it 4, so
    // diagonals are no faster.
    movement = AngleAxis(ToEuler(_camera->Rotation()).y, kUp) * ClampLength(push * moveSpeed, moveSpeed);
    GetObject().SetRotation(Slerp(GetObject().Rotation(), LookRotation(movement), rotSpeed * kFrameTime));
  }
  _animator->SetFloat(kSpeed, glm::dot(movement, movement));
  // The fall is added only here, so the animator reads 0 at rest.
  _charController->Move((movement + kUp * minFall) * kFrameTime);
}

}  // namespace game
