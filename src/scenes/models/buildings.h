#pragma once

#include "engine/render/mesh.h"

// Plain buildings for the background. Each stands on the origin with its front toward -z, on a footing that reaches
// below the ground so that it can stand on a slope. Any `look` from 0 up may be asked for.
namespace scenes {

// Houses are about 7 wide, 5.5 deep and 5 to 7 high, of some 200 triangles.
engine::MeshPtr CottageModel(int look = 0);
/// Tall, narrow and pastel.
engine::MeshPtr HarbourHouseModel(int look = 0);
/// Timber over plaster, with a balcony under a wide roof.
engine::MeshPtr ChaletModel(int look = 0);

/// 2 wide and 2.7 high, striped.
engine::MeshPtr BeachHutModel(int look = 0);
/// 9 high.
engine::MeshPtr LighthouseModel();
/// 9.5 high with its sails.
engine::MeshPtr WindmillModel();
/// 9.5 high with its spire.
engine::MeshPtr ChapelModel();

}  // namespace scenes
