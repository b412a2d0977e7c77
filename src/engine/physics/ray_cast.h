#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"

namespace engine {

/// Where a ray enters a geometry. The ray and the normal are along the geometry's axes, from its centre. Only the hit's
/// distance, normal and texture coordinate are set. Worked out exactly: Bullet's convex casts only come close.
std::optional<RayHit> CastRay(const Ray& ray, const Geometry& geometry);

/// Whether a ray starts in or passes through a box within `maxDistance`.
bool RayMeets(const Ray& ray, float maxDistance, const Bounds& bounds);

}  // namespace engine
