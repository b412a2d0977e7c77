#pragma once

#include <cstddef>
#include <deque>

#include "engine/scene/object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class TileGrass;

/// A tuft that vanishes under the mower.
class Grass : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Collider> _collider;

  void EnableCollider(bool enable) const;
};

/// Faces the way it is driven, and throws clippings for a while after each tuft.
class LawnMower : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _renderLawnmower;
  engine::Ref<engine::Object> _renderContainer;
  std::size_t _capacityStack = 1;  ///< The latest steps that make up its heading.
  engine::Ref<engine::ParticleSystem> _particles;
  float _timeAdditional = 0;    ///< What a tuft adds to the clippings' charge, which holds up to 1.
  float _timeFading = 0;        ///< What a frame takes off it.
  float _lerpRotation = 0.03F;  ///< Has no effect.

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void FaceAhead();
  void ThrowClippings();

  std::deque<engine::Vec3> _prewDirection;
  engine::Vec3 _lastposition = engine::kZero;
  float _currentTimeFaiding = 0;
  engine::Ref<TileGrass> _tileGrass;
};

}  // namespace game
