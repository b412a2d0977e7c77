#pragma once

#include <cstdint>

#include "engine/render/mesh_builder.h"

// Garden fences, about 0.8 high. A `distant` model is a much plainer one, for the map.
namespace scenes {

enum class FenceStyle : std::uint8_t { kPicket, kRanch, kStoneAndIron, kRope };

inline constexpr float kFencePanelLength = 1.2F;

/// A panel along x, centred on the origin, with a post at its start. Pickets take the `paint`.
engine::MeshBuilder FencePanel(FenceStyle style, engine::Color paint, bool distant);
/// The post that closes a run.
engine::MeshBuilder FencePost(FenceStyle style, engine::Color paint, bool distant);

}  // namespace scenes
