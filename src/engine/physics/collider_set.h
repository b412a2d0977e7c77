#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/shape.h"

class btCollisionObject;
class btDynamicsWorld;

namespace engine {

class RigidBody;

inline bool BoundsMeet(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
         b.min.z <= a.max.z;
}

/// A live collider as physics last saw it.
struct Volume {
  enum class Role : std::uint8_t {
    kTrigger,
    kObstacle,  ///< Solid, and not moved by the simulation.
    kBodyPart,  ///< Solid, on a simulated body.
  };

  PlacedShape Placed() const { return {shape.get(), center, rotation}; }

  Ref<Collider> collider;
  std::uint32_t id = 0;  ///< The collider's instance id.
  Ref<Object> bodyObject;
  Ref<RigidBody> rigidBody;
  Role role = Role::kObstacle;

  Geometry localGeometry;
  Geometry geometry;  ///< At the world's scale.
  std::uint32_t poseVersion = 0;
  Vec3 center = kZero;
  Quat rotation = kNoRotation;
  Bounds bounds;
  ShapePtr shape;  ///< Null while the geometry is empty.
  std::shared_ptr<btCollisionObject> proxy;

  bool changed = false;  ///< Since the last step.
  Vec3 travel = kZero;   ///< Since the last step.
};

/// Every live collider, kept in Bullet's world.
class ColliderSet {
 public:
  ColliderSet();
  ~ColliderSet();

  void Add(Collider& collider);
  void Remove(const Collider& collider);
  /// Makes a rigid body or a character controller the body of the colliders on and below its object.
  void AddBody(Component& body);
  void RemoveBody(const Component& body);

  /// Catches up with what has moved or changed. Everything below answers as of the last call.
  void Refresh();
  /// Forgets what has changed, at the end of a step.
  void ClearChanges();

  /// By id, which is oldest first.
  const std::map<std::uint32_t, Volume>& Volumes() const { return _volumes; }
  const Volume* Find(std::uint32_t id) const;
  /// The volumes whose bounds meet `bounds`, oldest first. Valid until the next call.
  std::span<const Volume* const> Near(const Bounds& bounds);
  /// Where something solid has moved or gone since the last step.
  const std::vector<Bounds>& Disturbances() const { return _disturbances; }

  /// The shortest move that takes `shape` out of `other`; none if they do not overlap.
  std::optional<Penetration> Overlap(const PlacedShape& shape, const PlacedShape& other);
  bool SphereOverlaps(Vec3 center, float radius, const PlacedShape& other);

  btDynamicsWorld& BulletWorld();

 private:
  struct Bullet;

  void Refresh(Volume& volume);
  void FindBody(Volume& volume) const;
  void Rebuild(Volume& volume);
  void Place(Volume& volume, Vec3 center, Quat rotation);

  std::unique_ptr<Bullet> _bullet;
  std::map<std::uint32_t, Volume> _volumes;
  std::unordered_multimap<std::uint32_t, Ref<Component>> _bodies;  ///< By their objects' instance ids.
  bool _bodiesChanged = false;
  std::vector<const Volume*> _near;
  std::vector<Bounds> _disturbances;
};

}  // namespace engine
