#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace platform {
class ContentNode;
}

// A house is measured in half bricks ("cells") along the ground and in courses upward. Its own space has the middle of
// the plot's lawn as origin, with the street toward -z.
namespace scenes {

inline constexpr float kCell = 0.35F;  ///< Half a brick's length, and a wall's thickness.
inline constexpr float kCourse = 0.3F;
inline constexpr int kCoursesPerStorey = 9;
inline constexpr float kStoreyHeight = kCourse * kCoursesPerStorey;
inline constexpr float kFloorLevel = 0.3F;     ///< The top of the foundation.
inline constexpr float kHouseFront = -1.5F;    ///< The outside of every front wall.
inline constexpr float kFoundationLip = 0.1F;  ///< How far the foundation stands out from the walls.
inline constexpr float kPathWidth = 2;

/// In the order in which the walls are built.
enum class Side : std::uint8_t { kFront, kRight, kBack, kLeft };
inline constexpr std::array kAllSides{Side::kFront, Side::kRight, Side::kBack, Side::kLeft};

/// A wall as someone sees it from outside. Neighbours both count the corner cell that they share.
struct WallFrame {
  engine::Vec3 origin;  ///< Its left end, half-way through its thickness, at the level of the ground floor.
  float yaw;            ///< Turns a model whose outside faces -z onto it; also the yaw of a camera that faces it.
  int cells;

  engine::Quat Rotation() const { return engine::AngleAxis(yaw, engine::kUp); }
  engine::Vec3 Along() const { return Rotation() * engine::kRight; }
  engine::Vec3 Outward() const { return Rotation() * -engine::kForward; }
  /// A point half-way through the wall; courses count on through the storeys.
  engine::Vec3 At(float cell, float course) const {
    return origin + Along() * (cell * kCell) + engine::kUp * (course * kCourse);
  }
};

enum class OpeningKind : std::uint8_t { kDoor, kWindow, kSmallWindow };

/// A hole in a wall.
struct Opening {
  OpeningKind kind;
  Side side;
  int storey;  ///< 0 is the ground floor.
  int cell;    ///< Its left edge.
  int course;  ///< Its bottom edge, counted from the ground floor.
  int cells;
  int courses;

  bool Covers(int wallCell, int wallCourse) const;
};

enum class RoofKind : std::uint8_t { kGable, kHip, kShed };

struct RoofShape {
  RoofKind kind = RoofKind::kGable;
  bool gableToStreet = false;  ///< The ridge runs along z, not along the street.
  float pitch = 35;            ///< Degrees.
  bool chimney = true;
};

struct HousePalette {
  engine::Color trim;  ///< Lintels, fascias, rails and fences.
  engine::Color roof;  ///< Until it is painted.
  engine::Color gable;
  engine::Color foundation;
};

struct HouseShape {
  int width = 0;  ///< Cells along x, over the outside of the walls.
  int depth = 0;
  int storeys = 1;
  std::vector<Opening> openings;  ///< At least a front door on the ground floor.
  RoofShape roof;
  HousePalette palette;

  /// From the ground to the top of the walls.
  engine::Bounds Body() const;
  /// The same with the roof's height, but not its overhang.
  engine::Bounds Outline() const;
  /// The ground floor's room, inside its walls.
  engine::Bounds Room() const;
  /// The ground that the sidewalk covers, from the street to the front door's step.
  engine::Bounds Path() const;
  /// The strip that the sidewalk covers along the front wall.
  engine::Bounds Apron() const;
  /// How far the roof rises above the walls.
  float RoofRise() const;
  /// Of the house's outline, the height and the depth (`y` and `z`) of what stands highest in a view from the street
  /// that looks down by `pitch` degrees: the ridge, or behind it the back eaves where the view is steeper than the
  /// roof.
  engine::Vec3 TopSeenFrom(float pitch) const;
  WallFrame Wall(Side side) const;
  /// The middle of the hole's bottom edge: where its window or door stands.
  engine::Vec3 PlaceOf(const Opening& opening) const;
  const Opening& FrontDoor() const;
};

HouseShape ReadHouseShape(const platform::ContentNode& house);
Side ReadSide(const platform::ContentNode& node);
/// "#RRGGBB".
engine::Color ReadColor(const platform::ContentNode& node, engine::Color fallback);
/// [x, z] of a free spot in the yard: with `radius` to spare from the house, the path and the plot's edge.
engine::Vec3 ReadYardSpot(const platform::ContentNode& node, const HouseShape& shape, float radius);

}  // namespace scenes
