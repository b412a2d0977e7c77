/*
 * Each step hands the collider volumes to the bodies they belong to, brings Bullet's bodies in
 * line with the components, steps the world and writes the new poses back to the objects. The
 * order matters: `AddPart` must come before `Prepare`, which consumes the parts and pushes, and
 * `MoveObject` after the step. Pushes pile up between steps and take effect in the next one.
 * Contacts are reported even when nothing was stepped.
 */
#include "engine/physics/simulation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/runtime.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

constexpr Vec3 kGravity{0, -9.81F, 0};
constexpr float kFriction = 0.9F;  ///< Bullet multiplies it by the other's, which is 0.5 for an obstacle.
constexpr float kLinearDamping = 0.1F;
constexpr float kAngularDamping = 0.6F;
// Bullet takes a mass of zero for a body that never moves, so smaller masses are raised to this.
constexpr float kMinMass = 0.001F;
constexpr int kSolverIterations = 6;
/// Below this speed and spin a body counts as still. One twitch keeps a whole heap awake, so the limits grow to the
/// second pair as a body stays awake undisturbed.
constexpr Vec2 kStillAtFirst{0.5F, 1};
constexpr Vec2 kStillAtLast{2, 12};
constexpr float kSecondsOfPatience = 3;
/// What has missed the ground stops here.
constexpr float kLowestHeight = -200;

}  // namespace

/// Bullet's side of one `RigidBody`. It is empty unless that is simulated.
class Simulation::Body {
 public:
  Body(RigidBody& component, btDynamicsWorld& world) : _component(component), _world(world) {}
  Body(const Body&) = delete;
  ~Body() { Dismantle(); }

  void AddPart(const Volume& part) { _parts.push_back(&part); }

  void Push(Vec3 velocity, Vec3 spin) {
    _addedVelocity += velocity;
    _addedSpin += glm::radians(spin);
  }

  // A simulated component counts as awake before it has a Bullet body, and a sleeping body does as
  // soon as it is pushed.
  bool IsAwake() const { return _body ? _body->isActive() || IsPushed() : _component->IsSimulated(); }

  /// Takes over the parts added since the last step, the settings, the object's pose if it was moved, and the pushes.
  void Prepare(std::span<const Bounds> disturbances) {
    if (_component->IsSimulated()) {
      if (!_body || IsOutdated()) Assemble();
      // An exact comparison is enough: `RememberPose` reads the pose back from the object, so a
      // difference means that something else has moved it.
      if (GetObject().Position() != _position || GetObject().Rotation() != _rotation) GoToObject();
      if (IsPushed() || (!_body->isActive() && IsNear(disturbances))) Wake();
      // The factor is zero for a frozen position, which drops the push.
      _body->setLinearVelocity(_body->getLinearVelocity() + ToBullet(_addedVelocity) * _body->getLinearFactor());
      _body->setAngularVelocity(_body->getAngularVelocity() + ToBullet(_addedSpin) * _body->getAngularFactor());
    } else {
      Dismantle();
    }
    // This also happens while the component is not simulated, so pushes from that time are lost
    // rather than saved up.
    _parts.clear();
    _addedVelocity = _addedSpin = kZero;
  }

  void MoveObject() {
    if (!_body || !_body->isActive()) return;
    const btTransform& transform = _body->getWorldTransform();
    const Quat rotation = RotationOf(transform);
    // Bullet's origin is the centre of mass, the object's is not. With a local centre of (0, 1,
    // 0), no rotation and Bullet at height 5, the object goes to height 4.
    GetObject().SetPose(FromBullet(transform.getOrigin()) - rotation * _centerOfMass, rotation);
    // Otherwise the next `Prepare` would take this move for one from outside and wake the body
    // each time.
    RememberPose();
    _secondsAwake += kPhysicsStep;
    // After 1.5 seconds awake the limits are halfway, at 1.25 and 6.5.
    const Vec2 still = Lerp(kStillAtFirst, kStillAtLast, _secondsAwake / kSecondsOfPatience);
    _body->setSleepingThresholds(still.x, still.y);
    // A falling body never gets slow enough to sleep by itself.
    if (_position.y < kLowestHeight) _body->setActivationState(ISLAND_SLEEPING);
  }

