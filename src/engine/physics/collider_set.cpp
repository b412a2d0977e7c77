/*
 * Mirrors the colliders added to it as volumes in a Bullet world and answers queries about them.
 * `Refresh` compares each volume with its collider and moves or rebuilds its Bullet object where
 * something differs. Change flags, travel and the bounds that solids have left pile up until
 * `ClearChanges`. `Near` finds candidates by their boxes, and `Overlap` then measures a single
 * pair.
 */
#include "engine/physics/collider_set.h"

#include <algorithm>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

class VolumeGatherer : public btBroadphaseAabbCallback {
 public:
  VolumeGatherer(const Bounds& bounds, std::vector<const Volume*>& found) : _bounds(bounds), _found(found) {}

  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* volume = static_cast<const Volume*>(object->getUserPointer());
    // Bullet's tree may hold boxes larger than the real ones, so the volume's own bounds decide.
    // Other objects in this world must leave their user pointer null, as it is read as a `Volume`.
    if (volume != nullptr && BoundsMeet(volume->bounds, _bounds)) _found.push_back(volume);
    return true;
  }

 private:
  const Bounds& _bounds;
  std::vector<const Volume*>& _found;
};

struct DeepestContact : btCollisionWorld::ContactResultCallback {
  explicit DeepestContact(const btCollisionObject& moved) : mover(moved) {}

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*part*/, int /*index*/,
                           const btCollisionObjectWrapper* /*second*/, int /*part*/, int /*index*/) override {
    // Bullet's distance is negative when shapes overlap. Starting from a depth of 0 leaves out
    // shapes that merely touch or are apart.
    const float depth = -point.getDistance();
    if (depth > (deepest ? deepest->distance : 0)) {
      const Vec3 normal = FromBullet(point.m_normalWorldOnB);
      // Bullet's normal points from the second object to the first, and the pair may come in
      // either order. Turning it round when needed makes the direction lead the mover out.
      deepest = Penetration{first->getCollisionObject() == &mover ? normal : -normal, depth};
    }
    return 0;
  }

  const btCollisionObject& mover;
  std::optional<Penetration> deepest;
};

void Pose(btCollisionObject& object, const PlacedShape& placed) {
  object.setCollisionShape(placed.shape);
  object.setWorldTransform(ToBullet(placed.center, placed.rotation));
}

// A trigger stays one even on a simulated body, and a body that is not simulated leaves its
// colliders obstacles.
Volume::Role RoleOf(const Collider& collider, const Ref<RigidBody>& body) {
  if (collider._isTrigger) return Volume::Role::kTrigger;
  return body && body->IsSimulated() ? Volume::Role::kBodyPart : Volume::Role::kObstacle;
}

}  // namespace

