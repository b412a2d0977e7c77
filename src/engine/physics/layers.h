#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// An object's layer decides which rays and overlap tests find its colliders. All layers trigger and collide with all.
inline constexpr int kDefaultLayer = 0;            ///< "Default"
inline constexpr int kFenceLayer = 6;              ///< "FENCE"
inline constexpr int kRoofColliderLayer = 8;       ///< "ROOF_COLLIDER"
inline constexpr int kControllerBoundsLayer = 12;  ///< "CONTROLLER_BOUNDS"

/// One bit to a layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// Empty for a number that is no layer.
constexpr LayerMask MaskOf(int layer) {
  return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0;
}

/// -1 for an unknown name.
constexpr int LayerNamed(std::string_view name) {
  if (name == "Default") return kDefaultLayer;
  if (name == "FENCE") return kFenceLayer;
  if (name == "ROOF_COLLIDER") return kRoofColliderLayer;
  if (name == "CONTROLLER_BOUNDS") return kControllerBoundsLayer;
  return -1;
}

}  // namespace engine
