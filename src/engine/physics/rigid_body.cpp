/*
 * Enters a body in both the collider set and the simulation while it is enabled, and passes pushes
 * on to the simulation.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_system.h"

namespace engine {

bool RigidBody::IsSimulated() const {
  // A fully frozen body counts as not simulated, so `Contacts` may sweep it like a kinematic one.
  return IsLive() && _motion == Motion::kSimulated && _constraints != Constraints::kFreezeAll;
}

void RigidBody::Push(Vec3 velocity, Vec3 spin) {
  Physics().GetSimulation().Push(*this, velocity, spin);
}

bool RigidBody::IsResting() const {
  return Physics().GetSimulation().IsResting(*this);
}

void RigidBody::OnEnable() {
  Physics().Colliders().AddBody(*this);
  Physics().GetSimulation().Add(*this);
}

void RigidBody::OnDisable() {
  Physics().Colliders().RemoveBody(*this);
  Physics().GetSimulation().Remove(*this);
}

}  // namespace engine
