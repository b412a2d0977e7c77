#pragma once

#include <cstdint>
#include <string_view>

#include "game/building/walls/wall_stage.h"
#include "scenes/house/house_shape.h"
#include "scenes/house/phase_rig.h"

namespace scenes {

/// Free along the line; along it by drags; gliding on after each flick; to and fro while held.
enum class TrowelSteering : std::uint8_t { kDrag, kSlide, kGlide, kHold };

/// A trowel's work on one wall, in the house's space.
struct TrowelPlan {
  engine::Vec3 from;  ///< The left end of the first line's bed, as seen from outside.
  engine::Vec3 to;
  float yaw;  ///< The wall's.
  TrowelSteering steering;
  engine::MeshPtr brick;  ///< Until a look is chosen.
};

/// The arrow over the brick that the stroke now due goes to, which a wall shows in every house.
inline constexpr std::string_view kStrokeMarkerName = "Stroke marker";

Shot TroughShot(const HouseShape& shape);
/// Gives a wall its trowel, with the cursor, the hints and the cameras at the trough and at the wall.
void AddTrowel(HouseSite& site, game::WallStage& wall, const TrowelPlan& plan);

}  // namespace scenes
