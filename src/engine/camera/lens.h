#pragma once

#include "engine/core/math.h"

namespace engine {

struct Lens {
  float fieldOfView = 60;  ///< From the bottom of the screen to its top, in degrees.
  float nearClip = 0.2F;
  float farClip = 400;

  bool operator==(const Lens&) const = default;
};

Lens Lerp(const Lens& from, const Lens& to, float share);

/// Where the world is seen from, and through what.
struct Viewpoint {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  Lens lens;
  float focus = 0;  ///< How far ahead lies what it shows; 0 for nothing in particular.

  /// From the world to GL's clip space, for a picture `aspect` times as wide as it is high.
  Mat4 ViewProjection(float aspect) const;
};

/// A view that turns swings around what it looks at, rather than passing straight over it. Between two views that both
/// have a focus it circles from one's to the other's, so that each stays in sight all the way.
Viewpoint Lerp(const Viewpoint& from, const Viewpoint& to, float share);

}  // namespace engine
