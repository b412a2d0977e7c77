/*
 * Rotates vectors by an angle in degrees without changing their length, with one formula serving
 * both planes.
 */
#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace game {

class UtilsVector3 {
 public:
  /// Turns x toward y.
  static engine::Vec2 RotateVector2XY(engine::Vec2 v, float angleDegress) {
    const float cos = std::cos(glm::radians(angleDegress));
    const float sin = std::sin(glm::radians(angleDegress));
    // At 90 degrees, (1, 0) becomes (0, 1).
    return {(v.x * cos) - (v.y * sin), (v.x * sin) + (v.y * cos)};
  }

  /// Turns x toward z.
  static engine::Vec3 RotateVector3XZ(engine::Vec3 v, float angleDegress) {
    // Passing z as the second coordinate reuses the formula; y is untouched.
    const engine::Vec2 turned = RotateVector2XY({v.x, v.z}, angleDegress);
    return {turned.x, v.y, turned.y};
  }
};

}  // namespace game
