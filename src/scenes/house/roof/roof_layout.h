#pragma once

#include <vector>

#include "engine/render/mesh_builder.h"
#include "scenes/house/house_shape.h"

namespace scenes {

inline constexpr float kWallPlateHeight = 0.12F;

// A roof's layers, measured square to it from the underside of its rafters.
inline constexpr float kRafterTop = 0.16F;
inline constexpr float kPlankTop = 0.22F;
inline constexpr float kCoveringTop = 0.36F;
inline constexpr float kRoofTop = 0.42F;

/// One plane of a roof. Its own space starts at the middle of the eave, under the rafters: x runs along the eave, y out
/// of the roof and z up the slope.
struct Slope {
  engine::Place place;  ///< Of its own space in the house's.
  float pitch = 0;      ///< Radians.
  float halfEave = 0;
  float halfWall = 0;  ///< Half the length of the wall below the eave.
  float run = 0;       ///< From the eave to the ridge, along the ground.
  float length = 0;    ///< Up the slope, far enough for the top layer to reach the ridge.
  bool hipped = false;

  /// A flat one over the top of `area`, such as a ceiling.
  static Slope Level(const engine::Bounds& area);

  float HalfWidthAt(float z) const;
  /// A shape of the slope's space, cut off at the ridge and at the sides, in the house's space. It may stand out at the
  /// sides by `slack`.
  engine::Mesh Fit(const engine::MeshBuilder& shape, float slack = 0) const;
};

/// Where two slopes meet, under the rafters.
struct RoofSeam {
  engine::Vec3 from;
  engine::Vec3 to;
};

/// The planes of a house's roof, in the house's space.
class RoofLayout {
 public:
  /// `margin` widens the roof beyond its usual overhang.
  explicit RoofLayout(const HouseShape& shape, float margin = 0);

  const HouseShape& Shape() const { return _shape; }
  bool IsShed() const { return _shape.roof.kind == RoofKind::kShed; }
  /// The first two face away from each other, unless there is only one.
  const std::vector<Slope>& Slopes() const { return _slopes; }
  /// The ridge, when there is one, and the hips.
  const std::vector<RoofSeam>& Seams() const { return _seams; }
  /// Turns the x axis along the ridge.
  float Yaw() const { return _yaw; }

  /// A point at the top of the wall plates. Both shares run from -1 to 1 between the walls.
  engine::Vec3 At(float alongRidge, float acrossRidge) const;
  /// The height of the rafters' underside above a point.
  float HeightAt(engine::Vec3 point) const;
  /// How much higher than that a layer lies.
  float Lift(float layer) const;

  /// The covering's top as plain planes.
  engine::MeshPtr Skin() const;
  engine::Bounds Extent() const { return Skin()->bounds; }

 private:
  void AddSlope(float turn, engine::Vec2 halfWalls, float margin);
  void AddSeams();

  HouseShape _shape;
  float _yaw;
  engine::Vec3 _middle;
  engine::Vec2 _half;  ///< Of the walls, along the ridge and across it.
  std::vector<Slope> _slopes;
  std::vector<RoofSeam> _seams;
};

}  // namespace scenes