 private:
  struct Settings {
    RigidBody::Constraints constraints{};
    bool useGravity = false;
    float mass = 0;

    bool operator==(const Settings&) const = default;
  };

  Object& GetObject() const { return _component->GetObject(); }
  Settings CurrentSettings() const {
    return {_component->_constraints, _component->_useGravity, std::max(_component->_mass, kMinMass)};
  }
  bool IsPushed() const { return _addedVelocity != kZero || _addedSpin != kZero; }
  bool IsOutdated() const {
    // Parts are compared by shape pointer and in order. `_shapes` shares ownership, so a new shape
    // cannot turn up at the address of one still listed.
    return _settings != CurrentSettings() || !std::ranges::equal(_parts, _shapes, {}, &Volume::shape);
  }

  bool IsNear(std::span<const Bounds> places) const {
    if (places.empty()) return false;
    const btBroadphaseProxy& proxy = *_body->getBroadphaseHandle();
    const Bounds bounds{FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)};
    return std::ranges::any_of(places, [&](const Bounds& place) { return BoundsMeet(place, bounds); });
  }

  void Assemble() {
    // A rebuilt body keeps its motion: the old velocities join the pushes, which `Prepare` adds to
    // the new body. Both spins are in radians by now.
    if (_body) {
      _addedVelocity += FromBullet(_body->getLinearVelocity());
      _addedSpin += FromBullet(_body->getAngularVelocity());
    }
    Dismantle();
    _settings = CurrentSettings();
    btCollisionShape& shape = JoinParts();
    // Without parts there is no geometry to compute inertia from, and zero would keep the body
    // from turning.
    btVector3 inertia(1, 1, 1);
    if (!_parts.empty()) shape.calculateLocalInertia(_settings.mass, inertia);

    _body = std::make_unique<btRigidBody>(_settings.mass, nullptr, &shape, inertia);
    _body->setFriction(kFriction);
    _body->setDamping(kLinearDamping, kAngularDamping);
    if (_settings.constraints == RigidBody::Constraints::kFreezePosition) _body->setLinearFactor(ToBullet(kZero));
    if (_settings.constraints == RigidBody::Constraints::kFreezeRotation) _body->setAngularFactor(0);
    // `ReportTouches` reads this id back, so a body of several parts reports its touches under the
    // first.
    if (!_parts.empty()) _body->setUserIndex(static_cast<int>(_parts.front()->id));
    GoToObject();
    _world.addRigidBody(_body.get());
    // This must follow `addRigidBody`, which gives the body the world's gravity.
    _body->setGravity(ToBullet(_settings.useGravity ? kGravity : kZero));
  }

  /// One shape around the parts' common centre.
  btCollisionShape& JoinParts() {
    const Quat toLocal = glm::inverse(GetObject().Rotation());
    const auto localCenter = [&](const Volume* part) { return toLocal * (part->center - GetObject().Position()); };
    // The centre is the plain mean of the parts' centres, whatever their sizes. Centres at x = 0
    // and x = 2 give 1, and the children then sit at -1 and 1.
    _centerOfMass = kZero;
    for (const Volume* part : _parts) {
      _centerOfMass += localCenter(part) / static_cast<float>(_parts.size());
      _shapes.push_back(part->shape);
    }
    // A lone part that is turned like the object already has its origin at the common centre and
    // needs no compound.
    if (_parts.size() == 1 && _parts.front()->rotation == GetObject().Rotation()) return *_shapes.front();

    _compound = std::make_unique<btCompoundShape>(false);
    for (const Volume* part : _parts) {
      _compound->addChildShape(ToBullet(localCenter(part) - _centerOfMass, toLocal * part->rotation),
                               part->shape.get());
    }
    return *_compound;
  }

  // The body leaves the world before it is destroyed, and it goes before the shapes it points to.
  void Dismantle() {
    if (_body) _world.removeRigidBody(_body.get());
    _body.reset();
    _compound.reset();
    _shapes.clear();
  }

  void GoToObject() {
    RememberPose();
    _body->setCenterOfMassTransform(ToBullet(_position + _rotation * _centerOfMass, _rotation));
    Wake();
  }

  void Wake() {
    _body->activate();
    _secondsAwake = 0;
  }

  void RememberPose() {
    _position = GetObject().Position();
    _rotation = GetObject().Rotation();
  }

  Ref<RigidBody> _component;
  btDynamicsWorld& _world;
  // These point into the collider set's volumes and are held only until the end of `Prepare`.
  std::vector<const Volume*> _parts;
  std::vector<ShapePtr> _shapes;
  std::unique_ptr<btCompoundShape> _compound;
  std::unique_ptr<btRigidBody> _body;
  Settings _settings;
  // In the object's own space, without its rotation.
  Vec3 _centerOfMass = kZero;
  Vec3 _position = kZero;
  Quat _rotation = kNoRotation;
  Vec3 _addedVelocity = kZero;
  Vec3 _addedSpin = kZero;
  float _secondsAwake = 0;
};

