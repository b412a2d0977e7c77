#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// What tells one object of a batch from the next, as the vertex shader reads it.
struct Instance {
  std::array<Vec4, 3> rows;  ///< Of the object's matrix.
  Color tint;
};

/// Objects that one call draws.
struct Batch {
  const DrawItem* look;  ///< The first of them; the others share its mesh, material and values.
  bool isMirrored;
  float distance;
  std::size_t firstInstance;
  int count;
};

/// How far an item that fills `box` in the world lies from the eye, for the order in which `Batches` draws. Opaque
/// things are drawn from the nearest, so that what they hide is not shaded, and flat ones such as the ground after
/// everything that stands on them. Others keep their middles' order.
float DistanceForOrder(const DrawItem& item, const Bounds& box, Vec3 eye);

/// Gathers items into as few draw calls as their order allows. The items must outlive it.
class Batches {
 public:
  /// Adds an item that lies `distance` from the eye.
  void Add(const DrawItem& item, float distance);
  /// Appends the instances and returns the calls: opaque ones from front to back, which spares the shading of what is
  /// hidden, then transparent ones from back to front, then ghosts.
  std::vector<Batch> Build(std::vector<Instance>& instances);

 private:
  std::vector<Batch> _singles;
};

}  // namespace engine
