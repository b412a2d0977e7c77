#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_system.h"

namespace engine {
namespace {

constexpr int kMaxPushes = 6;
constexpr float kMaxStrides = 256;
/// Overlaps this shallow are left alone.
constexpr float kTolerance = 0.002F;
/// Surfaces up to 60 degrees steep are ground.
constexpr float kGroundNormalHeight = 0.5F;

/// Straight up out of the ground, so as not to slip down slopes, and level out of walls, so as not to climb them.
Vec3 WayOut(const Penetration& overlap) {
  const Vec3 normal = overlap.direction;
  if (normal.y >= kGroundNormalHeight) return kUp * (overlap.distance / normal.y);
  if (normal.y <= -kGroundNormalHeight) return normal * overlap.distance;
  const Vec3 level{normal.x, 0, normal.z};
  return level * (overlap.distance / glm::dot(level, level));
}

}  // namespace

void CharacterController::Move(Vec3 offset) {
  const Volume* self = Physics().CurrentColliders().Find(InstanceId());
  if (self == nullptr || !self->shape) return;

  // Strides shorter than the radius cannot cross a wall.
  const float stride = self->geometry.halfSize.x / 2;
  const float strides = std::clamp(std::ceil(glm::length(offset) / stride), 1.0F, kMaxStrides);
  Vec3 position = GetObject().Position();
  // Where there is no room to begin with, any step is allowed: one of them leads out.
  bool trapped = !MakeRoom(position);
  _grounded = false;
  for (int i = 0; i < static_cast<int>(strides); ++i) {
    Vec3 next = position + offset / strides;
    const bool fits = MakeRoom(next);
    if (!fits && !trapped) break;
    trapped = !fits;
    position = next;
  }
  GetObject().SetPosition(position);
}

bool CharacterController::MakeRoom(Vec3& position) {
  ColliderSet& colliders = Physics().Colliders();
  const Volume& self = *colliders.Find(InstanceId());
  for (int push = 0; push < kMaxPushes; ++push) {
    bool fits = true;
    const Vec3 start = position - GetObject().Position();
    for (const Volume* other : colliders.Near({self.bounds.min + start, self.bounds.max + start})) {
      if (other->role == Volume::Role::kTrigger || other->bodyObject == self.bodyObject) continue;
      const auto overlap = colliders.Overlap(self.Placed().MovedBy(position - GetObject().Position()), other->Placed());
      if (!overlap) continue;
      Physics().GetContacts().Touch(self.id, other->id);
      _grounded = _grounded || overlap->direction.y >= kGroundNormalHeight;
      if (overlap->distance <= kTolerance) continue;
      position += WayOut(*overlap);
      fits = false;
    }
    if (fits) return true;
  }
  return false;
}

void CharacterController::OnEnable() {
  Collider::OnEnable();
  Physics().Colliders().AddBody(*this);
}

void CharacterController::OnDisable() {
  Physics().Colliders().RemoveBody(*this);
  Collider::OnDisable();
}

}  // namespace engine
