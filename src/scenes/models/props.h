#pragma once

#include "engine/render/mesh.h"

// What stands about in streets and yards. Each stands on the origin with its front toward -z, unless it says
// otherwise. Any `look` from 0 up may be asked for.
namespace scenes {

/// A boulder about 1 across and 0.6 high, of 20 triangles.
engine::MeshPtr RockModel(int look = 0);
/// 1.4 long and 0.4 thick, lying along x with its middle at the origin.
engine::MeshPtr LogModel();
/// 0.7 across and 0.4 high.
engine::MeshPtr StumpModel();
/// A cube of 0.8.
engine::MeshPtr CrateModel();
/// 0.7 across and 0.9 high.
engine::MeshPtr BarrelModel();

/// 3.4 high and slim.
engine::MeshPtr LampPostModel();
/// 1.6 wide and 0.9 high.
engine::MeshPtr ParkBenchModel();
/// 0.8 high.
engine::MeshPtr HydrantModel();
/// 1.15 high.
engine::MeshPtr MailboxModel(int look = 0);
/// 2.6 long and 1.2 high; drives toward +x.
engine::MeshPtr CarModel(int look = 0);

/// 3 long, floating at y = 0 with its bow toward +x.
engine::MeshPtr RowingBoatModel(int look = 0);
/// 4.5 long and 5.5 high, floating like the rowing boat.
engine::MeshPtr SailingBoatModel(int look = 0);
/// 2.4 across and 2.3 high, over a towel.
engine::MeshPtr ParasolModel(int look = 0);

}  // namespace scenes
