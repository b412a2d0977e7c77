#pragma once

#include <map>
#include <memory>
#include <span>

#include "engine/physics/collider_set.h"

namespace engine {

class Contacts;

/// Moves the simulated bodies. While they all rest, or there are none, Bullet is not stepped.
class Simulation {
 public:
  explicit Simulation(ColliderSet& colliders);
  ~Simulation();

  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Push(RigidBody& body, Vec3 velocity, Vec3 spin);
  bool IsResting(const RigidBody& body) const;

  /// False when nothing has moved.
  bool Step(Contacts& contacts);

 private:
  class Body;

  /// Brings Bullet's bodies in line with the components; false if none is awake.
  bool Prepare();
  void ReportTouches(Contacts& contacts) const;

  ColliderSet& _colliders;
  std::map<std::uint32_t, std::unique_ptr<Body>> _bodies;  ///< By instance id.
};

}  // namespace engine
