/*
 * Finds where a ray enters a box, a capsule or a mesh, in the geometry's own axes. `CastRay` picks
 * the routine, and `RayMeets` is the cheap test against bounds that comes before it. Boxes and
 * bounds share `Cross`, which cuts the ray's line down axis by axis. Distances count in lengths of
 * the ray's direction, so callers pass a unit vector to get world units.
 */
#include "engine/physics/ray_cast.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Lets a ray along the edge between two triangles hit at least one.
constexpr float kEdgeTolerance = 1e-5F;

/// The stretch of a ray's line that lies in a box; empty when `enter` is beyond `leave`.
struct Crossing {
  float enter = -kAnyDistance;
  float leave = kAnyDistance;
  int enteredAxis = 0;
};

Crossing Cross(const Ray& ray, const Bounds& box) {
  Crossing crossing;
  for (int axis = 0; axis < 3; ++axis) {
    const float low = box.min[axis] - ray.origin[axis];
    const float high = box.max[axis] - ray.origin[axis];
    const float speed = ray.direction[axis];
    if (speed == 0) {
      // Parallel to this pair of faces and outside them. A `leave` of 0 keeps the stretch empty
      // even when `maxDistance` is infinite.
      if (low > 0 || high < 0) return {.enter = kAnyDistance, .leave = 0};
      continue;
    }
    // The last face entered and the first one left bound the stretch. From x = -3 towards +x, a
    // box from -1 to 1 has low 2 and high 4, so the ray enters at 2 and leaves at 4.
    const float enter = (speed > 0 ? low : high) / speed;
    if (enter > crossing.enter) crossing = {enter, crossing.leave, axis};
    crossing.leave = std::min(crossing.leave, (speed > 0 ? high : low) / speed);
  }
  return crossing;
}

std::optional<RayHit> CastAtBox(const Ray& ray, Vec3 halfSize) {
  const Crossing crossing = Cross(ray, {-halfSize, halfSize});
  // A negative `enter` means that the ray starts inside the box or has it behind.
  if (crossing.enter < 0 || crossing.enter > crossing.leave) return {};
  Vec3 normal = kZero;
  normal[crossing.enteredAxis] = ray.direction[crossing.enteredAxis] > 0 ? -1 : 1;
  return RayHit{.normal = normal, .distance = crossing.enter};
}

/// How many times `direction` must be added to `origin` to come within `radius` of zero; negative for never.
float StepsToRadius(Vec3 origin, Vec3 direction, float radius) {
  const float speedSquared = glm::dot(direction, direction);
  if (speedSquared == 0) return -1;
  const float nearest = -glm::dot(origin, direction) / speedSquared;
  const Vec3 miss = origin + direction * nearest;
  const float inside = radius * radius - glm::dot(miss, miss);
  // Steps back from the nearest point to where the radius is first reached. `direction` may have
  // any length: from x = -3 with a radius of 1, a direction of 1 along x takes 2 steps and one of
  // 0.5 takes 4.
  return inside < 0 ? -1 : nearest - std::sqrt(inside / speedSquared);
}

/// A sphere is a capsule whose spine has no length.
std::optional<RayHit> CastAtCapsule(const Ray& ray, float radius, float halfSpine) {
  const auto fromSpine = [&](Vec3 point) { return point - kUp * std::clamp(point.y, -halfSpine, halfSpine); };
  if (glm::length(fromSpine(ray.origin)) < radius) return {};

  constexpr Vec3 kLevel{1, 0, 1};
  // Seen from above, the side is a circle. Flattening shortens the direction, but the steps still
  // count along the full ray, so `side` compares directly with `cap`.
  const float side = StepsToRadius(ray.origin * kLevel, ray.direction * kLevel, radius);
  float distance = side >= 0 && std::abs(ray.At(side).y) <= halfSpine ? side : kAnyDistance;
  // Whole spheres can stand in for the caps: the parts inside the capsule are never reached before
  // its surface.
  for (const float end : {-halfSpine, halfSpine}) {
    const float cap = StepsToRadius(ray.origin - kUp * end, ray.direction, radius);
    if (cap >= 0) distance = std::min(distance, cap);
  }
  if (distance == kAnyDistance) return {};
  return RayHit{.normal = Normalized(fromSpine(ray.At(distance))), .distance = distance};
}

std::optional<RayHit> CastAtMesh(const Ray& ray, const Geometry& geometry) {
  const Mesh& mesh = *geometry.mesh;
  const Vec3 scale = geometry.meshScale;
  // An odd number of negative scales reverses the winding, so the cross product points inwards.
  // The sign corrects both the facing test and the normal.
  const float mirroring = scale.x * scale.y * scale.z < 0 ? -1 : 1;
  std::optional<RayHit> nearest;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    const Vec3 toB = (b.position - a.position) * scale;
    const Vec3 toC = (c.position - a.position) * scale;
    const Vec3 normal = glm::cross(toB, toC);
    const float approach = -glm::dot(ray.direction, normal);
    // Triangles seen from behind or edge-on are not hit, which also keeps `approach` from being
    // zero below.
    if (approach * mirroring <= 0) continue;

    // The ray is measured from the geometry's centre but the vertices from the mesh's origin,
    // hence the added centre.
    const Vec3 fromA = ray.origin + geometry.center - a.position * scale;
    const float distance = glm::dot(fromA, normal) / approach;
    if (distance < 0 || (nearest && distance >= nearest->distance)) continue;
    const Vec3 moment = glm::cross(fromA, ray.direction);
    const float shareB = glm::dot(toC, moment) / approach;
    const float shareC = -glm::dot(toB, moment) / approach;
    const float shareA = 1 - shareB - shareC;
    // The shares are the corners' weights at the hit and add up to 1. A negative one puts the
    // point outside the triangle.
    if (std::min({shareA, shareB, shareC}) < -kEdgeTolerance) continue;
    nearest = RayHit{.normal = glm::normalize(normal) * mirroring,
                     .distance = distance,
                     .textureCoord = a.uv * shareA + b.uv * shareB + c.uv * shareC};
  }
  return nearest;
}

}  // namespace

std::optional<RayHit> CastRay(const Ray& ray, const Geometry& geometry) {
  // Hulls are made from a mesh as well, so rays meet their triangles and not the simplified hull.
  if (geometry.mesh) return CastAtMesh(ray, geometry);
  if (geometry.kind == Geometry::Kind::kBox) return CastAtBox(ray, geometry.halfSize);
  // `halfSize.y` includes the round end: a radius of 0.5 and a half height of 1 leave a half spine
  // of 0.5.
  return CastAtCapsule(ray, geometry.halfSize.x, geometry.halfSize.y - geometry.halfSize.x);
}

bool RayMeets(const Ray& ray, float maxDistance, const Bounds& bounds) {
  const Crossing crossing = Cross(ray, bounds);
  // Raising `enter` to 0 accepts a start inside the box, while a box behind the ray fails because
  // its `leave` is negative.
  return std::max(crossing.enter, 0.0F) <= std::min(crossing.leave, maxDistance);
}

}  // namespace engine
