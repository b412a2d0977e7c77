#pragma once

#include "engine/render/mesh.h"

// Everything that grows, standing on the origin. Any `look` from 0 up may be asked for; each differs a little.
namespace scenes {

inline constexpr int kGardenTreeKinds = 3;

/// An apple tree, a cherry in blossom or a fir, about 3.4 high and 2.6 across, of up to 600 triangles. Blend shape 0
/// is its seedling, 0.9 high.
engine::MeshPtr GardenTreeModel(int kind);

// Plain trees to plant by the dozen.
/// 4.5 high, 70 triangles.
engine::MeshPtr RoundTreeModel(int look = 0);
/// A round tree in pink, gold or orange.
engine::MeshPtr BrightTreeModel(int look = 0);
/// 5.5 high and slim, 50 triangles.
engine::MeshPtr PoplarModel(int look = 0);
/// 5 high, 50 triangles.
engine::MeshPtr PineModel(int look = 0);
/// 5 high, leaning toward +x, 150 triangles.
engine::MeshPtr PalmModel(int look = 0);

/// 0.9 high and 1.5 across, 40 triangles.
engine::MeshPtr BushModel(int look = 0);
/// Three blooms of one colour, 0.4 high, 40 triangles.
engine::MeshPtr FlowersModel(int look = 0);
/// An oval bed, 3.6 long and 1.8 deep, in two colours, of about 300 triangles.
engine::MeshPtr FlowerBedModel(int look = 0);
/// Blades of grass, 0.35 high, 9 triangles.
engine::MeshPtr TuftModel();

}  // namespace scenes
