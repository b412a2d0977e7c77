#pragma once

#include <limits>
#include <optional>
#include <span>

#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

// Questions to the colliders as they stand at this moment, triggers included.
namespace engine {

inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

struct RayHit {
  Ref<Collider> collider;
  Vec3 point = kZero;
  Vec3 normal = kUp;
  float distance = 0;
  Vec2 textureCoord{0, 0};  ///< Zero unless the collider is a mesh.
};

/// The nearest collider that the ray enters. One that it starts inside is not hit.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kAnyDistance, LayerMask layers = kAllLayers);

/// The nearest collider under the pointer, seen from the main camera, of those that block the pointer. It is the one
/// whose object hears `OnTouchDown` on a press that no widget took.
std::optional<RayHit> RaycastPointer(float maxDistance = kAnyDistance);

/// Writes the colliders that a sphere overlaps to `found`, oldest first and as many as fit, and returns their number.
int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, LayerMask layers = kAllLayers);

/// The shortest move that takes one collider out of another.
struct Penetration {
  Vec3 direction = kUp;
  float distance = 0;
};

/// How to move `collider` out of `other` if its object stood at `position`; none if they would not overlap or
/// either is switched off.
std::optional<Penetration> ComputePenetration(const Collider& collider, Vec3 position, const Collider& other);

}  // namespace engine
