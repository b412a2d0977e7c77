#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "scenes/house/house_shape.h"

namespace scenes {

/// Some cells of one course of a wall: a brick, or a run of them.
struct Stretch {
  int course;
  int cell;
  int cells;

  int End() const { return cell + cells; }
  /// The middle of its underside, in the wall's own space.
  engine::Vec3 Foot() const;
};

/// How the bricks of one wall lie: in stretcher bond, with half bricks at the openings and a lintel over each. Front
/// and back take the corners in even courses, the sides in odd ones. In the wall's own space x runs along it from its
/// left end, y rises from the ground floor and the outside faces -z.
class Brickwork {
 public:
  Brickwork(const HouseShape& shape, Side side) : _shape(shape), _side(side), _frame(shape.Wall(side)) {}

  const WallFrame& Frame() const { return _frame; }
  /// A child of `parent`, which is in the house's space, that has the wall's own.
  engine::Object& AddSpace(engine::Object& parent, std::string name) const;

  /// From left to right.
  std::vector<Stretch> BricksOf(int course) const;
  /// A child that shows a brick over `foot`, a little unlike any other.
  engine::MeshRenderer& AddBrick(engine::Object& parent, const Stretch& brick, engine::Vec3 foot,
                                 engine::MeshPtr look) const;
  /// A child that shows the mortar in the joints under and beside some set bricks. It leaves out what they hide, so
  /// it has to move and grow with them.
  engine::Object& AddJoints(engine::Object& parent, const Stretch& bricks, engine::Vec3 foot) const;
  /// Children of `space` that show the joints of a whole course, or its lintels.
  void AddJoints(engine::Object& space, int course) const;
  void AddLintels(engine::Object& space, int course) const;
  /// The whole wall's outside as flat faces, in the house's space.
  void ModelForMap(engine::MeshBuilder& model, engine::Color color) const;

 private:
  enum class Fill : std::uint8_t { kNothing, kBrick, kLintel };

  bool HasCorners(int course) const;
  /// Off the wall, or in an opening.
  bool IsOpen(int cell, int course) const;
  Fill FillOf(int cell, int course) const;
  std::vector<Stretch> RunsOf(Fill fill, int course, bool withCorners) const;
  std::vector<Stretch> SplitIntoBricks(const Stretch& run) const;
  int SeedOf(const Stretch& brick) const;
  engine::Color TintOf(const Stretch& brick) const;

  const HouseShape& _shape;
  Side _side;
  WallFrame _frame;
};

}  // namespace scenes
