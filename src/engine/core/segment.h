#pragma once

#include "engine/core/math.h"

namespace engine {

/// The segment may be a single point.
inline float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float lengthSquared = glm::dot(along, along);
  const float share = lengthSquared > 0 ? glm::dot(point - from, along) / lengthSquared : 0;
  return glm::distance(point, Lerp(from, to, share));
}

}  // namespace engine