Simulation::Simulation(ColliderSet& colliders) : _colliders(colliders) {
  colliders.BulletWorld().getSolverInfo().m_numIterations = kSolverIterations;
}

// `Body` is complete only in this file, and destroying the map needs that.
Simulation::~Simulation() = default;

void Simulation::Add(RigidBody& body) {
  _bodies[body.InstanceId()] = std::make_unique<Body>(body, _colliders.BulletWorld());
}

void Simulation::Remove(RigidBody& body) {
  _bodies.erase(body.InstanceId());
}

void Simulation::Push(RigidBody& body, Vec3 velocity, Vec3 spin) {
  if (const auto entry = _bodies.find(body.InstanceId()); entry != _bodies.end()) entry->second->Push(velocity, spin);
}

bool Simulation::IsResting(const RigidBody& body) const {
  const auto entry = _bodies.find(body.InstanceId());
  // A body that was never added counts as resting.
  return entry == _bodies.end() || !entry->second->IsAwake();
}

bool Simulation::Step(Contacts& contacts) {
  const bool awake = Prepare();
  if (awake) {
    // With zero substeps Bullet makes one step of exactly this length and does not interpolate.
    _colliders.BulletWorld().stepSimulation(kPhysicsStep, 0);
    for (const auto& [id, body] : _bodies) body->MoveObject();
  }
  ReportTouches(contacts);
  return awake;
}

bool Simulation::Prepare() {
  for (const auto& [id, volume] : _colliders.Volumes()) {
    if (volume.role == Volume::Role::kBodyPart && volume.shape) {
      // `at` throws if a volume names a body that was not added.
      _bodies.at(volume.rigidBody->InstanceId())->AddPart(volume);
    }
  }
  bool awake = false;
  for (const auto& [id, body] : _bodies) {
    // Every body is prepared, even once one is known to be awake.
    body->Prepare(_colliders.Disturbances());
    awake = awake || body->IsAwake();
  }
  return awake;
}

void Simulation::ReportTouches(Contacts& contacts) const {
  btDispatcher& dispatcher = *_colliders.BulletWorld().getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    // Bullet keeps a manifold while two bounding boxes overlap, so one without contact points is
    // not a touch.
    if (manifold.getNumContacts() == 0) continue;
    contacts.Touch(static_cast<std::uint32_t>(manifold.getBody0()->getUserIndex()),
                   static_cast<std::uint32_t>(manifold.getBody1()->getUserIndex()));
  }
}

}  // namespace engine
