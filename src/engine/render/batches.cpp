/*
 * Sorts single items so that those with the same look become neighbours, merges the neighbours
 * into instanced batches, and then sorts the batches into drawing order. A batch refers to its
 * instances by position, so the second sort leaves the instances alone.
 */
#include "engine/render/batches.h"

#include <algorithm>
#include <tuple>

#include <glm/matrix.hpp>

namespace engine {
namespace {

// Meshes and materials are compared by address. Mirroring splits a batch because it reverses the
// winding of the triangles.
auto LookOf(const Batch& batch) {
  return std::tuple(batch.look->material.get(), batch.look->mesh.get(), batch.look->ownValues, batch.isMirrored);
}

/// Transparent objects keep their order even if it splits their batches.
auto GatheringOrder(const Batch& batch) {
  const Blending blending = batch.look->material->blending;
  // Only transparent items put distance before look. For the rest the nearest of each look comes
  // first and lends its distance to the batch.
  return std::tuple(blending, blending == Blending::kTransparent ? -batch.distance : 0, LookOf(batch), batch.distance);
}

auto DrawingOrder(const Batch& batch) {
  const Blending blending = batch.look->material->blending;
  return std::tuple(blending, blending == Blending::kTransparent ? -batch.distance : batch.distance,
                    batch.firstInstance);
}

Instance InstanceOf(const DrawItem& item) {
  const Mat4 rows = glm::transpose(item.toWorld);
  return {{rows[0], rows[1], rows[2]}, item.tint};
}

}  // namespace

float DistanceForOrder(const DrawItem& item, const Bounds& box, Vec3 eye) {
  constexpr float kFlatShare = 0.1F;
  const float size = glm::length(box.Size());
  const bool isFlat = box.Size().y < size * kFlatShare;
  // A 10 by 0.2 by 10 floor has a diagonal of about 14.1 and counts as flat; seen from 5 above its
  // centre it lies at about 12.1.
  if (item.material->blending != Blending::kOpaque || isFlat) return glm::distance(eye, box.Center()) + size / 2;
  // This is the nearest point of the box, at distance 0 when the eye is inside.
  return glm::distance(eye, glm::clamp(eye, box.min, box.max));
}

void Batches::Add(const DrawItem& item, float distance) {
  const bool isMirrored = glm::determinant(glm::mat3(item.toWorld)) < 0;
  _singles.push_back({.look = &item, .isMirrored = isMirrored, .distance = distance, .firstInstance = 0, .count = 1});
}

std::vector<Batch> Batches::Build(std::vector<Instance>& instances) {
  std::ranges::sort(_singles, {}, GatheringOrder);
  std::vector<Batch> batches;
  for (Batch& single : _singles) {
    if (!batches.empty() && LookOf(batches.back()) == LookOf(single)) {
      ++batches.back().count;
    } else {
      // Instances already in the caller's vector are counted, so several builds can share it.
      single.firstInstance = instances.size();
      batches.push_back(single);
    }
    instances.push_back(InstanceOf(*single.look));
  }
  std::ranges::sort(batches, {}, DrawingOrder);
  return batches;
}

}  // namespace engine
