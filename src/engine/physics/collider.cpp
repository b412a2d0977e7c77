/*
 * Describes the different colliders in one common form, scales that form to the world and finds
 * the box around it. Colliders report themselves unscaled, and the rules that keep spheres and
 * capsules round are applied during scaling. Enabling a collider enters it in the physics system's
 * set; disabling takes it out and forgets its contacts.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kSmallestSize = 1e-5F;

float Largest(Vec3 vector) {
  return std::max({vector.x, vector.y, vector.z});
}

// A capsule is never shorter than its own width: radius 0.5 with half height 0.3 becomes a sphere
// of 0.5.
Vec3 CapsuleHalfSize(float radius, float halfHeight) {
  return {radius, std::max(halfHeight, radius), radius};
}

}  // namespace

Geometry Geometry::Scaled(Vec3 scale) const {
  // A mirroring scale would make the half size negative, so its sign is dropped there; `meshScale`
  // keeps it.
  Geometry scaled{kind, center * scale, glm::abs(halfSize * scale), mesh, meshScale * scale};
  Vec3& half = scaled.halfSize;
  if (kind == Kind::kSphere) half = Vec3(Largest(half));
  if (kind == Kind::kCapsule) half = CapsuleHalfSize(std::max(half.x, half.z), half.y);
  return scaled;
}

bool Geometry::IsEmpty() const {
  // All three sides must be tiny, so a flat box is not empty.
  return Largest(halfSize) < kSmallestSize;
}

Bounds Geometry::BoundsAt(Vec3 position, Quat rotation) const {
  const Vec3 middle = position + rotation * center;
  if (kind == Kind::kSphere) return {middle - halfSize, middle + halfSize};
  // Adds up how far each turned half axis reaches along the world's axes. A square of half size 1
  // turned by 45 degrees reaches 0.707 + 0.707 = 1.414.
  const Vec3 reach = glm::abs(rotation * kRight) * halfSize.x + glm::abs(rotation * kUp) * halfSize.y +
                     glm::abs(rotation * kForward) * halfSize.z;
  return {middle - reach, middle + reach};
}

Bounds Collider::WorldBounds() const {
  const Object& object = GetObject();
  return LocalGeometry().Scaled(object.WorldScale()).BoundsAt(object.Position(), object.Rotation());
}

void Collider::OnEnable() {
  Physics().Colliders().Add(*this);
}

void Collider::OnDisable() {
  Physics().Colliders().Remove(*this);
  Physics().GetContacts().Forget(*this);
}

Geometry BoxCollider::LocalGeometry() const {
  return {Geometry::Kind::kBox, _center, _size * 0.5F};
}

Geometry SphereCollider::LocalGeometry() const {
  return {Geometry::Kind::kSphere, _center, Vec3(_radius)};
}

Geometry CapsuleCollider::LocalGeometry() const {
  return {Geometry::Kind::kCapsule, _center, CapsuleHalfSize(_radius, _height / 2)};
}

Geometry MeshCollider::LocalGeometry() const {
  // The default geometry has no size and so counts as empty.
  if (!_mesh || _mesh->indices.empty()) return {};
  const Geometry::Kind kind = _convex ? Geometry::Kind::kHull : Geometry::Kind::kMesh;
  return {kind, _mesh->bounds.Center(), _mesh->bounds.Size() * 0.5F, _mesh};
}

BoxCollider& AddFittedBox(Object& object) {
  const Ref<MeshRenderer> renderer = object.Find<MeshRenderer>();
  if (!renderer || !renderer->SharedMesh()) return object.Add<BoxCollider>();
  return object.Add<BoxCollider>(renderer->SharedMesh()->bounds);
}

}  // namespace engine
