#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// Fixes, when it is created, the field of view that suits the shape of the screen.
class CameraAdaptiveFOV : public engine::Component {
 public:
  // Set by the scene.
  std::function<float(float heightOverWidth)> _curve;
  engine::Vec2 _valueFOV{0, 0};

  /// In degrees; 60 until one of these has been created.
  static float FOV();
  /// For the screen as it is now.
  float GetFOV() const;

 private:
  void OnCreate() override;
};

}  // namespace game
