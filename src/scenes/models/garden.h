#pragma once

#include <cstdint>

#include "engine/render/mesh.h"

// What dresses a front garden, standing on the origin. Any `look` from 0 up may be asked for.
namespace scenes {

enum class GardenStyle : std::uint8_t { kCottage, kSeaside, kAlpine };

inline constexpr engine::Vec3 kBorderSize{1, 0, 0.6F};

/// A length of flower border along x, of 150 triangles; a `distant` one has 40.
engine::MeshPtr BorderModel(GardenStyle style, int look, bool distant);
/// A rose bush, a clump of dune grass or a dwarf pine, 1.1 across.
engine::MeshPtr ShrubModel(GardenStyle style, int look);
/// A bird bath, a toy lighthouse or a bird house, 1.1 across.
engine::MeshPtr GardenFeatureModel(GardenStyle style);

}  // namespace scenes
