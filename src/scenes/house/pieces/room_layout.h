#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "scenes/house/house_shape.h"

namespace scenes {

/// Finds places for things in the ground floor's room, clear of its doors and of one another. Sizes are width, height
/// and depth of something that stands on its origin and faces -z. The front wall is left bare: it is the one lifted.
class RoomLayout {
 public:
  explicit RoomLayout(const HouseShape& shape);

  /// A point of the floor. `share.x` runs from -1 on the front door's side to 1, `share.y` from -1 at the front to 1.
  engine::Vec3 Spot(engine::Vec2 share) const;

  // Each takes the free place that is nearest to `wish`, if there is any.
  /// With its back to a wall. What is tall keeps away from the windows.
  std::optional<engine::Place> PutAgainstWall(engine::Vec3 size, engine::Vec3 wish);
  std::optional<engine::Place> PutOnFloor(engine::Vec3 size, engine::Vec3 wish);
  /// On a wall, `height` above the floor.
  std::optional<engine::Place> Hang(engine::Vec3 size, float height, engine::Vec3 wish);

  /// The nearest spot to `wish` at which something of that size is inside the room, whatever else is there.
  engine::Vec3 KeptInside(engine::Vec3 size, engine::Vec3 wish) const;

 private:
  std::vector<engine::Place> AlongWalls(float fromWall, float height) const;
  std::optional<engine::Place> Take(const std::vector<engine::Place>& places, engine::Vec3 size, engine::Vec3 wish);
  bool IsFree(const engine::Bounds& space) const;

  HouseShape _shape;
  engine::Bounds _room;
  std::vector<engine::Bounds> _taken;
};

}  // namespace scenes
