#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// An explosion that can be set off again and again, wherever its object stands.
class Bomb : public Component {
 public:
  // Set by the scene.
  float _range = 1;
  float _strength = 3;  ///< The speed of the fragments, in units a second.

  void Explode() const;
};

/// Shoots from its object at a point. Nothing on the way stops a shot.
class Gun : public Component {
 public:
  // Set by the scene.
  float _impactRadius = 0.15F;
  float _strength = 2;     ///< The speed of the fragments, in units a second.
  float _interval = 0.1F;  ///< Seconds between shots.

  void SetTargetPosition(Vec3 position) { _target = position; }
  /// The first shot falls at once. A gun on an inactive object does not fire.
  void StartShooting();
  void StopShooting();

 private:
  Task Shoot();

  Vec3 _target = kZero;
  Routine _shooting;
};

}  // namespace engine
