#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Makes the colliders on and below its object one body, whose trigger events also reach this object.
///
/// A kinematic body goes where its object is put, by a cursor or a tween; a simulated one falls, tumbles and comes to
/// rest on solid colliders. Moving a simulated body's object puts the body there.
class RigidBody : public Component {
 public:
  enum class Motion : std::uint8_t { kKinematic, kSimulated };
  enum class Constraints : std::uint8_t { kNone, kFreezePosition, kFreezeRotation, kFreezeAll };

  // Set by the scene. They may be changed at any time.
  Motion _motion;
  Constraints _constraints = Constraints::kNone;
  bool _useGravity = true;
  float _mass = 1;
  /// A kinematic body that moves up to this far in one step also enters the triggers that it passed on the way. A
  /// longer move is a jump and touches only where it lands.
  float _sweepLimit = 2;

  explicit RigidBody(Motion motion = Motion::kKinematic) : _motion(motion) {}

  /// Live, set to be simulated and not frozen in every way.
  bool IsSimulated() const;
  /// Adds to a simulated body's speed, in units a second, and to its spin, in degrees a second about the world's axes.
  void Push(Vec3 velocity, Vec3 spin = kZero);
  /// False only while the simulation is moving it.
  bool IsResting() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
