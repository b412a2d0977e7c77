#pragma once

#include <cstdint>

#include "engine/scene/object.h"

namespace game {

/// Carries its object around a pivot.
class CameraGeneralViewRotation : public engine::Component {
 public:
  // Set by the scene. It turns only while both objects are set.
  engine::Ref<engine::Object> _virtualCamera;
  engine::Ref<engine::Object> _pivotRotate;
  float _speedRotate = 0;  ///< Degrees a frame.

 private:
  void OnUpdate() override;
};

/// Announces its object as something for a camera to follow or look at.
class CameraTarget : public engine::Component {
 public:
  enum class TypeCameraTarget : std::uint8_t { FOLLOW, LOOK_AT };

  // Set by the scene.
  TypeCameraTarget _type = TypeCameraTarget::FOLLOW;
  bool _initOnEnable = false;

  TypeCameraTarget Type() const { return _type; }
  void Init();

 private:
  void OnEnable() override;
};

}  // namespace game
