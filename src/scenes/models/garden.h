#pragma once

#include <cstdint>

#include "engine/render/mesh.h"

// What dresses a front garden, standing on the origin. Any `look` from 0 up may be asked for.
namespace scenes {

enum class GardenStyle : std::uint8_t { kCottage, kSeaside, kAlpine };

inline constexpr engine::Vec3 kBorderSize{1, 0, 0.6F};

/// A length of flower border along x, of about 120 triangles; a `distant` one has a third as many.
engine::MeshPtr BorderModel(GardenStyle style, int look, bool distant);
/// A rose bush, a clump of dune grass or a dwarf pine, 1.1 across.
engine::MeshPtr ShrubModel(GardenStyle style, int look);
/// A globe on a post, 1.7 high.
engine::MeshPtr GardenLampModel();
/// A bird bath, a toy lighthouse or a bird house, 1.1 across.
engine::MeshPtr GardenFeatureModel(GardenStyle style);

}  // namespace scenes
