#pragma once

#include "engine/core/runtime.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/contacts.h"
#include "engine/physics/simulation.h"

namespace engine {

/// The frame loop's side of physics. The game uses the components and `queries.h` instead.
class PhysicsSystem : public FrameSystem {
 public:
  ColliderSet& Colliders() { return _colliders; }
  /// The colliders, having caught up with the objects.
  ColliderSet& CurrentColliders();
  Contacts& GetContacts() { return _contacts; }
  Simulation& GetSimulation() { return _simulation; }

  void OnWorldInput() override;
  void OnPhysicsStep() override;

 private:
  ColliderSet _colliders;
  Contacts _contacts;
  Simulation _simulation{_colliders};
};

inline PhysicsSystem& Physics() {
  return Slot<PhysicsSystem>();
}

}  // namespace engine
