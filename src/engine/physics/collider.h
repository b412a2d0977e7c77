#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// The form of a collider, along its object's axes.
struct Geometry {
  enum class Kind : std::uint8_t { kBox, kSphere, kCapsule, kMesh, kHull };

  Kind kind = Kind::kBox;
  Vec3 center = kZero;
  Vec3 halfSize = kZero;  ///< Of the box around it. For a sphere or a capsule, x is the radius.
  MeshPtr mesh;
  Vec3 meshScale = kOne;

  /// Spheres and capsules stay round: they grow by the largest factor that bears on their radius.
  Geometry Scaled(Vec3 scale) const;
  /// Shrunk to a point.
  bool IsEmpty() const;
  Bounds BoundsAt(Vec3 position, Quat rotation) const;
  bool operator==(const Geometry&) const = default;
};

/// A volume that follows its object's pose and scale. It counts while it is enabled on an active object and is not
/// scaled to nothing. Its fields may be changed at any time.
///
/// **Two colliders notice each other only if one is a trigger and one has a `RigidBody`** on its object or above it
/// (a `CharacterController` counts as one); colliders of the same body never do. So: give the tool that moves a
/// `RigidBody`, and give what waits to be touched none. Any number of waiting triggers may then overlap for free.
///
/// After each physics step, the components of both colliders' objects and of their bodies' objects hear
/// `OnTriggerEnter` when the overlap is new, whether by moving or by being enabled, `OnTriggerStay` in that step and
/// every later one, and `OnTriggerExit` when they have moved apart. Exits come first, then older colliders. A collider
/// that is switched off hears and causes nothing more, no exit either.
class Collider : public Component {
 public:
  // Set by the scene.
  bool _isTrigger = false;     ///< A trigger reports overlaps and stops nothing.
  bool _blocksPointer = true;  ///< False lets touch-downs and `RaycastPointer` pass through.

  /// Before the object's scale.
  virtual Geometry LocalGeometry() const = 0;
  /// Also while it is switched off.
  Bounds WorldBounds() const;

  /// For use right after `Add`: `zone.Add<BoxCollider>(size).AsTrigger()`.
  Collider& AsTrigger() {
    _isTrigger = true;
    return *this;
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
 public:
  // Set by the scene.
  Vec3 _size;
  Vec3 _center;

  explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : _size(size), _center(center) {}
  explicit BoxCollider(const Bounds& bounds) : BoxCollider(bounds.Size(), bounds.Center()) {}

  Geometry LocalGeometry() const override;
};

class SphereCollider : public Collider {
 public:
  // Set by the scene.
  float _radius;
  Vec3 _center;

  explicit SphereCollider(float radius = 0.5F, Vec3 center = kZero) : _radius(radius), _center(center) {}

  Geometry LocalGeometry() const override;
};

/// Stands along its object's up axis.
class CapsuleCollider : public Collider {
 public:
  // Set by the scene.
  float _radius;
  float _height;  ///< From tip to tip.
  Vec3 _center;

  explicit CapsuleCollider(float radius = 0.5F, float height = 2, Vec3 center = kZero)
      : _radius(radius), _height(height), _center(center) {}

  Geometry LocalGeometry() const override;
};

/// The triangles of a mesh. Rays hit their fronts and report texture coordinates.
class MeshCollider : public Collider {
 public:
  // Set by the scene.
  MeshPtr _mesh;
  /// Overlaps and collides as a solid wrapped around the mesh, as it always does on a simulated body.
  bool _convex = false;

  explicit MeshCollider(MeshPtr mesh = nullptr) : _mesh(std::move(mesh)) {}

  Geometry LocalGeometry() const override;
};

/// Adds a box around the mesh that the object shows; a unit box if it shows none.
BoxCollider& AddFittedBox(Object& object);

}  // namespace engine
