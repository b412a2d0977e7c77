#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// An upright capsule that walks among solid colliders: it slides along walls, climbs gentle slopes and low edges, and
/// is pushed out of whatever appears around it. It enters triggers without a `RigidBody`, and both it and the solid
/// that it walks into hear `OnCollisionEnter`.
class CharacterController : public CapsuleCollider {
 public:
  /// The object's origin is between the feet.
  explicit CharacterController(float radius = 0.4F, float height = 1.8F)
      : CapsuleCollider(radius, height, {0, height / 2, 0}) {}

  /// Moves the object as far along `offset` as it can go. Gravity is the caller's business.
  void Move(Vec3 offset);
  /// Whether the last move ended on the ground.
  bool IsGrounded() const { return _grounded; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Pushes `position` out of the solids around it. False if they leave no room.
  bool MakeRoom(Vec3& position);

  bool _grounded = false;
};

}  // namespace engine
