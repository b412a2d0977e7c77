/*
 * Answers ray, sphere and penetration questions by going through the collider set. Each answer
 * starts from `CurrentColliders`, so it includes moves made since the last step. Both ray queries
 * share `NearestHit` and differ only in the filter they pass to it.
 */
#include "engine/physics/queries.h"

#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/ray_cast.h"

namespace engine {
namespace {

// An object whose layer is out of range has an empty mask, so not even `kAllLayers` finds it.
bool IsOn(LayerMask layers, const Collider& collider) {
  return (layers & MaskOf(collider.GetObject().Layer())) != 0;
}

template <class Filter>
std::optional<RayHit> NearestHit(Ray ray, float maxDistance, Filter counts) {
  ray.direction = Normalized(ray.direction);
  if (ray.direction == kZero) return {};
  std::optional<RayHit> nearest;
  for (const auto& [id, volume] : Physics().CurrentColliders().Volumes()) {
    // The cheap tests come first. The filter must also run before a hit is accepted, or an ignored
    // collider would hide those behind it.
    if (!volume.shape || !RayMeets(ray, maxDistance, volume.bounds) || !counts(*volume.collider)) continue;
    const Quat toLocal = glm::inverse(volume.rotation);
    // The ray is turned into the volume's own axes. Rotation keeps lengths, so the distance holds
    // in the world too, while the normal has to be turned back.
    const auto hit = CastRay({toLocal * (ray.origin - volume.center), toLocal * ray.direction}, volume.geometry);
    if (!hit || hit->distance > maxDistance) continue;
    // Each hit shortens the ray, so volumes further off drop out at the bounds test. At equal
    // distances the newer collider wins.
    maxDistance = hit->distance;
    nearest = {volume.collider, ray.At(hit->distance), volume.rotation * hit->normal, hit->distance, hit->textureCoord};
  }
  return nearest;
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  return NearestHit(ray, maxDistance, [layers](const Collider& collider) { return IsOn(layers, collider); });
}

std::optional<RayHit> RaycastPointer(float maxDistance) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  return NearestHit(camera->ScreenPointToRay(Input().PointerPosition()), maxDistance,
                    [](const Collider& collider) { return collider._blocksPointer; });
}

int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, LayerMask layers) {
  ColliderSet& colliders = Physics().CurrentColliders();
  std::size_t count = 0;
  for (const Volume* volume : colliders.Near({center - radius, center + radius})) {
    // Also ends the search at once for an empty span.
    if (count == found.size()) break;
    if (IsOn(layers, *volume->collider) && colliders.SphereOverlaps(center, radius, volume->Placed())) {
      found[count++] = volume->collider;
    }
  }
  return static_cast<int>(count);
}

std::optional<Penetration> ComputePenetration(const Collider& collider, Vec3 position, const Collider& other) {
  ColliderSet& colliders = Physics().CurrentColliders();
  const Volume* moved = colliders.Find(collider.InstanceId());
  const Volume* fixed = colliders.Find(other.InstanceId());
  if (moved == nullptr || fixed == nullptr || !moved->shape || !fixed->shape) return {};
  // The shape is shifted by as much as the object would be, which keeps the collider's offset from
  // its object: from x = 1 to a `position` at x = 3, it moves by 2.
  return colliders.Overlap(moved->Placed().MovedBy(position - collider.GetObject().Position()), fixed->Placed());
}

}  // namespace engine
