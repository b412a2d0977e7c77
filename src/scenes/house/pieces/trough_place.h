#pragma once

#include "scenes/house/house_shape.h"

// What the mortar and the walls agree on.
namespace scenes {

/// The name of the object that shows the full trough, with its own origin under the trough. The last wall clears it
/// away, with all that is below it.
inline constexpr const char* kFullTroughName = "Full trough";
inline constexpr engine::Color kWetMortar = engine::Color::Hex(0x959BA3);

/// Where the trough stands, unturned: in the front yard, beside the path, on the side that has more of the house.
inline engine::Vec3 TroughPlace(const HouseShape& shape) {
  constexpr float kFromPath = 2.7F;
  constexpr float kFromHouse = 3.3F;
  const float path = shape.Path().Center().x;
  return {path > 0 ? path - kFromPath : path + kFromPath, 0, kHouseFront - kFromHouse};
}

}  // namespace scenes
