#pragma once

#include "engine/camera/lens.h"
#include "engine/core/math.h"

namespace engine {

inline constexpr int kShadowMapSize = 1536;

/// The ball of the world within which shadows are drawn.
struct ShadowArea {
  Vec3 center = kZero;
  float radius = 1;

  /// The side of one texel of the shadow map, in world units.
  float TexelSize() const { return 2 * radius / kShadowMapSize; }
  /// From the world to the clip space of a sun that looks at this area. The area moves by whole texels only, so that
  /// the edges of shadows stand still while the camera travels.
  Mat4 SunViewProjection(Vec3 toSun) const;
};

/// How far away the ground is at the middle of the view; a fair guess when the view is level or upwards.
float FocusDistance(const Viewpoint& view, float groundLevel);

/// Fits around the nearer ground in view and what stands on it. The radius takes only a few fixed values.
ShadowArea FitShadowArea(const Viewpoint& view, float aspect, float groundLevel);

}  // namespace engine
