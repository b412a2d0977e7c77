/*
 * Drives physics from the frame loop: a press that no widget took becomes `OnTouchDown`, and each
 * step simulates, detects contacts and delivers their events.
 */
#include "engine/physics/physics_system.h"

#include "engine/core/input.h"
#include "engine/physics/queries.h"

namespace engine {

ColliderSet& PhysicsSystem::CurrentColliders() {
  _colliders.Refresh();
  return _colliders;
}

void PhysicsSystem::OnWorldInput() {
  if (!Input().PointerPressed() || Input().PressTakenByWidget()) return;
  if (const auto hit = RaycastPointer()) Notify(hit->collider->GetObject(), &Component::OnTouchDown);
}

void PhysicsSystem::OnPhysicsStep() {
  _colliders.Refresh();
  if (_simulation.Step(_contacts)) _colliders.Refresh();
  _contacts.Detect(_colliders);
  // After `Detect`, which reads the changes, but before the hooks run, so that what they move
  // counts towards the next step.
  _colliders.ClearChanges();
  _contacts.Deliver(_colliders);
}

}  // namespace engine
