#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/physics/collider.h"

class btCollisionShape;
class btTransform;
class btVector3;

// The seam between our geometry and Bullet's.
namespace engine {

using ShapePtr = std::shared_ptr<btCollisionShape>;

/// A shape whose origin is the geometry's centre. The geometry is not empty.
ShapePtr MakeShape(const Geometry& geometry);

/// A shape with its origin somewhere in the world.
struct PlacedShape {
  btCollisionShape* shape = nullptr;
  Vec3 center = kZero;
  Quat rotation = kNoRotation;

  PlacedShape MovedBy(Vec3 offset) const { return {shape, center + offset, rotation}; }
};

btVector3 ToBullet(Vec3 vector);
btTransform ToBullet(Vec3 position, Quat rotation);
Vec3 FromBullet(const btVector3& vector);
Quat RotationOf(const btTransform& transform);

}  // namespace engine
