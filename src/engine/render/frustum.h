#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

/// The part of the world that a view-projection matrix shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  /// False only if the box stays outside, also while it is moved by `sweep`.
  bool Touches(const Bounds& box, Vec3 sweep = kZero) const;

 private:
  std::array<Vec4, 6> _planes{};  ///< They face inwards.
};

}  // namespace engine