// The world holds pointers to the members above it, so it must stay last: it is then built after
// them and destroyed before them.
struct ColliderSet::Bullet {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

ColliderSet::ColliderSet() : _bullet(std::make_unique<Bullet>()) {
  // Bullet then leaves the boxes of inactive objects alone, so `Refresh` has to update the box of
  // each proxy that it moves.
  _bullet->world.setForceUpdateAllAabbs(false);
}

ColliderSet::~ColliderSet() = default;

btDynamicsWorld& ColliderSet::BulletWorld() {
  return _bullet->world;
}

void ColliderSet::Add(Collider& collider) {
  _volumes[collider.InstanceId()] = {.collider = collider, .id = collider.InstanceId()};
}

void ColliderSet::Remove(const Collider& collider) {
  const Volume* volume = Find(collider.InstanceId());
  if (volume == nullptr) return;
  // Noted before the erase, which destroys the volume and its bounds.
  if (volume->shape && volume->role != Volume::Role::kTrigger) _disturbances.push_back(volume->bounds);
  _volumes.erase(collider.InstanceId());
}

void ColliderSet::AddBody(Component& body) {
  _bodies.emplace(body.GetObject().InstanceId(), body);
  _bodiesChanged = true;
}

void ColliderSet::RemoveBody(const Component& body) {
  const auto [first, last] = _bodies.equal_range(body.GetObject().InstanceId());
  // One object may have several body components. Removing just this entry lets the others keep the
  // object a body.
  const auto entry = std::find_if(first, last, [&](const auto& other) { return other.second.Get() == &body; });
  if (entry != last) _bodies.erase(entry);
  _bodiesChanged = true;
}

void ColliderSet::Refresh() {
  for (auto& [id, volume] : _volumes) Refresh(volume);
  // Cleared after the loop, because each volume's refresh reads it.
  _bodiesChanged = false;
}

void ColliderSet::Refresh(Volume& volume) {
  const Collider& collider = *volume.collider;
  const Object& object = collider.GetObject();
  const bool moved = std::exchange(volume.poseVersion, object.PoseVersion()) != object.PoseVersion();
  if (moved || _bodiesChanged) FindBody(volume);

  const Volume::Role role = RoleOf(collider, volume.rigidBody);
  Geometry local = collider.LocalGeometry();
  // Bullet does not simulate triangle meshes as moving bodies. The kind is changed before the
  // comparison, so that it matches what was stored last time.
  if (role == Volume::Role::kBodyPart && local.kind == Geometry::Kind::kMesh) local.kind = Geometry::Kind::kHull;
  if (!moved && role == volume.role && local == volume.localGeometry) return;

  Geometry geometry = local.Scaled(object.WorldScale());
  const Quat rotation = object.Rotation();
  const Vec3 center = object.Position() + rotation * geometry.center;
  const bool reshaped = role != volume.role || geometry != volume.geometry;
  volume.localGeometry = std::move(local);
  // The pose version can change without the pose being different in the end, and then Bullet is
  // left alone.
  if (!reshaped && center == volume.center && rotation == volume.rotation) return;

  volume.role = role;
  volume.geometry = std::move(geometry);
  // Comes before `Rebuild`, which poses the new proxy by the center and rotation stored here.
  Place(volume, center, rotation);
  if (reshaped) {
    Rebuild(volume);
  } else if (volume.proxy) {
    Pose(*volume.proxy, volume.Placed());
    _bullet->world.updateSingleAabb(volume.proxy.get());
  }
}

// Takes the nearest object, from the collider's own upwards, that has a body. `rigidBody` can stay
// empty although `bodyObject` is set, as a `CharacterController` is a body too.
void ColliderSet::FindBody(Volume& volume) const {
  Ref<Object> object = volume.collider->GetObject();
  while (object && !_bodies.contains(object->InstanceId())) object = object->Parent();
  volume.changed |= object != volume.bodyObject;
  volume.bodyObject = object;
  if (!object) {
    volume.rigidBody = {};
  } else if (!volume.rigidBody || &volume.rigidBody->GetObject() != object.Get()) {
    volume.rigidBody = object->Find<RigidBody>();
  }
}

void ColliderSet::Place(Volume& volume, Vec3 center, Quat rotation) {
  // Without a shape the volume was not in the world, so its first placement counts neither as
  // travel nor as a disturbance. The old center and bounds are read here before they are
  // overwritten.
  if (volume.shape) {
    volume.travel += center - volume.center;
    if (volume.role == Volume::Role::kObstacle) _disturbances.push_back(volume.bounds);
  }
  volume.changed = true;
  volume.center = center;
  volume.rotation = rotation;
  // `BoundsAt` adds the turned center itself, so it is taken off first to get back the object's
  // position.
  volume.bounds = volume.geometry.BoundsAt(center - rotation * volume.geometry.center, rotation);
}

void ColliderSet::Rebuild(Volume& volume) {
  // Takes the old proxy out of the world first, so a volume that has become empty leaves nothing
  // behind.
  volume.proxy.reset();
  volume.shape = volume.geometry.IsEmpty() ? nullptr : MakeShape(volume.geometry);
  if (!volume.shape) return;

  btDynamicsWorld& world = _bullet->world;
  // Bullet keeps a plain pointer to the shape, so the deleter holds its own copy of the handle
  // until the proxy is gone.
  volume.proxy.reset(new btCollisionObject(), [&world, shape = volume.shape](btCollisionObject* proxy) {
    world.removeCollisionObject(proxy);
    delete proxy;
  });
  Pose(*volume.proxy, volume.Placed());
  // Bullet keeps this address, so a volume must not move in memory while it has a proxy.
  volume.proxy->setUserPointer(&volume);
  volume.proxy->setUserIndex(static_cast<int>(volume.id));
  volume.proxy->setActivationState(ISLAND_SLEEPING);
  // Bullet pairs only obstacles, and only with simulated bodies. The rest is there to be found by `Near`.
  const int partners = volume.role == Volume::Role::kObstacle ? btBroadphaseProxy::DefaultFilter : 0;
  world.addCollisionObject(volume.proxy.get(), btBroadphaseProxy::StaticFilter, partners);
}

void ColliderSet::ClearChanges() {
  for (auto& [id, volume] : _volumes) {
    volume.changed = false;
    volume.travel = kZero;
  }
  _disturbances.clear();
}

const Volume* ColliderSet::Find(std::uint32_t id) const {
  const auto entry = _volumes.find(id);
  return entry != _volumes.end() ? &entry->second : nullptr;
}

// The result is a view of a shared list, which the next call overwrites.
std::span<const Volume* const> ColliderSet::Near(const Bounds& bounds) {
  _near.clear();
  VolumeGatherer gatherer(bounds, _near);
  _bullet->broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), gatherer);
  // Gives callers an order that does not depend on the layout of Bullet's tree.
  std::ranges::sort(_near, {}, &Volume::id);
  return _near;
}

std::optional<Penetration> ColliderSet::Overlap(const PlacedShape& shape, const PlacedShape& other) {
  btCollisionObject first;
  btCollisionObject second;
  Pose(first, shape);
  Pose(second, other);
  DeepestContact contact(first);
  // Tests the pair directly, so neither object has to be added to the world.
  _bullet->world.contactPairTest(&first, &second, contact);
  return contact.deepest;
}

bool ColliderSet::SphereOverlaps(Vec3 center, float radius, const PlacedShape& other) {
  btSphereShape sphere(radius);
  return Overlap({&sphere, center}, other).has_value();
}

}  // namespace engine
