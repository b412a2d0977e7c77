#pragma once

#include <optional>
#include <string>

#include "engine/physics/queries.h"
#include "engine/scene/object.h"

namespace game {

/// Goes with another object without being its child, so it takes none of its scale.
class TransformSoftChild : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _softParent;
  engine::Vec3 _localOffset = engine::kZero;  ///< Along the world's axes.
  bool _rotateAtParent = false;

 private:
  void OnUpdate() override;
};

/// What a ray meets of a layer on its way down from some way above `point`.
std::optional<engine::RayHit> SurfaceBelow(engine::Vec3 point, int layer);

/// Keeps a view on the surface below it, facing into that surface.
class RaycasterHitView : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _renderView;
  float _lerpSpeedPosition = 0.3F;  ///< The share of the way covered in a physics step.
  float _lerpSpeedRotation = 0.2F;
  engine::Vec3 _renderOffset = engine::kZero;
  std::string _layerCollision;

 private:
  void OnFixedUpdate() override;
};

/// Whenever it is enabled, moves a subject under another parent, keeping its place in the world.
class ParentChanger : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _subject;
  engine::Ref<engine::Object> _parent;

 private:
  void OnEnable() override;
};

/// Marks something that is in the way.
class Obstacle : public engine::Component {};

}  // namespace game
